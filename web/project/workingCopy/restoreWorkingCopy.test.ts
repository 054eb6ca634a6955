import { beforeEach, describe, expect, it, vi } from "vitest";
import { readBoardRecord } from "../boardRead";
import type { Board } from "../boardRecord";
import {
  charPhotoCache,
  slotNotesCache,
  slotPhotoCache,
  stackNotesCache,
  stackPhotoCache,
} from "./memoryCaches";
import { mirrorsSettled } from "./mirrorFiles";
import { restoreWorkingCopy, type RestoredProject } from "./restoreWorkingCopy";
import { markProjectClosed } from "./globalStores";
import { boardsMissingTexts, mayAutosave, sessionFlags, takeFirstMount } from "./session";
import { restartProgram, useTestShell, type TestShell } from "./testShell";

const B = "board-1";
let t: TestShell;

function storeList(planners: Partial<Board>[], activeId = B) {
  localStorage.setItem("qx-planners-v1", JSON.stringify({ planners, activeId }));
}

async function restore(): Promise<RestoredProject> {
  takeFirstMount();
  const out = await restoreWorkingCopy({ install: () => {}, ensureCards: async () => undefined });
  if (out.kind !== "restored") throw new Error("not restored");
  return out.project;
}

beforeEach(() => {
  t = useTestShell();
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

type Source = "cache" | "key" | "file" | "record";
interface Row {
  value: string;
  sources: Source[];
  wins: Source | "default";
  /** The file holds a value of the wrong kind. */
  badFile?: boolean;
}

const marker = (src: Source) => [`${src}`];
const objMarker = (src: Source) => ({ from: src });

// Per value: how to put each source in place, and how to read the restored value.
const SETUP: Record<
  string,
  {
    put: Partial<Record<Source, (bad?: boolean) => void>>;
    got: (p: RestoredProject) => unknown;
    expect: (s: Source | "default") => unknown;
  }
> = {
  "slot photos": {
    put: {
      cache: () => slotPhotoCache.set(B, marker("cache") as never),
      key: () => localStorage.setItem(`qx-slotphotos-v1-${B}`, JSON.stringify(marker("key"))),
      file: (bad) => t.putFile(`qx-slotphotos-v1-${B}.json`, bad ? { no: 1 } : marker("file")),
    },
    got: (p) => p.boards[0].slotPhotos,
    expect: (s) => (s === "record" || s === "default" ? ["record"] : marker(s)),
  },
  "stack photos": {
    put: {
      cache: () => stackPhotoCache.set(B, marker("cache") as never),
      key: () => localStorage.setItem(`qx-stackphotos-v1-${B}`, JSON.stringify(marker("key"))),
      file: (bad) => t.putFile(`qx-stackphotos-v1-${B}.json`, bad ? "text" : marker("file")),
    },
    got: (p) => p.boards[0].stackPhotos,
    expect: (s) => (s === "record" || s === "default" ? ["record"] : marker(s)),
  },
  "beat texts": {
    put: {
      cache: () => slotNotesCache.set(B, marker("cache")),
      // A key is no source of beat texts.
      key: () => localStorage.setItem(`qx-slotnotes-v1-${B}`, JSON.stringify(marker("key"))),
      file: (bad) => t.putFile(`qx-slotnotes-v1-${B}.json`, bad ? { a: 1 } : marker("file")),
    },
    got: (p) => p.boards[0].notes,
    expect: (s) => (s === "record" || s === "default" ? ["record"] : marker(s)),
  },
  "stack beat texts": {
    put: {
      cache: () => stackNotesCache.set(B, marker("cache") as never),
      file: (bad) => t.putFile(`qx-stacknotes-v1-${B}.json`, bad ? 7 : marker("file")),
    },
    got: (p) => p.boards[0].stackNotes,
    expect: (s) => (s === "record" || s === "default" ? ["record"] : marker(s)),
  },
  "character photos": {
    put: {
      cache: () => charPhotoCache.set(B, objMarker("cache") as never),
      key: () => localStorage.setItem(`qx-char-photos-v1-${B}`, JSON.stringify(objMarker("key"))),
      file: (bad) => t.putFile(`qx-char-photos-v1-${B}.json`, bad ? ["list"] : objMarker("file")),
    },
    got: (p) => p.story.charPhotos,
    expect: (s) => (s === "default" ? {} : objMarker(s as Source)),
  },
  "location profiles": {
    put: {
      key: () => localStorage.setItem(`qx-loc-profiles-v1-${B}`, JSON.stringify(objMarker("key"))),
      file: (bad) => t.putFile(`qx-loc-profiles-v1-${B}.json`, bad ? [] : objMarker("file")),
    },
    got: (p) => p.story.locationProfiles,
    expect: (s) => (s === "default" ? {} : objMarker(s as Source)),
  },
  "track order": {
    put: {
      key: () => localStorage.setItem(`qx-track-order-v1-${B}`, JSON.stringify(marker("key"))),
      file: (bad) => t.putFile(`qx-track-order-v1-${B}.json`, bad ? {} : marker("file")),
    },
    got: (p) => p.trackOrder,
    expect: (s) => (s === "default" ? [] : marker(s as Source)),
  },
};

const ROWS: Row[] = [
  { value: "slot photos", sources: ["cache", "key", "file", "record"], wins: "cache" },
  { value: "slot photos", sources: ["key", "file", "record"], wins: "key" },
  { value: "slot photos", sources: ["file", "record"], wins: "file" },
  { value: "slot photos", sources: ["file", "record"], wins: "record", badFile: true },
  { value: "stack photos", sources: ["cache", "key", "file"], wins: "cache" },
  { value: "stack photos", sources: ["key", "file"], wins: "key" },
  { value: "stack photos", sources: ["file", "record"], wins: "record", badFile: true },
  { value: "beat texts", sources: ["cache", "file", "record"], wins: "cache" },
  { value: "beat texts", sources: ["key", "file", "record"], wins: "file" },
  { value: "beat texts", sources: ["key", "record"], wins: "record" },
  { value: "beat texts", sources: ["file", "record"], wins: "record", badFile: true },
  { value: "stack beat texts", sources: ["cache", "file", "record"], wins: "cache" },
  { value: "stack beat texts", sources: ["file", "record"], wins: "file" },
  { value: "character photos", sources: ["cache", "key", "file"], wins: "cache" },
  { value: "character photos", sources: ["key", "file"], wins: "key" },
  { value: "character photos", sources: ["file"], wins: "file" },
  { value: "character photos", sources: ["file"], wins: "default", badFile: true },
  { value: "location profiles", sources: ["key", "file"], wins: "key" },
  { value: "location profiles", sources: ["file"], wins: "file" },
  { value: "location profiles", sources: ["file"], wins: "default", badFile: true },
  { value: "track order", sources: ["key", "file"], wins: "file" },
  { value: "track order", sources: ["key", "file"], wins: "key", badFile: true },
  { value: "track order", sources: [], wins: "default" },
];

describe("restore: which source wins", () => {
  it.each(ROWS)("$value from $sources (bad file: $badFile) → $wins", async (row) => {
    const setup = SETUP[row.value];
    const record: Partial<Board> = { id: B, name: "One", slotIds: [-1] };
    if (row.sources.includes("record")) {
      record.slotPhotos = ["record"] as never;
      record.stackPhotos = ["record"] as never;
      record.notes = ["record"];
      record.stackNotes = ["record"] as never;
    }
    storeList([record]);
    for (const s of row.sources) setup.put[s]?.(row.badFile);
    const project = await restore();
    expect(setup.got(project)).toEqual(setup.expect(row.wins));
  });
});

describe("restore: the board list and the start screen", () => {
  const host = { install: vi.fn(), ensureCards: async () => undefined };

  it("the first mount of a run shows the start screen and leaves the working copy alone", async () => {
    storeList([{ id: B, name: "One", slotIds: [] }]);
    expect(await restoreWorkingCopy(host)).toEqual({ kind: "start-screen" });
    expect(sessionFlags().startScreen).toBe(true);
    expect(host.install).not.toHaveBeenCalled();
    expect(localStorage.getItem("qx-planners-v1")).not.toBeNull();
    expect((await restoreWorkingCopy(host)).kind).toBe("restored");
  });

  it("after Close Project a mount shows the start screen", async () => {
    takeFirstMount();
    storeList([{ id: B, name: "One", slotIds: [] }]);
    markProjectClosed();
    expect((await restoreWorkingCopy(host)).kind).toBe("start-screen");
  });

  it("with the key missing, the mirror file's boards are restored and written back", async () => {
    const list = {
      planners: [
        { id: "b-1", name: "One", slotIds: [] },
        { id: "b-2", name: "Two", slotIds: [] },
      ],
      activeId: "b-2",
    };
    t.putFile("qx-planners-v1.json", list);
    const p = await restore();
    expect(p.boards.map((b) => b.name)).toEqual(["One", "Two"]);
    expect(p.activeId).toBe("b-2");
    expect(p.projectId).toBe("b-1");
    expect(JSON.parse(localStorage.getItem("qx-planners-v1")!)).toEqual(list);
  });

  it("an empty working copy gives one new board named Board; an unknown active id the first", async () => {
    let p = await restore();
    expect(p.boards).toHaveLength(1);
    expect(p.boards[0].name).toBe("Board");
    storeList(
      [
        { id: "x-1", name: "My Story", slotIds: [] },
        { id: "x-2", name: "B", slotIds: [] },
      ],
      "nope",
    );
    p = await restore();
    expect(p.activeId).toBe("x-1");
    expect(p.boards[0].name).toBe("Board");
  });

  it("completes the active board's chapter colours from the palette", async () => {
    storeList([
      {
        id: B,
        name: "One",
        slotIds: [-1, -1],
        chapterOrder: ["A", "B"],
        chapterColorMap: { A: "red" },
      },
    ]);
    const p = await restore();
    expect(p.activeBoard.chapterColorMap).toEqual({ A: "#1d3866", B: "#ffcc55" });
  });

  it("on the desktop the photo and location keys read move to cache and file, then go", async () => {
    storeList([{ id: B, name: "One", slotIds: [-1] }]);
    localStorage.setItem(`qx-slotphotos-v1-${B}`, JSON.stringify([{ dataUrl: "data:k" }]));
    localStorage.setItem(`qx-char-photos-v1-${B}`, JSON.stringify({ Ann: "data:a" }));
    localStorage.setItem(`qx-loc-profiles-v1-${B}`, JSON.stringify({ Inn: { notes: "n" } }));
    await restore();
    await mirrorsSettled();
    for (const k of ["qx-slotphotos-v1-", "qx-char-photos-v1-", "qx-loc-profiles-v1-"])
      expect(localStorage.getItem(k + B)).toBeNull();
    expect(t.file(`qx-slotphotos-v1-${B}.json`)).toEqual([{ dataUrl: "data:k" }]);
    expect(t.file(`qx-char-photos-v1-${B}.json`)).toEqual({ Ann: "data:a" });
    expect(t.file(`qx-loc-profiles-v1-${B}.json`)).toEqual({ Inn: { notes: "n" } });
    expect(slotPhotoCache.get(B)).toEqual([{ dataUrl: "data:k" }]);
  });

  it("a board with scenes whose text files are missing is reported, and autosave is held", async () => {
    storeList([
      { id: B, name: "One", slotIds: [-1], notes: [null], stackNotes: [null] },
      { id: "b-2", name: "Two", slotIds: [null], notes: [null], stackNotes: [null] },
    ]);
    const p = await restore();
    expect(p.boardsMissingTexts).toEqual([B]);
    expect(boardsMissingTexts()).toEqual([B]);
    expect(mayAutosave()).toBe(false);
    // Later board-list writes do not paper over the loss: the next start still knows.
    const { saveBoardList } = await import("./saveBoardList");
    saveBoardList(p.boards, B);
    await restartProgram();
    takeFirstMount();
    expect((await restore()).boardsMissingTexts).toEqual([B]);
    // Opening the project file again writes the texts and lifts the hold.
    const { installProject } = await import("./installProject");
    const { fakePage, projectOf, boardWithTexts } = await import("./testProject");
    await installProject(
      projectOf([boardWithTexts(B, 1)]),
      { fileHandle: null, fileName: null, path: null },
      fakePage(),
    );
    expect(mayAutosave()).toBe(true);
    await mirrorsSettled();
    expect(t.file(`qx-slotnotes-v1-${B}.json`)).toEqual(["<p>Text of board 1</p>", null]);
  });

  it("per-project stores read with their defaults when missing or damaged", async () => {
    storeList([{ id: B, name: "One", slotIds: [] }]);
    localStorage.setItem(`qx-cmm-v1-${B}`, "{broken");
    localStorage.setItem(`pp_v1_${B}`, JSON.stringify([{ id: "p1" }]));
    const p = await restore();
    expect(p.story.cmmState).toEqual({ groups: [], links: [] });
    expect(p.story.plantPayoffs).toEqual([{ id: "p1" }]);
    expect(p.story.charOrder.mode).toBe("alpha");
  });

  it("readBoardRecord is applied: texts are sanitised on the way in", async () => {
    storeList([{ id: B, name: "One", slotIds: [-1] }]);
    t.putFile(`qx-slotnotes-v1-${B}.json`, ['<p onclick="x()">hi</p>']);
    const p = await restore();
    // Texts from the file go through the same cleaning as the record's.
    expect(readBoardRecord(p.boards[0] as never, "workingCopy").notes).toEqual(["<p>hi</p>"]);
    expect(p.boards[0].notes).toEqual(["<p>hi</p>"]);
  });
});
