import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../boardRecord";
import { loadFromText } from "../projectLoad";
import { createActiveBoardWriter } from "./activeBoardWriter";
import { installProject, installerFor } from "./installProject";
import { mirrorsSettled } from "./mirrorFiles";
import { restoreWorkingCopy, type RestoredProject } from "./restoreWorkingCopy";
import { sessionFlags, takeFirstMount } from "./session";
import { setExampleBoardLookup } from "./exampleBoards";
import { boardWithTexts, fakePage, projectOf } from "./testProject";
import { restartProgram, useTestShell, type TestShell } from "./testShell";

let t: TestShell;
const source = { fileHandle: null, fileName: "Story.tlwp", path: "/home/w/Story.tlwp" };

beforeEach(() => {
  t = useTestShell();
  takeFirstMount();
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => setExampleBoardLookup(null));

async function remount(): Promise<RestoredProject> {
  const out = await restoreWorkingCopy({ install: () => {}, ensureCards: async () => undefined });
  if (out.kind !== "restored") throw new Error("start screen");
  return out.project;
}

const texts = (b: Board) => ({
  notes: b.notes,
  stackNotes: b.stackNotes,
  slotPhotos: b.slotPhotos,
  stackPhotos: b.stackPhotos,
});

describe("a three-board project survives remounts", () => {
  it("keeps every board's texts and photos, also after edits and a full restart", async () => {
    const boards = [1, 2, 3].map((n) => boardWithTexts(`board-${n}`, n));
    const page = fakePage();
    await installProject(projectOf(boards), source, page);

    // The writer edits board 2 while it is active.
    const writer = createActiveBoardWriter({ markDirty: () => {}, commit: () => {} });
    const edited = page.applied!.boards.map((b) =>
      b.id === "board-2" ? { ...b, notes: ["<p>Rewritten</p>", null] } : b,
    );
    expect(writer.persist(edited, "board-2")).toBe(true);
    writer.dispose();
    const want = edited.map(texts);

    // The planner page is left and mounted again in the same run.
    let restored = await remount();
    expect(restored.boards.map(texts)).toEqual(want);
    expect(restored.activeId).toBe("board-2");

    // The program is quit and started again: the start screen, then the planner once more.
    await restartProgram();
    expect((await restoreWorkingCopy({ install: () => {} })).kind).toBe("start-screen");
    restored = await remount();
    expect(restored.boards.map(texts)).toEqual(want);
    expect(restored.boardsMissingTexts).toEqual([]);
  });

  it("keeps the large parts out of the stored board list", async () => {
    const boards = [1, 2, 3].map((n) => boardWithTexts(`board-${n}`, n));
    await installProject(projectOf(boards), source, fakePage());
    await mirrorsSettled();
    const stored = JSON.parse(localStorage.getItem("qx-planners-v1")!);
    for (const b of stored.planners) {
      expect(b.slotPhotos).toBeNull();
      expect(b.stackPhotos).toBeNull();
      expect(b.notes).toEqual([null, null]);
      expect(b.stackNotes).toEqual([null, null]);
    }
    expect(t.file("qx-planners-v1.json")).toEqual(stored);
  });
});

describe("installProject", () => {
  it("writes the project's stores, leaves the start screen and sets the loaded flag", async () => {
    localStorage.setItem("qx-project-closed", "1");
    const b = boardWithTexts("p-1", 1);
    const project = projectOf([b], {
      charProfiles: { Ann: [] },
      knowledgeItems: [],
      trackOrder: ["Track 1"],
      savedViews: [{ id: "v1" }],
      defaultViewId: "v1",
    });
    localStorage.setItem("qx-char-order-v1-p-1", "{}");
    localStorage.setItem("kn_v1_p-1", "[1]");
    const page = fakePage();
    await installProject(project, source, page);
    await mirrorsSettled();
    expect(localStorage.getItem("qx-project-closed")).toBeNull();
    expect(JSON.parse(localStorage.getItem("qx-char-profiles-v1-p-1")!)).toEqual({ Ann: [] });
    expect(localStorage.getItem("qx-char-order-v1-p-1")).toBeNull();
    expect(localStorage.getItem("kn_v1_p-1")).toBeNull();
    expect(JSON.parse(localStorage.getItem("qx-track-order-v1-p-1")!)).toEqual(["Track 1"]);
    expect(t.file("qx-track-order-v1-p-1.json")).toEqual(["Track 1"]);
    expect(t.file("qx-saved-views-v1-p-1.json")).toEqual({
      views: [{ id: "v1" }],
      defaultViewId: "v1",
    });
    expect(t.file("qx-loc-profiles-v1-p-1.json")).toEqual({});
    expect(sessionFlags()).toMatchObject({ loaded: true, loading: false, startScreen: false });
    expect(page.applied!.story.charOrder).toEqual({
      mode: "alpha",
      zones: { main: [], secondary: [], extras: [] },
    });
  });

  it("clears the old project's stores only once the new one is ready", async () => {
    const page = fakePage();
    await installProject(
      projectOf([boardWithTexts("old-1", 1)], { charBios: { Ann: { a: "b" } } }),
      source,
      page,
    );
    // A document that cannot be prepared must leave the open project alone.
    const broken = { ...projectOf([boardWithTexts("new-1", 2)]), boards: [] };
    await expect(installProject(broken, source, page)).rejects.toThrow();
    expect(localStorage.getItem("qx-char-bios-v1-old-1")).not.toBeNull();
    expect(JSON.parse(localStorage.getItem("qx-planners-v1")!).planners[0].id).toBe("old-1");

    await installProject(projectOf([boardWithTexts("new-1", 2)]), source, page);
    expect(localStorage.getItem("qx-char-bios-v1-old-1")).toBeNull();
    expect(localStorage.getItem("qx-char-bios-v1-new-1")).not.toBeNull();
  });

  it("a page that fails to take the project leaves the writers idle", async () => {
    const page = fakePage();
    page.apply = async () => {
      throw new Error("install failed");
    };
    await expect(
      installProject(projectOf([boardWithTexts("p-1", 1)]), source, page),
    ).rejects.toThrow("install failed");
    expect(sessionFlags()).toMatchObject({ loaded: false, loading: false, overlay: false });
  });

  it("a refused file changes nothing of the open project", async () => {
    const page = fakePage();
    await installProject(projectOf([boardWithTexts("old-1", 1)]), source, page);
    const before = { ...localStorage };
    const alert = vi.fn();
    await loadFromText("{not json", null, "x", null, {
      alert,
      offerBackupRecovery: async () => false,
      install: installerFor(page),
    });
    expect(alert).toHaveBeenCalledWith("Invalid .tlwp file.");
    expect({ ...localStorage }).toEqual(before);
  });

  it("never lets one project's legacy beat snapshots leak into the next", async () => {
    const page = fakePage();
    await installProject(
      projectOf([boardWithTexts("a-1", 1)], { beatSnapshots: { "kw:snap:0:x": [{ html: "A" }] } }),
      source,
      page,
    );
    expect(localStorage.getItem("kw:snap:0:x")).not.toBeNull();
    // The next file has no legacy snapshots at all.
    await installProject(projectOf([boardWithTexts("b-1", 2)]), source, page);
    expect(Object.keys({ ...localStorage }).filter((k) => k.startsWith("kw:snap:"))).toEqual([]);
  });

  it("takes the document's photo lists as the active board's photo stores", async () => {
    const b = boardWithTexts("p-1", 1);
    const photos = [{ dataUrl: "data:top" }, null];
    const page = fakePage();
    await installProject(projectOf([b], { slotPhotos: photos }), source, page);
    await mirrorsSettled();
    expect(JSON.parse(localStorage.getItem("qx-slotphotos-v1-p-1")!)).toEqual(photos);
    expect(t.file("qx-slotphotos-v1-p-1.json")).toEqual(photos);
    expect(page.applied!.activeBoard.slotPhotos).toEqual(photos);
  });

  it("merges the file's templates into the library and moves their boards into files", async () => {
    const page = fakePage();
    page.library = [{ id: "ct-mine", name: "Mine" }];
    const tpl = { id: "ct-1-abcd", name: "T", includesCards: true, plannerData: '{"id":"x"}' };
    await installProject(
      projectOf([boardWithTexts("p-1", 1)], { customTemplates: [tpl] }),
      source,
      page,
    );
    await mirrorsSettled();
    const stored = JSON.parse(localStorage.getItem("qx-custom-templates-v1")!);
    expect(stored.map((x: { id: string }) => x.id)).toEqual(["ct-mine", "ct-1-abcd"]);
    expect(stored[1].plannerData).toBeUndefined();
    expect(t.file("qx-custom-template-ct-1-abcd.json")).toBe('{"id":"x"}');
  });
});

describe("example-story boards", () => {
  const demo = (stackNotes: Board["stackNotes"]): Board => ({
    id: "demo-tale-main",
    name: "Tale",
    slotIds: [-1, -1],
    slotStacks: [[-1, -1], null],
    stackNotes,
    beatDescs: ["Opening", "Close"],
  });
  const builtIn = demo([["<p>one</p>", "<p>two</p>"], null]);

  it("an untouched board is read back from its story; its list goes out of the board list", async () => {
    setExampleBoardLookup((id) => (id === builtIn.id ? builtIn : null));
    await installProject(
      projectOf([demo([["<p>one</p>", "<p>two</p>"], null])]),
      source,
      fakePage(),
    );
    const stored = JSON.parse(localStorage.getItem("qx-planners-v1")!).planners[0];
    expect(stored.beatDescs).toEqual([null, null]);
    await restartProgram();
    takeFirstMount();
    localStorage.removeItem("qx-stacknotes-v1-demo-tale-main");
    t.shell.files.delete("/data/app/qx-stacknotes-v1-demo-tale-main.json");
    const p = await remount();
    expect(p.boards[0].stackNotes).toEqual(builtIn.stackNotes);
    expect(p.boards[0].beatDescs).toEqual(["Opening", "Close"]);
  });

  it("the writer's own stacked beats and a board of an unknown story keep their texts", async () => {
    setExampleBoardLookup((id) => (id === builtIn.id ? builtIn : null));
    const mine = demo([["<p>my own</p>", "<p>two</p>"], null]);
    const stray: Board = {
      ...demo([["<p>stray</p>"], null]),
      id: "demo-gone-main",
      slotStacks: [[-1], null],
    };
    await installProject(projectOf([mine, stray]), source, fakePage());
    await restartProgram();
    takeFirstMount();
    const p = await remount();
    expect(p.boards[0].stackNotes).toEqual(mine.stackNotes);
    expect(p.boards[1].stackNotes).toEqual(stray.stackNotes);
    expect(p.boards[1].beatDescs).toEqual(["Opening", "Close"]);
  });
});
