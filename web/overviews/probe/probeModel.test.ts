import { describe, expect, it } from "vitest";
import type { StoryQuestion } from "@/story/model/records";
import {
  chapterGroups,
  probeCharacters,
  probeScenes,
  probeSnippet,
  sceneLabels,
  type ProbeBoard,
  type ProbeInputs,
} from "./probeModel";

function board(id: string, n: number, over: Partial<ProbeBoard> = {}): ProbeBoard {
  const nul = <T>() => Array.from({ length: n }, () => null as T | null);
  return {
    id,
    name: id.toUpperCase(),
    chapterTitles: nul(),
    slotTitles: nul(),
    slotNotes: nul(),
    slotChars: nul(),
    slotLocations: nul(),
    slotBeatDescs: nul(),
    slotPovChars: nul(),
    slotColors: nul(),
    stackTitles: nul(),
    stackNotes: nul(),
    stackChars: nul(),
    slotPurposes: nul(),
    slotCharMotivations: nul(),
    ...over,
  } as ProbeBoard;
}
const inputs = (boards: ProbeBoard[], over: Partial<ProbeInputs> = {}): ProbeInputs => ({
  boards,
  storyQuestions: [],
  charProfiles: {},
  charFacts: {},
  charBackstory: {},
  ...over,
});

describe("Probe scenes", () => {
  it("labels slots by track: 02b on the second titled track, 01 in the lead-in", () => {
    const titles = [null, null, "Main", null, "Second", null];
    const labels = sceneLabels(chapterGroups(titles, 6), 6);
    expect(labels.map((l) => `${l.label}${l.track ? ` ${l.track}` : ""}`)).toEqual([
      "01",
      "02",
      "01 Main",
      "02 Main",
      "01b Second",
      "02b Second",
    ]);
    expect(sceneLabels(chapterGroups([null, null], 2), 2).map((l) => l.label)).toEqual([
      "01",
      "02",
    ]);
  });

  it("matches plain prose, not its markup, and cuts snippets from it", () => {
    const note = `<p><span style="x">${"a".repeat(100)} lantern ${"b".repeat(60)}</span></p>`;
    const b = board("a", 2, { slotNotes: [note, null], slotTitles: ["One", null] });
    expect(probeScenes("span", inputs([b]))).toEqual([]);
    expect(probeScenes("style", inputs([b]))).toEqual([]);
    const [r] = probeScenes("Lantern", inputs([b]));
    expect(r.matchedFields).toEqual(["notes"]);
    expect(r.snippet).toBe(`…${"a".repeat(19)} lantern ${"b".repeat(39)}…`);
    expect(probeSnippet("short text", "zzz")).toBe("short text");
  });

  it("shows one stack chip, puts title matches first, and searches a plannerless question on the first board only", () => {
    const q: StoryQuestion = {
      id: "q",
      type: "x",
      status: "open",
      text: "Where is the ferry?",
      raisedAt: 0,
      stages: [],
      answeredAt: null,
    };
    const a = board("a", 3, {
      slotTitles: ["Dock", "Quay", "The ferry leaves"],
      stackTitles: [["ferry plan"], null, null],
      stackNotes: [["<p>ferry again</p>"], null, null],
    });
    const b = board("b", 1, { slotTitles: ["Elsewhere"] });
    const rs = probeScenes("ferry", inputs([a, b], { storyQuestions: [q] }));
    expect(rs.map((r) => [r.plannerId, r.slotIndex, r.matchedFields.join(",")])).toEqual([
      ["a", 2, "title"],
      ["a", 0, "stack,question"],
    ]);
    const onB = probeScenes("ferry", inputs([b, a], { storyQuestions: [q] }));
    expect(onB.map((r) => r.matchedFields.join(","))).toEqual(["question", "title", "stack"]);
    expect(probeScenes("   ", inputs([a]))).toEqual([]);
  });
});

describe("Probe characters", () => {
  it("orders by name, then backstory, fact, motivation, and cuts at 180", () => {
    const long = `storm ${"x".repeat(200)}`;
    const rs = probeCharacters(
      "storm",
      inputs([], {
        charProfiles: { Ben: [{ text: "fears the storm" }], Ana: [{ text: long }] },
        charFacts: { Ben: [{ text: "storm chaser" }] },
        charBackstory: { Ben: [{ text: "born in a storm" }] },
      }),
    );
    expect(rs.map((r) => `${r.charName}:${r.dataType}`)).toEqual([
      "Ana:motivation",
      "Ben:backstory",
      "Ben:fact",
      "Ben:motivation",
    ]);
    expect(rs[0].snippet).toBe(`${long.slice(0, 180)}…`);
  });
});
