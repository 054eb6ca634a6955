import { afterEach, describe, expect, it, vi } from "vitest";
import {
  checkProjectText,
  fileTooLargeMessage,
  formatMegabytes,
  installLegacyBeatSnapshots,
  isTooLarge,
  loadFromText,
  mergeCustomTemplates,
  readProjectFile,
  validateProjectShape,
  type LoadHost,
} from "./projectLoad";

afterEach(() => vi.restoreAllMocks());

const board = (extra: Record<string, unknown> = {}) => ({
  id: "b1",
  name: "B",
  slotIds: [1],
  ...extra,
});
const text = (v: unknown) => JSON.stringify(v);

describe("file-level checks", () => {
  it.each([
    ["not JSON", "{nope", null],
    ["JSON null", "null", "the file is not a project"],
    ["a list at the top", "[1,2]", "the file is not a project"],
    ["version 0", text({ version: 0, planners: [board()] }), null],
    ["version missing", text({ planners: [board()] }), null],
    ["version empty text", text({ version: "", planners: [] }), null],
    [
      "board that is no object",
      text({ version: 1, planners: [board(), 5] }),
      "board 2 is not a board",
    ],
    [
      "board without cards",
      text({ version: 1, planners: [board(), { id: "x" }] }),
      "board 2 has no list of cards",
    ],
  ])("refuses %s", (_name, input, reason) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(checkProjectText(input)).toEqual({ ok: false, kind: "invalid", reason });
    if (reason) expect(warn).toHaveBeenCalledWith("[loadFromText] refusing file:", reason);
    else expect(warn).not.toHaveBeenCalled();
  });

  it.each([
    ["version 2 like version 1", { version: 2, planners: [board()] }],
    ["planners missing", { version: 1 }],
    ["planners not a list", { version: 1, planners: "x" }],
  ])("accepts %s", (_name, v) => {
    expect(checkProjectText(text(v)).ok).toBe(true);
    expect(validateProjectShape(v)).toBeNull();
  });

  it("counts the limit in characters: one over is refused with the size shown", () => {
    const big = "x".repeat(104_857_601);
    expect(isTooLarge(big)).toBe(true);
    expect(isTooLarge(big.slice(1))).toBe(false);
    expect(formatMegabytes(big)).toBe("100.0 MB");
    expect(checkProjectText(big)).toEqual({
      ok: false,
      kind: "too-large",
      message:
        "This file is too large to open (100.0 MB). Talewright will not open a project file over 100 MB.",
    });
    expect(fileTooLargeMessage(400 * 1_048_576)).toContain("(400.0 MB)");
  });
});

describe("load-time conversions", () => {
  it("opens an empty board list as one new board with three slots and Track 1", () => {
    const p = readProjectFile({ version: 1, planners: [], activeId: "zzz" });
    expect(p.boards).toHaveLength(1);
    expect(p.boards[0]).toMatchObject({
      name: "Board",
      slotIds: [null, null, null],
      chapterTitles: ["Track 1", null, null],
    });
    expect(p.activeId).toBe(p.boards[0].id);
  });

  it("picks the named active board, else the first", () => {
    const two = { version: 1, planners: [board(), board({ id: "b2" })] };
    expect(readProjectFile({ ...two, activeId: "b2" }).activeId).toBe("b2");
    expect(readProjectFile({ ...two, activeId: "nope" }).activeId).toBe("b1");
  });

  it("gives every story record its default when missing or of the wrong kind", () => {
    const p = readProjectFile({
      version: 1,
      planners: [board()],
      charNotes: [1],
      storyQuestions: {},
      cmmState: "x",
    });
    expect(p.story.charNotes).toEqual({});
    expect(p.story.storyQuestions).toEqual([]);
    expect(p.story.cmmState).toEqual({ groups: [], links: [] });
    expect(p.story.charRelTree).toEqual({
      relationships: [],
      charTitles: {},
      nodePositions: {},
      clusters: [],
    });
    expect(p.trackWritingRecord).toBe(false);
    expect(p.beatSnapshots).toBeNull();
    expect(p.customTemplates).toBeNull();
    expect(p.slotPhotos).toBeNull();
  });

  it("refuses hostile ids and keys before they can name files or storage keys", () => {
    const p = readProjectFile({
      version: 1,
      activeId: "../../x",
      planners: [board({ id: "../../x" }), board({ id: "b1" }), board({ id: "b1" })],
      beatVersions: {
        "../../evil": [{ ts: 1, html: "x" }],
        "ok-1": [{ ts: 1, html: "<p onmouseover=x()>v</p>" }],
        empty: [],
      },
      beatSnapshots: {
        "kw:snap:1:x": [{ html: "<script>x()</script>ok" }],
        "qx-settings-v1": [{}],
        "kw:snap:../x": [],
        "kw:snap:2:3": "nope",
      },
      customTemplates: [
        { id: "../t", name: "T", plannerData: text({ notes: ["<p onclick=x()>n</p>"] }) },
        7,
      ],
    });
    const ids = p.boards.map((b) => b.id);
    expect(ids.every((id) => /^[A-Za-z0-9_-]+$/.test(id))).toBe(true);
    expect(new Set(ids).size).toBe(3);
    expect(p.activeId).toBe(ids[0]);
    expect(p.beatVersions).toEqual({ "ok-1": [{ ts: 1, html: "<p>v</p>" }] });
    expect(p.beatSnapshots).toEqual({ "kw:snap:1:x": [{ html: "ok" }] });
    expect(p.customTemplates).toHaveLength(1);
    expect(p.customTemplates![0].id).toMatch(/^ct-\d+-[a-z0-9]{4}$/);
    expect(JSON.parse(p.customTemplates![0].plannerData!).notes).toEqual(["<p>n</p>"]);
  });

  it("replaces only legacy character colours", () => {
    const p = readProjectFile({
      version: 1,
      planners: [board()],
      charColors: { A: "#6366F1", B: "#123456", C: 4 },
    });
    expect(p.story.charColors).toEqual({ A: "#607080", B: "#123456" });
  });

  it("gathers saved views from the boards when the file has none", () => {
    const p = readProjectFile({
      version: 1,
      planners: [
        board({ savedViews: [{ id: "v1" }], defaultViewId: null }),
        board({
          id: "b2",
          name: "Two",
          savedViews: [{ id: "v2", boardId: "keep" }],
          defaultViewId: "v2",
        }),
      ],
    });
    expect(p.savedViews).toEqual([
      { id: "v1", boardId: "b1", boardName: "B" },
      { id: "v2", boardId: "keep", boardName: "Two" },
    ]);
    expect(p.defaultViewId).toBe("v2");
    const own = readProjectFile({
      version: 1,
      planners: [board({ savedViews: [{ id: "v1" }] })],
      savedViews: [{ id: "f" }],
      defaultViewId: "f",
    });
    expect(own.savedViews).toEqual([{ id: "f" }]);
  });

  it("runs the board model's sticky-note normaliser per board", () => {
    const p = readProjectFile(
      { version: 1, planners: [board()] },
      { normalizeBoardNotes: (b) => [{ boardId: b.id }] },
    );
    expect(p.boards[0].stickyNotes).toEqual([{ boardId: "b1" }]);
  });
});

