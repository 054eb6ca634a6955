import { describe, expect, it } from "vitest";
import { GUIDE_SECTIONS } from "../content/guideSections";
import { GUIDE_ICONS, guideIconMap } from "./guideIcons";
import { renderGuideMarkup, type GuideRun } from "./guideMarkup";
import { guideForFragment, nextGuide } from "./guideNavigation";

const plain = (text: string): GuideRun => ({ kind: "plain", text });
const bold = (text: string, extra: { color?: string; icon?: string } = {}): GuideRun => ({
  kind: "bold",
  text,
  ...extra,
});
const key = (text: string): GuideRun => ({ kind: "key", text });

describe("renderGuideMarkup", () => {
  it.each<[string, string, GuideRun[]]>([
    ["plain text", "Open the board.", [plain("Open the board.")]],
    [
      "bold names and a key",
      "Choose **Develop**, then press `Ctrl+Z`.",
      [plain("Choose "), bold("Develop"), plain(", then press "), key("Ctrl+Z"), plain(".")],
    ],
    [
      "the scales in their colours, other bold in the text colour",
      "Set **Speed** and **Tension**, then **Demand** on **Save**",
      [
        plain("Set "),
        bold("Speed", { color: "#0ea5e9" }),
        plain(" and "),
        bold("Tension", { color: "#ef4444" }),
        plain(", then "),
        bold("Demand", { color: "#f59e0b" }),
        plain(" on "),
        bold("Save"),
      ],
    ],
    [
      "the icon before the first match only",
      "Open the **Beat Writer** … the **Beat Writer**",
      [
        plain("Open the "),
        bold("Beat Writer", { icon: "/icons/book.png" }),
        plain(" … the "),
        bold("Beat Writer"),
      ],
    ],
    [
      "a feature named inside a longer bold run gets no icon",
      "**Beat Writer toolbar** then **Probe**",
      [bold("Beat Writer toolbar"), plain(" then "), bold("Probe", { icon: "/icons/probe.png" })],
    ],
    [
      "unmatched markers stay as they are",
      "a ** b, 5 * 3 and `open",
      [plain("a ** b, 5 * 3 and `open")],
    ],
    ["markup at both ends", "`Esc`**Done**", [key("Esc"), bold("Done")]],
  ])("%s", (_what, text, want) => {
    expect(renderGuideMarkup(text, GUIDE_ICONS)).toEqual(want);
  });

  it.each([
    ["tour", "/icons/clapperboard.png"],
    ["conflict-scenes", "/icons/clapperboard.png"],
    ["places-research", "/icons/theatre.png"],
    ["drafts-takes", "/icons/theatre.png"],
    ["deadline", "/icons/book.png"],
  ])("the Beat Writer icon in %s is %s", (id, icon) => {
    const guide = guideForFragment(GUIDE_SECTIONS, id);
    const map = guideIconMap(guide);
    expect(renderGuideMarkup("**Beat Writer**", map)).toEqual([bold("Beat Writer", { icon })]);
    // The guide's own icons leave the other defaults in place.
    expect(map["Story Notes"]).toBe("notes.png");
  });
});

describe("which guide the fragment names, and the one after it", () => {
  it.each([
    ["#deadline", "Draft to deadline"],
    ["deadline", "Draft to deadline"],
    ["", "Overview of the platform"],
    ["#", "Overview of the platform"],
    ["#no-such-guide", "Overview of the platform"],
    ["#export", "Draft to export"],
  ])("%j opens %s", (fragment, title) => {
    expect(guideForFragment(GUIDE_SECTIONS, fragment).title).toBe(title);
  });

  it.each([
    ["tour", "Next", "Keep your work safe"],
    ["scrivener", "Next, in Plan and structure", "Blank page to structured outline"],
    ["tv-season", "Next, in Characters and world", "Plan your cast's arcs"],
    ["writing-record", "Next, in Share and finish", "Collaborate with someone else"],
    ["editor", "Next", "Draft to export"],
  ])("after %s: %s, %s", (id, caption, title) => {
    const next = nextGuide(GUIDE_SECTIONS, id);
    expect(next && { caption: next.caption, title: next.guide.title }).toEqual({
      caption,
      title,
    });
  });

  it.each(["export", "no-such-guide"])("nothing follows %s", (id) => {
    expect(nextGuide(GUIDE_SECTIONS, id)).toBeNull();
  });
});
