// Where a restore finds the saved views: their key, else their file, else the lists older
// projects kept in the board records.
import { beforeEach, describe, expect, it } from "vitest";
import { restoreProjectValues } from "./projectValuesStore";
import { useTestShell, type TestShell } from "./testShell";

const P = "board-1";
const KEY = `qx-saved-views-v1-${P}`;
let t: TestShell;

beforeEach(() => {
  t = useTestShell();
});

const stored = (from: string) => ({ views: [{ id: from }], defaultViewId: from });
const boards = [
  { id: P, name: "Harbour", savedViews: [{ id: "old-a" }], defaultViewId: "old-a" },
  { id: "b2", name: "Inland", savedViews: [{ id: "old-b", boardId: "x" }], defaultViewId: "old-b" },
];

describe("saved views at a restore", () => {
  it.each([
    ["the key", { key: JSON.stringify(stored("key")), file: stored("file") }, "key"],
    ["the file when the key is missing", { key: null, file: stored("file") }, "file"],
    ["the file when the key does not parse", { key: "{broken", file: stored("file") }, "file"],
  ])("come from %s", async (_, put, from) => {
    if (put.key) localStorage.setItem(KEY, put.key);
    if (put.file) t.putFile(`${KEY}.json`, put.file);
    const v = await restoreProjectValues(P, boards);
    expect(v.savedViews).toEqual([{ id: from }]);
    expect(v.defaultViewId).toBe(from);
  });

  it("come from the board records when neither store holds any, with their board filled in", async () => {
    const v = await restoreProjectValues(P, boards);
    expect(v.savedViews).toEqual([
      { id: "old-a", boardId: P, boardName: "Harbour" },
      { id: "old-b", boardId: "x", boardName: "Inland" },
    ]);
    expect(v.defaultViewId).toBe("old-a");
  });
});