describe("template library and legacy snapshots", () => {
  it("keeps the writer's library when the file holds none, and merges by id otherwise", () => {
    const mine = [
      { id: "ct-a", name: "A" },
      { id: "ct-b", name: "B" },
    ];
    expect(
      readProjectFile({ version: 1, planners: [board()], customTemplates: [] }).customTemplates,
    ).toBeNull();
    expect(mergeCustomTemplates(mine, null)).toEqual(mine);
    expect(
      mergeCustomTemplates(mine, [
        { id: "ct-b", name: "B2" },
        { id: "ct-c", name: "C" },
      ]),
    ).toEqual([
      { id: "ct-a", name: "A" },
      { id: "ct-b", name: "B2" },
      { id: "ct-c", name: "C" },
    ]);
  });

  it("replaces every legacy snapshot key and writes nothing else", () => {
    localStorage.clear();
    localStorage.setItem("kw:snap:0:0", "[1]");
    localStorage.setItem("qx-keep", "1");
    installLegacyBeatSnapshots(localStorage, {
      "kw:snap:5:x": [{ html: "a" }],
      "qx-keep": [],
    } as never);
    expect(localStorage.getItem("kw:snap:0:0")).toBeNull();
    expect(localStorage.getItem("kw:snap:5:x")).toBe('[{"html":"a"}]');
    expect(localStorage.getItem("qx-keep")).toBe("1");
  });
});

describe("loadFromText", () => {
  const host = (recovered = false) => {
    const h = {
      alert: vi.fn(),
      offerBackupRecovery: vi.fn(async () => recovered),
      install: vi.fn(async () => {}),
    };
    return h as typeof h & LoadHost;
  };

  it("offers backups for a refused file with a path, else alerts", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const withBackups = host(true);
    await loadFromText("[]", null, "x.tlwp", "/p/x.tlwp", withBackups);
    expect(withBackups.offerBackupRecovery).toHaveBeenCalledWith("/p/x.tlwp");
    expect(withBackups.alert).not.toHaveBeenCalled();
    const none = host(false);
    await loadFromText("[]", null, null, null, none);
    expect(none.offerBackupRecovery).not.toHaveBeenCalled();
    expect(none.alert).toHaveBeenCalledWith("Invalid .tlwp file.");
    expect(none.install).not.toHaveBeenCalled();
  });

  it("installs an accepted file with its source", async () => {
    const h = host();
    await loadFromText(text({ version: 1, planners: [board()] }), null, "x.tlwp", "/p/x.tlwp", h);
    expect(h.install).toHaveBeenCalledWith(expect.objectContaining({ activeId: "b1" }), {
      fileHandle: null,
      fileName: "x.tlwp",
      path: "/p/x.tlwp",
    });
  });
});
