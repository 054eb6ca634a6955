import { afterEach, describe, expect, it } from "vitest";
import { projectFileText, type ProjectFile } from "../projectFile";
import { recentMetaOf } from "./recentFiles";
import { createFixture, settle, type Fixture } from "./testing/persistenceFixture";

// Three boards of beat text, enough notes for a save that gives the page a turn at every step
// to cut the word count into many slices.
const boardsFile = (version: number) =>
  ({
    version: 1,
    savedAt: "",
    planners: [1, 2, 3].map((n) => ({
      id: `b${n}`,
      name: `Board ${n}`,
      slotIds: [-2, 11, 12, null],
      slotStacks: [[], [21, 22], [], []],
      notes: Array.from({ length: 30 }, (_, i) => `<p>Beat ${i} of board ${n}, v${version}</p>`),
      stackNotes: [[], ["<p>one &amp; two</p>", "<p>three</p>"], [], []],
    })),
    activeId: "b1",
  }) as unknown as ProjectFile;

let fx: Fixture | null = null;
afterEach(() => fx?.restore());

const open = (f: Fixture) =>
  f.p.store.set({ filePath: "/docs/Story.tlwp", fileName: "Story.tlwp" });

/** The fixture's file and recent entry after one save of each kind, without or with turns. */
async function saveBoth(sliceMs: number, partChars?: number) {
  fx = createFixture({ sliceMs, partChars }, boardsFile);
  open(fx);
  fx.p.markDirty();
  await fx.p.saveProject();
  fx.page.version = 2;
  fx.p.markDirty();
  await fx.p.autosaveNow();
  const out = {
    writes: fx.writes.map((w) => w.content),
    recent: fx.p.store.get().recentFiles[0]?.meta,
    state: [fx.p.store.get().dirty, fx.p.store.get().saveStatus],
    parts: fx.shell.calls.filter((c) => c.name === "save_file_atomic").length,
  };
  fx.restore();
  fx = null;
  return out;
}

describe("a save that gives the page turns while it works", () => {
  it("writes the same bytes and the same recent summary as one that never does", async () => {
    const whole = await saveBoth(Infinity);
    const sliced = await saveBoth(0);
    expect(sliced).toEqual(whole);
    expect(whole.parts).toBe(2);
    // Handed to the shell in short parts, the text written is the same.
    const inParts = await saveBoth(0, 500);
    expect(inParts.parts).toBeGreaterThan(10);
    expect({ ...inParts, parts: 2 }).toEqual(whole);
    expect(whole.writes).toHaveLength(2);
    expect(whole.writes).toEqual([projectFileText(boardsFile(1)), projectFileText(boardsFile(2))]);
    expect(whole.recent).toEqual(recentMetaOf(boardsFile(2)));
    expect(whole.state).toEqual([false, "saved"]);
  });

  it.each([
    ["a manual save", "manual"],
    ["an autosave", "auto"],
  ])(
    "an edit made during a turn of %s is kept dirty and written by the next save",
    async (_, kind) => {
      fx = createFixture({ sliceMs: 0 }, boardsFile);
      open(fx);
      fx.p.markDirty();
      const saving = kind === "manual" ? fx.p.saveProject() : fx.p.autosaveNow();
      // The file is built and the save waits for its turn; the writer types meanwhile.
      await settle();
      fx.page.version = 2;
      fx.p.markDirty();
      await saving;
      expect(fx.writes.map((w) => JSON.parse(w.content).planners[0].notes[0])).toEqual([
        "<p>Beat 0 of board 1, v1</p>",
      ]);
      expect(fx.p.store.get().dirty).toBe(true);
      await fx.p.autosaveNow();
      expect(JSON.parse(fx.writes[1].content).planners[0].notes[0]).toBe(
        "<p>Beat 0 of board 1, v2</p>",
      );
      expect(fx.p.store.get().dirty).toBe(false);
    },
  );

  it("a write that fails still says so", async () => {
    fx = createFixture({ sliceMs: 0 }, boardsFile);
    open(fx);
    fx.p.markDirty();
    fx.shell.failures.set("save_file_atomic", "disk full");
    await fx.p.autosaveNow();
    expect(fx.p.store.get()).toMatchObject({
      saveStatus: "failed",
      dirty: true,
      saveInFlight: false,
    });
    expect(fx.p.store.get().recentFiles).toEqual([]);
  });
});
