import { describe, expect, it } from "vitest";
import type { StickyNote } from "@/planner/model/boardTypes";
import { makeNote } from "@/planner/model/stickyNotes";
import { STEM_BLUE } from "@/writer/format/vocabulary";
import { anchorLine, beatLinkLabel, beatLinks } from "./beatLinks";
import { charChipColor, noteCardColors, noteColors } from "./noteColors";
import { beatNotes, moveItem, writeBackOrder } from "./noteLists";
import { contextEntries, sceneFact, withoutScene } from "./sceneContext";
import { draggedPanelWidth, latestFocus, nextFocusTick, shownPanelWidth } from "./writerPanels";

const note = (o: Partial<StickyNote> = {}) => makeNote(o);

describe("noteColors", () => {
  it.each([
    ["stem", { stem: "dialogue" }, { bg: "#f8fafc", bar: STEM_BLUE, label: "Dialogue" }],
    ["stem of unknown form", { stem: "zzz" }, { label: "Stem" }],
    ["task", { action: "research" }, { bg: "#fef2f2", bar: "#dc2626", label: "Research" }],
    [
      "character note",
      { category: "character", chars: ["Ada"] },
      { bg: "rgb(233, 239, 253)", bar: "#2563eb", label: "Character" },
    ],
    ["character note without characters", { category: "character" }, { bg: "#eff6ff" }],
    ["central", { category: "central" }, { bg: "#fff7ed", bar: "#d97706", textCol: "#92400e" }],
    ["subplot", { category: "subplot" }, { bg: "#f5f3ff", bar: "#7c3aed", label: "Subplot" }],
    ["theme", { category: "theme" }, { bg: "#f0fdfa", bar: "#0d9488" }],
    ["structure", { category: "structure" }, { bg: "#f1f5f9", textCol: "#0f172a" }],
    ["plain", {}, { bg: "#fffde7", bar: "#ca8a04", textCol: "#78350f", label: "Note" }],
  ])("%s", (_, o, want) => expect(noteColors(note(o), { Ada: "#2563eb" })).toMatchObject(want));

  it("a character colour that is no hex colour falls back before the mix and the chips", () => {
    const c = noteColors(note({ category: "character", chars: ["Ada"] }), {
      Ada: "red;background:url(x)",
    });
    expect(c).toMatchObject({ bar: "#2563eb", bg: "rgb(233, 239, 253)" });
    expect(charChipColor("Ada", { Ada: "url(x)" })).toMatch(/^#[0-9a-f]{6}$/);
    expect(charChipColor("Ada", { Ada: " #123456 " })).toBe("#123456");
  });

  it("dark cards keep the bars and darken the paper", () => {
    expect(noteCardColors(note({ category: "structure" }), {}, true)).toMatchObject({
      bar: "#94a3b8",
      bg: "#696646",
    });
    expect(noteCardColors(note({ stem: "line" }), {}, true)).toMatchObject({ bg: "#2b3444" });
  });
});

describe("beat links", () => {
  it("numbers scenes and their stacked beats, with the default titles", () => {
    const links = beatLinks(["Opening", null, ""], [null, null, [null, "Ambush"]]);
    expect(links.map(beatLinkLabel)).toEqual([
      "1 · Opening",
      "2 · Scene 02",
      "3 · Scene 03",
      "3.1 · Stack 2",
      "3.2 · Ambush",
    ]);
    expect(links[3]).toMatchObject({ slot: 2, stack: 0 });
    expect(beatLinks(["a", "b"], [], (i) => i === 1).map(beatLinkLabel)).toEqual(["2 · b"]);
  });
  it("anchor lines", () => {
    expect(anchorLine(2, null, ["", "", "Storm"])).toBe("#03 Storm");
    expect(anchorLine(2, 1, [], [null, null, ["x"]])).toBe("#03.2 Beat 2");
  });
});

describe("a beat's notes and reordering", () => {
  const n = (id: string, o: Partial<StickyNote>) => note({ id, boardId: "A", ...o });
  const all = [
    n("a", { slotIndex: 1, stackPos: null }),
    n("b", { slotIndex: 1, stackPos: 0, cardUid: "u1.0" }),
    n("c", { slotIndex: 1, stackPos: 0 }),
    n("d", { slotIndex: 1, stackPos: 1, cardUid: "u1.1" }),
    n("e", { slotIndex: 1, stackPos: 0, cardUid: "u1.0", boardId: "B" }),
    n("f", { slotIndex: 2 }),
  ];
  it.each([
    ["the slot card holds every note of its slot", { slot: 1, stack: -1, uid: "u1" }, "abcd"],
    [
      "a stacked beat by uid, and uid-less notes at its position",
      { slot: 1, stack: 0, uid: "u1.0" },
      "bc",
    ],
    ["a stacked beat by position before it has a uid", { slot: 1, stack: 0, uid: null }, "c"],
  ])("%s", (_, at, want) =>
    expect(
      beatNotes(all, at, "A")
        .map((x) => x.id)
        .join(""),
    ).toBe(want),
  );

  it("dragging the third shown note first keeps hidden done notes in place", () => {
    const full = ["o1", "d1", "o2", "o3", "d2"].map((id) => ({ id }));
    const shown = full.filter((x) => x.id.startsWith("o"));
    const moved = moveItem(shown, 2, 0);
    expect(moved.map((x) => x.id)).toEqual(["o3", "o1", "o2"]);
    expect(writeBackOrder(full, shown, moved).map((x) => x.id)).toEqual([
      "o3",
      "d1",
      "o1",
      "o2",
      "d2",
    ]);
    expect(moveItem(shown, 0, 3).map((x) => x.id)).toEqual(["o2", "o3", "o1"]);
  });
});

describe("scene context entries", () => {
  const fact = (id: string, refs: number[]) => ({
    id,
    category: "habits",
    text: id,
    sceneRefs: refs,
    sceneRefStacks: refs.map(() => null),
    sceneRefUids: refs.map((r) => `u${r}`),
  });
  it("lists the scene's motivations and the facts and backstory naming the scene", () => {
    const list = contextEntries(
      2,
      { Ada: [{ id: "m1", type: "what", text: "home" }] },
      { Ada: [fact("f1", [1, 2]), fact("f2", [3])] },
      { Bo: [fact("b1", [2])] },
    );
    expect(list.map((e) => `${e.kind}:${e.char}:${e.entry.id}`)).toEqual([
      "motivation:Ada:m1",
      "fact:Ada:f1",
      "backstory:Bo:b1",
    ]);
  });
  it("a fact taken out of the scene keeps its other scenes and their parallel lists", () => {
    const e = withoutScene(fact("f1", [1, 2, 5]), 2);
    expect(e).toMatchObject({ id: "f1", sceneRefs: [1, 5], sceneRefUids: ["u1", "u5"] });
    expect(e.sceneRefStacks).toHaveLength(2);
    expect(sceneFact("habits", "x", 4)).toMatchObject({ category: "habits", sceneRefs: [4] });
  });
});

describe("writer panel widths", () => {
  it.each([
    ["starts at the narrow width", 220, {}, 220],
    ["a drag widens it", 300, {}, 300],
    ["never below the narrow width", 100, {}, 220],
    ["never past the widest", 900, {}, 450],
    ["an open note widens it", 220, { editing: true }, 340],
    ["a wide panel stays wide for an open note", 420, { editing: true }, 420],
    ["beside the split pane it stays narrow", 420, { split: true, editing: true }, 220],
  ])("%s", (_, dragged, o, want) => expect(shownPanelWidth(dragged, o)).toBe(want));

  it("drags from the outer edge on either side", () => {
    expect(draggedPanelWidth(220, 80, "left")).toBe(300);
    expect(draggedPanelWidth(220, -80, "right")).toBe(300);
    expect(draggedPanelWidth(300, 500, "left")).toBe(450);
  });

  it("the latest focus request wins, wherever it came from", () => {
    const a = { id: "a", tick: nextFocusTick() };
    const b = { id: "b", tick: nextFocusTick() };
    expect(latestFocus(b, a)).toBe(b);
    expect(latestFocus(null, a, undefined)).toBe(a);
    expect(latestFocus(null)).toBeNull();
  });
});
