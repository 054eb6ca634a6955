import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { emptyStoryRecords } from "@/story/model/records";
import type { Board } from "../boardRecord";
import { createActiveBoardWriter } from "./activeBoardWriter";
import { debouncedStoreWrite } from "./debouncedStoreWrite";
import { noteActiveBoard, readRecentBoards } from "./globalStores";
import { mirrorsSettled, writeMirror } from "./mirrorFiles";
import { flushProjectStores, persistProjectStores } from "./projectStores";
import { saveBoardList } from "./saveBoardList";
import { setCurrentProjectId, setSessionFlags } from "./session";
import { watchStorageFull, STORAGE_FULL_HIDE_MS } from "./storageFullNotice";
import { boardWithTexts } from "./testProject";
import { useTestShell, type TestShell } from "./testShell";

let t: TestShell;
beforeEach(() => {
  t = useTestShell();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const loaded = (p = "p-1") => {
  setCurrentProjectId(p);
  setSessionFlags({ loaded: true, loading: false, startScreen: false });
};

describe("saveBoardList", () => {
  it("writes the key and file at once and fires arc-updated after the write", async () => {
    const seen: unknown[] = [];
    const onChange = () => seen.push(JSON.parse(localStorage.getItem("qx-planners-v1")!).activeId);
    window.addEventListener("arc-updated", onChange);
    saveBoardList([boardWithTexts("b-1", 1)], "b-1");
    expect(seen).toEqual([]);
    await Promise.resolve();
    expect(seen).toEqual(["b-1"]);
    window.removeEventListener("arc-updated", onChange);
    await mirrorsSettled();
    expect(t.file("qx-planners-v1.json")).toEqual(
      JSON.parse(localStorage.getItem("qx-planners-v1")!),
    );
  });

  it("with the store full fires the notice once per write, keeps it 8 s, and loses nothing", async () => {
    vi.useFakeTimers();
    const notice = watchStorageFull(window);
    const fired = vi.fn();
    window.addEventListener("qx-quota-exceeded", fired);
    const full = Object.assign(new Error("full"), { name: "QuotaExceededError" });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw full;
    });
    const board = boardWithTexts("b-1", 1);
    saveBoardList([board], "b-1");
    saveBoardList([{ ...board, titles: ["New title", null] }], "b-1");
    expect(fired).toHaveBeenCalledTimes(2);
    expect(notice.visible).toBe(true);
    vi.advanceTimersByTime(STORAGE_FULL_HIDE_MS - 1);
    expect(notice.visible).toBe(true);
    vi.advanceTimersByTime(1);
    expect(notice.visible).toBe(false);
    vi.useRealTimers();
    await mirrorsSettled();
    // Every part of the board reached a file although the store refused the list.
    expect(t.file("qx-planners-v1.json")).toMatchObject({
      planners: [{ titles: ["New title", null] }],
    });
    expect(t.file("qx-slotnotes-v1-b-1.json")).toEqual(board.notes);
    expect(t.file("qx-stacknotes-v1-b-1.json")).toEqual(board.stackNotes);
    expect(t.file("qx-slotphotos-v1-b-1.json")).toEqual(board.slotPhotos);
    expect(t.file("qx-stackphotos-v1-b-1.json")).toEqual(board.stackPhotos);
    window.removeEventListener("qx-quota-exceeded", fired);
    notice.dispose();
  });

  it("the notice closes from its button; other storage errors raise no notice", () => {
    const notice = watchStorageFull(window);
    window.dispatchEvent(new CustomEvent("qx-quota-exceeded"));
    notice.close();
    expect(notice.visible).toBe(false);
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("SecurityError");
    });
    saveBoardList([boardWithTexts("b-1", 1)], "b-1");
    expect(notice.visible).toBe(false);
    notice.dispose();
  });
});

describe("mirror files", () => {
  it("a later write never loses to an earlier one that finishes late", async () => {
    let release: () => void = () => {};
    const gate = new Promise<void>((r) => (release = r));
    const inner = t.shell.invoke;
    let first = true;
    t.shell.commands = {};
    const { setBridgeBackend } = await import("../bridge/bridgeBackend");
    const undo = setBridgeBackend(async (name, args) => {
      if (name === "plugin:fs|write_text_file" && first) {
        first = false;
        await gate;
      }
      return inner(name, args);
    });
    writeMirror("qx-planners-v1.json", { n: 1 });
    writeMirror("qx-planners-v1.json", { n: 2 });
    writeMirror("qx-planners-v1.json", { n: 3 });
    await new Promise((r) => setTimeout(r, 0));
    release();
    await mirrorsSettled();
    undo();
    expect(t.file("qx-planners-v1.json")).toEqual({ n: 3 });
    const writes = t.shell.calls.filter((c) => c.name === "plugin:fs|write_text_file");
    // The waiting value 2 was superseded by 3 before it ran.
    expect(writes.map((c) => JSON.parse(String(c.args.contents)).n)).toEqual([1, 3]);
  });
});

