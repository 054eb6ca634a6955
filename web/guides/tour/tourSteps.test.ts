import { existsSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import type { WritingStyle } from "@/writer/format";
import { fillGroupWords, hasGroupPlaceholder } from "./groupWords";
import { TOUR_STEPS, targetName } from "./tourSteps";

const PUBLIC = path.resolve(__dirname, "../../public");
const num = (id: string) => TOUR_STEPS.findIndex((s) => s.id === id) + 1;

describe("the tour's steps", () => {
  it("are 59, each with a unique id, a title and a body of two to five sentences", () => {
    expect(TOUR_STEPS).toHaveLength(59);
    expect(new Set(TOUR_STEPS.map((s) => s.id)).size).toBe(59);
    for (const s of TOUR_STEPS) {
      expect(s.title.trim(), s.id).not.toBe("");
      const sentences = s.body.split(/(?<=[.?!])\s+(?=[A-Z"])/).length;
      expect(sentences, s.id).toBeGreaterThanOrEqual(2);
      expect(sentences, s.id).toBeLessThanOrEqual(5);
    }
  });

  it("use group placeholders only in the steps about groups of scenes", () => {
    const using = TOUR_STEPS.map((s, i) => [i + 1, s] as const)
      .filter(([, s]) => hasGroupPlaceholder(s.title + s.body))
      .map(([n]) => n);
    expect(using).toEqual([8, 14, 16, 17, 18, 53, 54, 57]);
    for (const s of TOUR_STEPS) expect(fillGroupWords(s.title + s.body), s.id).not.toMatch(/[{}]/);
  });

  it("open a new section at the six part headers", () => {
    const dividers = TOUR_STEPS.map((s, i) => (s.divider ? i + 1 : 0)).filter(Boolean);
    expect(dividers).toEqual([2, 13, 21, 36, 40, 50]);
  });

  it("name targets as data-tour selectors and icons that exist", () => {
    for (const s of TOUR_STEPS) {
      if (s.target) expect(targetName(s), s.id).toBeTruthy();
      else expect(s.placement, s.id).toBe("center");
      if (s.icon) {
        expect(s.icon, s.id).toMatch(/^\/icons\/[\w-]+\.png$/);
        expect(existsSync(path.join(PUBLIC, s.icon)), s.icon).toBe(true);
      }
    }
    expect(TOUR_STEPS.filter((s) => s.target)).toHaveLength(48);
    expect(TOUR_STEPS[num("scene-notes") - 1].scrollToTop).toBe(true);
  });
});

describe("group placeholders", () => {
  const text = "{Groups} · {groups} · {Group} · {group}";
  it.each([
    ["book", "Chapters · chapters · Chapter · chapter"],
    ["plain", "Chapters · chapters · Chapter · chapter"],
    ["script", "Scenes · scenes · Scene · scene"],
    ["play", "Scenes · scenes · Scene · scene"],
  ] as [WritingStyle, string][])("%s", (style, want) => {
    expect(fillGroupWords(text, style)).toBe(want);
  });

  it("fill step 16 for a book with its plural and lower-case singular", () => {
    const body = fillGroupWords(TOUR_STEPS[15].body, "book");
    expect(body).toContain("Chapters groups scenes under named chapter headings");
  });
});
