import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, type Card } from "@/cards/model";
import { findEqualRuns, pacingCounts, storyHealthWarnings, type AlertInputs } from "./storyAlerts";

const c = (pacingDelta: Card["pacingDelta"] = null): Card => ({ ...BLANK_SCENE_CARD, pacingDelta });

/** A board from a pattern: "." empty, "s" static, "a" accelerating, "d" decelerating, "-" no pace. */
function board(pattern: string, over: Partial<AlertInputs> = {}): AlertInputs {
  const P: Record<string, Card["pacingDelta"]> = {
    s: "Static",
    a: "Acceleration",
    d: "Deceleration",
    "-": null,
  };
  const slots = [...pattern].map((ch) => (ch === "." ? null : c(P[ch])));
  return {
    slots,
    slotChars: slots.map(() => null),
    slotLocations: slots.map(() => null),
    plantPayoffs: [],
    ...over,
  };
}
const at = (n: number, pos: Record<number, string[]>) =>
  Array.from({ length: n }, (_, i) => pos[i] ?? null);

const plant = (over: object) => ({
  id: "p",
  name: "The key",
  status: "open",
  plantedAt: 0,
  appearances: [],
  payoffAt: null,
  ...over,
});

describe("storyHealthWarnings", () => {
  it.each<[string, AlertInputs, string[]]>([
    [
      "static cards across empty slots form one run",
      board("....ss.s"),
      ["static-run Scenes 1–3 | 3 consecutive static @4-7"],
    ],
    ["two static pairs split by an accelerating card give nothing", board("ssass"), []],
    [
      "a character gone quiet, with the trailing absence",
      board("----------", { slotChars: at(10, { 0: ["Ana"], 1: ["Ana"], 9: ["Ana"] }) }),
      ["character-quiet Ana | absent 7 scenes · 3–9 @2-8"],
    ],
    [
      "a character seen twice never counts",
      board("----------", { slotChars: at(10, { 0: ["Ben"], 9: ["Ben"] }) }),
      [],
    ],
    [
      "the same location four times running",
      board("------", { slotLocations: ["Docks", "Mill", "Mill", "Mill", "Mill", "Mill"] }),
      ["location-repeat Mill | 5 scenes · 2–6 @1-5"],
    ],
    [
      "a plant left hanging from its last appearance",
      board("----------", {
        plantPayoffs: [plant({ appearances: [1] }), plant({ id: "q", name: "Paid", payoffAt: 9 })],
      }),
      ["plant-unpaid The key | unpaid for 8 scenes @1-9"],
    ],
    [
      "an appearance on an empty slot drops out; a dropped plant is ignored",
      board("-.--------", {
        plantPayoffs: [plant({ appearances: [1] }), plant({ status: "dropped" })],
      }),
      ["plant-unpaid The key | unpaid for 8 scenes @0-9"],
    ],
    [
      "sorted by category, warn before info, then slot",
      board("----sss---------", {
        slotLocations: at(16, { 10: ["X"], 11: ["X"], 12: ["X"], 13: ["X"] }).map(
          (v) => v?.[0] ?? null,
        ),
        slotChars: at(16, { 0: ["Ana"], 1: ["Ana"], 2: ["Ana"] }),
        plantPayoffs: [plant({})],
      }),
      [
        "static-run Scenes 5–7 | 3 consecutive static @4-6",
        "character-quiet Ana | absent 13 scenes · 4–16 @3-15",
        "location-repeat X | 4 scenes · 11–14 @10-13",
        "plant-unpaid The key | unpaid for 15 scenes @0-15",
      ],
    ],
  ])("%s", (_, input, expected) => {
    expect(
      storyHealthWarnings(input).map(
        (w) => `${w.ruleId} ${w.subject} | ${w.detail} @${w.fromSlot}-${w.toSlot}`,
      ),
    ).toEqual(expected);
  });

  it("keeps the three longest absences, and nothing while Live Reporting is off", () => {
    const chars = at(20, {});
    for (const [i, names] of Object.entries({
      0: ["A", "B", "C", "D"],
      1: ["A", "B", "C", "D"],
      2: ["A", "B", "C", "D"],
    }))
      chars[Number(i)] = names;
    chars[14] = ["D"];
    chars[10] = ["C"];
    const w = storyHealthWarnings(board("-".repeat(20), { slotChars: chars }));
    expect(w.map((x) => x.subject)).toEqual(["A", "B", "D"]);
    expect(storyHealthWarnings(board("sss"), false)).toEqual([]);
  });
});

describe("findEqualRuns and pacingCounts", () => {
  it("finds maximal runs of one key", () => {
    expect(findEqualRuns([1, 1, null, 2, 2, 2, 3], 2, (x) => x)).toEqual([
      { from: 0, to: 1, value: 1 },
      { from: 3, to: 5, value: 2 },
    ]);
  });
  it("counts cards by pace", () => {
    expect(pacingCounts(board("as.d-s").slots)).toEqual({ acc: 1, sta: 2, dec: 1, total: 5 });
  });
});
