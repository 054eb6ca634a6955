import { beforeEach, describe, expect, it } from "vitest";
import {
  clearProjectStores,
  clearStartFreshStores,
  pruneStorageKeys,
  prunePhotoKeys,
  sweepHistoryKeys,
} from "./keyCleanup";
import { useTestShell } from "./testShell";

const A = "aaaa-1";
const B = "bbbb-2";
const A1 = "a-board-1";
const B1 = "b-board-1";

const GLOBAL = [
  "qx-settings-v1",
  "qx-favourites",
  "qx-recents-v1",
  "qx-planners-v1",
  "qx-fav-order-v1",
  "qx-chapter-view-v1",
  "sc_lang",
  "kw:snap:1:x",
];

const PER_PROJECT = (p: string) => [
  `qx-char-profiles-v1-${p}`,
  `qx-char-notes-v1-${p}`,
  `qx-loc-profiles-v1-${p}`,
  `qx-char-photos-v1-${p}`,
  `qx-char-bios-v1-${p}`,
  `qx-char-facts-v1-${p}`,
  `qx-char-backstory-v1-${p}`,
  `qx-extra-chars-v1-${p}`,
  `qx-extra-locs-v1-${p}`,
  `qx-char-order-v1-${p}`,
  `qx-char-pill-order-v1-${p}`,
  `qx-story-questions-v1-${p}`,
  `qx-cmm-v1-${p}`,
  `qx-reltree-v1-${p}`,
  `qx-saved-views-v1-${p}`,
  `pp_v1_${p}`,
];
const OUTSIDE = (p: string) => [`kn_v1_${p}`, `record_v1_${p}`];
const PER_BOARD = (p: string, b: string) => [
  `qx-slotphotos-v1-${b}`,
  `qx-stackphotos-v1-${b}`,
  `qx-track-order-v1-${b}`,
  `history_v1_${p}_${b}`,
];

const all = () => Object.keys({ ...localStorage }).sort();
const seed = (keys: string[]) => keys.forEach((k) => localStorage.setItem(k, "[]"));
const sorted = (keys: string[]) => [...keys].sort();

describe("storage key clean-up", () => {
  beforeEach(() => {
    useTestShell();
    seed([...GLOBAL, ...PER_PROJECT(A), ...OUTSIDE(A), ...PER_BOARD(A, A1)]);
    seed([...PER_PROJECT(B), ...OUTSIDE(B), ...PER_BOARD(B, B1)]);
  });

  it("pruneStorageKeys for A keeps A's keys, the global and outside keys, and drops B's", () => {
    pruneStorageKeys(A, [A1]);
    expect(all()).toEqual(
      sorted([...GLOBAL, ...PER_PROJECT(A), ...OUTSIDE(A), ...PER_BOARD(A, A1), ...OUTSIDE(B)]),
    );
  });

  it("pruneStorageKeys with no project and no boards drops every key of the prefixes", () => {
    pruneStorageKeys("", []);
    expect(all()).toEqual(sorted([...GLOBAL, ...OUTSIDE(A), ...OUTSIDE(B)]));
  });

  it("clearProjectStores drops the fourteen project keys and the boards' photo and history keys", () => {
    clearProjectStores(A, [A1]);
    const kept = [
      `qx-char-pill-order-v1-${A}`,
      `qx-saved-views-v1-${A}`,
      `qx-track-order-v1-${A1}`,
    ];
    expect(all()).toEqual(
      sorted([
        ...GLOBAL,
        ...kept,
        ...OUTSIDE(A),
        ...PER_PROJECT(B),
        ...OUTSIDE(B),
        ...PER_BOARD(B, B1),
      ]),
    );
    // A later prune for another project takes the rest of A's prefixed keys; kn_v1_ stays.
    pruneStorageKeys(B, [B1]);
    expect(localStorage.getItem(`kn_v1_${A}`)).toBe("[]");
    for (const k of kept) expect(localStorage.getItem(k)).toBeNull();
  });

  it("clearProjectStores with an empty project id does nothing", () => {
    const before = all();
    clearProjectStores("", [A1]);
    expect(all()).toEqual(before);
  });

  it("clearStartFreshStores drops the nine record keys under the old project and the new board", () => {
    const fresh = "fresh-board";
    const RECORDS = (id: string) => [
      `qx-loc-profiles-v1-${id}`,
      `qx-char-profiles-v1-${id}`,
      `qx-char-notes-v1-${id}`,
      `qx-char-bios-v1-${id}`,
      `qx-char-facts-v1-${id}`,
      `qx-char-backstory-v1-${id}`,
      `qx-cmm-v1-${id}`,
      `qx-reltree-v1-${id}`,
      `qx-char-photos-v1-${id}`,
    ];
    seed(RECORDS(fresh));
    const before = all();
    clearStartFreshStores(A, fresh);
    const gone = new Set([...RECORDS(A), ...RECORDS(fresh)]);
    expect(all()).toEqual(before.filter((k) => !gone.has(k)));
    // The thread lists and orders are the page's to rewrite; other projects are untouched.
    expect(localStorage.getItem(`qx-story-questions-v1-${A}`)).toBe("[]");
    expect(localStorage.getItem(`qx-char-profiles-v1-${B}`)).toBe("[]");
  });

  it("prunePhotoKeys keeps the listed boards' photo keys only, and an empty list keeps all", () => {
    prunePhotoKeys([]);
    expect(localStorage.getItem(`qx-slotphotos-v1-${B1}`)).toBe("[]");
    prunePhotoKeys([A1]);
    const photoKeys = all().filter((k) => k.includes("photos-v1-"));
    expect(photoKeys).toEqual(
      sorted([
        `qx-slotphotos-v1-${A1}`,
        `qx-stackphotos-v1-${A1}`,
        `qx-char-photos-v1-${A}`,
        `qx-char-photos-v1-${B}`,
      ]),
    );
  });

  it("the history sweep keeps the keys of the project's boards", () => {
    sweepHistoryKeys([A1]);
    expect(localStorage.getItem(`history_v1_${A}_${A1}`)).toBe("[]");
    expect(localStorage.getItem(`history_v1_${B}_${B1}`)).toBeNull();
  });

  it("clearProjectStores deletes the boards' history files", async () => {
    const t = useTestShell();
    t.putFile(`qx-history-v1-${A}-${A1}.json`, []);
    t.putFile(`qx-history-v1-${B}-${B1}.json`, []);
    clearProjectStores(A, [A1]);
    const { mirrorsSettled } = await import("./mirrorFiles");
    await mirrorsSettled();
    expect(t.file(`qx-history-v1-${A}-${A1}.json`)).toBeUndefined();
    expect(t.file(`qx-history-v1-${B}-${B1}.json`)).toEqual([]);
  });
});

describe("closing the project", () => {
  it("leaves only global and outside keys, marks the project closed, and idles the writers", async () => {
    const { closeWorkingCopy } = await import("./leaveProject");
    const { sessionFlags, currentProjectId } = await import("./session");
    useTestShell();
    seed([...GLOBAL, ...PER_PROJECT(A), ...OUTSIDE(A), ...PER_BOARD(A, A1)]);
    closeWorkingCopy(A, [A1]);
    const left = GLOBAL.filter((k) => k !== "qx-planners-v1" && !k.startsWith("kw:snap:"));
    expect(all()).toEqual(sorted([...left, "qx-project-closed", ...OUTSIDE(A)]));
    expect(localStorage.getItem("qx-project-closed")).toBe("1");
    expect(sessionFlags().startScreen).toBe(true);
    expect(currentProjectId()).toBe("");
  });
});
