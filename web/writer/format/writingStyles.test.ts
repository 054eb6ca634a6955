import { describe, expect, it } from "vitest";
import {
  cols,
  FDX_TYPE,
  geomFor,
  isScriptHtml,
  isScriptLike,
  resolveStyle,
  SCRIPT_CYCLE,
  scriptElOf,
  twips,
  writingStyleCss,
} from "./writingStyles";
import {
  makeBeatNote,
  noteAnchoredOn,
  noteArea,
  noteVisibleOn,
  stemSurface,
} from "./stickyNoteHelpers";

describe("writing styles", () => {
  it.each([
    [{ isResearch: true, trackStyle: "script", boardStyle: "script" }, "plain"],
    [{ trackStyle: "play", boardStyle: "book" }, "play"],
    [{ trackStyle: null, boardStyle: "script" }, "script"],
    [{ trackStyle: "bogus", boardStyle: null }, "plain"],
    [{}, "plain"],
  ])("resolveStyle(%o) = %s", (o, s) => {
    expect(resolveStyle(o)).toBe(s);
  });

  it("recognises script markup by whole class values only", () => {
    expect(isScriptHtml(`<p class="s-dial">Hi</p>`)).toBe(true);
    expect(isScriptHtml(`<p class='s-char'>A</p>`)).toBe(true);
    expect(isScriptHtml(`<p class="s-dial extra">Hi</p>`)).toBe(false);
    expect(isScriptHtml(`<p>s-dial</p>`)).toBe(false);
    const p = document.createElement("p");
    p.className = "s-paren";
    expect(scriptElOf(p)).toBe("s-paren");
    p.className = "s-paren x";
    expect(scriptElOf(p)).toBeNull();
    expect([isScriptLike("script"), isScriptLike("play"), isScriptLike("book")]).toEqual([
      true,
      true,
      false,
    ]);
    expect(SCRIPT_CYCLE).toEqual([
      "",
      "s-slug",
      "s-action",
      "s-char",
      "s-dial",
      "s-paren",
      "s-trans",
    ]);
    expect(FDX_TYPE["s-paren"]).toBe("Parenthetical");
  });

  it("derives page geometry from the margins", () => {
    const sp = geomFor("script");
    expect([
      cols(sp["s-char"].fromMarginIn),
      cols(sp["s-paren"].fromMarginIn),
      cols(sp["s-paren"].rightFromMarginIn),
    ]).toEqual([22, 16, 19]);
    expect([cols(sp["s-dial"].fromMarginIn), cols(sp["s-dial"].rightFromMarginIn)]).toEqual([
      10, 15,
    ]);
    const play = geomFor("play");
    expect([
      cols(play["s-action"].fromMarginIn),
      cols(play["s-action"].rightFromMarginIn),
      play["s-action"].italic,
    ]).toEqual([10, 5, true]);
    expect(play["s-char"].center && !sp["s-char"].center).toBe(true);
    expect(twips(1.5)).toBe(2160);
  });

  it("writes the style sheet from the geometry", () => {
    const css = writingStyleCss(".ed");
    expect(css).toContain(
      ".ed.qx-style-book p, .ed.qx-style-book > div { margin: 0; text-indent: 2.5em; }",
    );
    expect(css).toContain(
      ".ed.qx-style-script .s-char { margin-top: 0.9em; padding-left: 22ch; text-transform: uppercase; }",
    );
    expect(css).toContain(
      ".ed.qx-style-script .s-slug { margin-top: 1.8em; padding-left: 0ch; text-transform: uppercase; }",
    );
    expect(css).toContain(
      ".ed.qx-style-play .s-paren { margin-top: 0; padding-left: 10ch; padding-right: 5ch; font-style: italic; }",
    );
    expect(css).toContain("max-width: 60ch");
  });
});

describe("sticky-note helpers", () => {
  it("makes a note pinned to a beat on a board", () => {
    const n = makeBeatNote({ slotIdx: 3, stackIdx: 1 }, "uid-1", "board-1");
    expect(n).toMatchObject({
      text: "",
      color: "yellow",
      slotIndex: 3,
      stackPos: 1,
      cardUid: "uid-1",
      boardId: "board-1",
      plannerIds: ["board-1"],
      done: false,
    });
    expect(n.id).toMatch(/^pn-\d+-[0-9a-z]{4}$/);
    expect(makeBeatNote(null, null, "board-1")).toMatchObject({ slotIndex: null, boardId: null });
  });

  it("sorts notes into areas and boards", () => {
    expect([
      noteArea({ stem: "line", action: "fix" }),
      noteArea({ action: "cut" }),
      noteArea({}),
    ]).toEqual(["stems", "actions", "notes"]);
    expect([
      noteVisibleOn({ plannerIds: [] }, "b"),
      noteVisibleOn({ plannerIds: ["a"] }, "b"),
      noteVisibleOn({ plannerIds: ["b"] }, "b"),
    ]).toEqual([true, false, true]);
    expect([noteAnchoredOn({ boardId: null }, "b"), noteAnchoredOn({ boardId: "a" }, "b")]).toEqual(
      [true, false],
    );
    expect(stemSurface()).toContain("rgba(148,163,184,0.055)");
  });
});
