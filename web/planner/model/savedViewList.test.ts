import { describe, expect, it } from "vitest";
import {
  deleteSavedView,
  renameSavedView,
  renameTrackInViews,
  reorderSavedViews,
  toggleDefaultView,
  type ViewList,
} from "./savedViewList";

const list = (): ViewList => ({
  views: [
    {
      id: "a",
      name: "One",
      boardId: "b1",
      boardName: "Harbour",
      tracks: { Main: { hidden: false } },
    },
    {
      id: "b",
      name: "Two",
      boardId: "gone",
      boardName: "Harbour",
      tracks: { Main: { hidden: true } },
    },
    {
      id: "c",
      name: "Three",
      boardId: "b2",
      boardName: "Inland",
      tracks: { Main: { hidden: false } },
    },
  ],
  defaultViewId: "b",
});
const ids = (l: ViewList) => l.views.map((v) => (v as { id: string }).id);
const names = (l: ViewList) => l.views.map((v) => (v as { name: string }).name);

describe("saved view list", () => {
  it.each([
    ["  Draft  ", ["Draft", "Two", "Three"]],
    ["   ", ["One", "Two", "Three"]],
  ])("renaming to %j", (text, expected) => {
    expect(names(renameSavedView(list(), "a", text))).toEqual(expected);
  });

  it("deleting the default view clears the default; another keeps it", () => {
    expect(deleteSavedView(list(), "b")).toEqual({
      views: [list().views[0], list().views[2]],
      defaultViewId: null,
    });
    expect(deleteSavedView(list(), "a").defaultViewId).toBe("b");
    const l = list();
    expect(deleteSavedView(l, "nope")).toBe(l);
  });

  it("starring sets the default, starring it again clears it, unknown ids change nothing", () => {
    expect(toggleDefaultView(list(), "a").defaultViewId).toBe("a");
    expect(toggleDefaultView(list(), "b").defaultViewId).toBeNull();
    expect(toggleDefaultView(list(), "zz").defaultViewId).toBe("b");
  });

  it.each([
    ["c", "a", ["c", "a", "b"]],
    ["a", "c", ["b", "c", "a"]],
    ["a", "a", ["a", "b", "c"]],
    ["a", "zz", ["a", "b", "c"]],
  ])("dragging %s onto %s", (from, to, expected) => {
    expect(ids(reorderSavedViews(list(), from, to))).toEqual(expected);
  });

  it("a renamed track is renamed in the views of its board only (by id, else by name)", () => {
    const out = renameTrackInViews(
      list(),
      { id: "b1", name: "Harbour" },
      ["b1", "b2"],
      "Main",
      "Spine",
    );
    const tracks = out.views.map((v) => Object.keys((v as { tracks: object }).tracks));
    expect(tracks).toEqual([["Spine"], ["Spine"], ["Main"]]);
    expect((out.views[1] as { tracks: object }).tracks).toEqual({ Spine: { hidden: true } });
    const l = list();
    expect(renameTrackInViews(l, { id: "b1", name: "Harbour" }, ["b1"], "Other", "X")).toBe(l);
  });
});