describe("active board writer", () => {
  const board = (title: string): Board[] => [
    { ...boardWithTexts("b-1", 1), titles: [title, null] },
  ];

  it("writes at once, holds the list back 300 ms and restarts the wait on each write", () => {
    vi.useFakeTimers();
    loaded();
    const commit = vi.fn();
    const markDirty = vi.fn();
    const w = createActiveBoardWriter({ markDirty, commit });
    w.persist(board("a"), "b-1");
    expect(JSON.parse(localStorage.getItem("qx-planners-v1")!).planners[0].titles[0]).toBe("a");
    vi.advanceTimersByTime(200);
    w.persist(board("b"), "b-1");
    vi.advanceTimersByTime(200);
    expect(commit).not.toHaveBeenCalled();
    vi.advanceTimersByTime(100);
    expect(commit).toHaveBeenCalledTimes(1);
    expect(commit.mock.calls[0][0][0].titles[0]).toBe("b");
    expect(markDirty).toHaveBeenCalledTimes(2);
  });

  it("a save commits the held list at once", () => {
    loaded();
    const commit = vi.fn();
    const w = createActiveBoardWriter({ markDirty: () => {}, commit });
    w.persist(board("x"), "b-1");
    expect(w.commitHeld()?.boards[0].titles?.[0]).toBe("x");
    expect(commit).toHaveBeenCalledTimes(1);
    expect(w.held()).toBeNull();
  });

  it.each([
    ["not loaded", { loaded: false, loading: false, startScreen: false }],
    ["a load running", { loaded: true, loading: true, startScreen: false }],
    ["the project closed", { loaded: true, loading: false, startScreen: true }],
  ])("is idle with %s", (_label, flags) => {
    setSessionFlags(flags);
    const w = createActiveBoardWriter({ markDirty: () => {}, commit: () => {} });
    expect(w.persist(board("x"), "b-1")).toBe(false);
    expect(localStorage.getItem("qx-planners-v1")).toBeNull();
  });
});

describe("per-project stores", () => {
  it("a bio and, 200 ms later, a fact are each written 800 ms after their own edit", () => {
    vi.useFakeTimers();
    debouncedStoreWrite("qx-char-bios-v1-p", { Ann: {} });
    vi.advanceTimersByTime(200);
    debouncedStoreWrite("qx-char-facts-v1-p", { Ann: [] });
    vi.advanceTimersByTime(599);
    expect(localStorage.getItem("qx-char-bios-v1-p")).toBeNull();
    vi.advanceTimersByTime(1);
    expect(localStorage.getItem("qx-char-bios-v1-p")).toBe('{"Ann":{}}');
    expect(localStorage.getItem("qx-char-facts-v1-p")).toBeNull();
    vi.advanceTimersByTime(200);
    expect(localStorage.getItem("qx-char-facts-v1-p")).toBe('{"Ann":[]}');
  });

  it("writes changed stores only, once loaded; character photos go to the file", async () => {
    const story = emptyStoryRecords();
    persistProjectStores({ ...story, extraChars: ["Ann"] });
    expect(localStorage.getItem("qx-extra-chars-v1-p-1")).toBeNull();
    loaded();
    persistProjectStores(story);
    persistProjectStores({ ...story, extraChars: ["Ann"], charPhotos: { Ann: "data:x" } });
    expect(localStorage.getItem("qx-extra-chars-v1-p-1")).toBe('["Ann"]');
    expect(localStorage.getItem("qx-extra-locs-v1-p-1")).toBeNull();
    expect(localStorage.getItem("qx-char-photos-v1-p-1")).toBeNull();
    await mirrorsSettled();
    expect(t.file("qx-char-photos-v1-p-1.json")).toEqual({ Ann: "data:x" });
  });

  it("the unload flush writes pending edits and the flushed stores", async () => {
    vi.useFakeTimers();
    loaded();
    const story = emptyStoryRecords();
    persistProjectStores(story);
    const edited = { ...story, charBios: { Ann: { age: "40" } }, locationProfiles: {} };
    persistProjectStores(edited);
    flushProjectStores({ ...edited, storyQuestions: [] });
    expect(localStorage.getItem("qx-char-bios-v1-p-1")).toBe('{"Ann":{"age":"40"}}');
    expect(localStorage.getItem("qx-loc-profiles-v1-p-1")).toBe("{}");
    expect(localStorage.getItem("qx-story-questions-v1-p-1")).toBeNull();
    vi.useRealTimers();
    await mirrorsSettled();
    expect(t.file("qx-loc-profiles-v1-p-1.json")).toEqual({});
  });
});

describe("recently active boards", () => {
  it("moves a board to the front without repeats and keeps eight", () => {
    for (let i = 1; i <= 9; i++) noteActiveBoard(`b${i}`);
    expect(readRecentBoards()).toEqual(["b9", "b8", "b7", "b6", "b5", "b4", "b3", "b2"]);
    noteActiveBoard("b5");
    expect(readRecentBoards()).toEqual(["b5", "b9", "b8", "b7", "b6", "b4", "b3", "b2"]);
  });
});
