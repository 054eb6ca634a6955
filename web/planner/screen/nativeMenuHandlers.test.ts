import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { resetSettings, updateSettings } from "@/project/settingsStore";
import {
  blankProjectBoard,
  buildPlannerActions,
  type PlannerOps,
  type PlannerStore,
} from "./plannerActions";
import {
  PLANNER_NATIVE_EVENTS,
  buildNativeMenuHandlers,
  listenNativeMenu,
  type MenuIngredients,
} from "./nativeMenuHandlers";
import { initialScreenState, type PageModel, type ScreenState } from "./screenState";

function setup(screen: Partial<ScreenState> = {}, opsOver: Partial<PlannerOps> = {}) {
  const board = blankProjectBoard();
  let model: PageModel = {
    planner: createPlannerState([board], board.id),
    screen: initialScreenState(screen),
  };
  const store: PlannerStore = { get: () => model, update: (f) => void (model = f(model)) };
  const ops = {
    isDirty: vi.fn(() => false),
    hasFile: vi.fn(() => true),
    openProjectFile: vi.fn(),
    closeProject: vi.fn(),
    importScrivPlus: vi.fn(),
    importOutline: vi.fn(),
    importWord: vi.fn(async () => {}),
    save: vi.fn(),
    saveAs: vi.fn(async () => true),
    demoTitles: [
      "The Glass Key",
      "Hamlet",
      "The Wizard of Oz",
      "The Adventures of Sherlock Holmes",
      "Dracula",
    ],
    loadDemoStory: vi.fn(),
    setAutosave: vi.fn(),
    setBackupSpacing: vi.fn(),
    setLibraryTab: vi.fn(),
    hasNewProjectDialog: true,
    ...opsOver,
  };
  const ing = {
    transformTitles: vi.fn(),
    openDashboard: vi.fn(),
    cycleTheme: vi.fn(),
    hoverSlot: vi.fn(() => 0),
    characterNames: () => ["Anna Karenina"],
    locationNames: () => ["Moscow"],
  } satisfies MenuIngredients;
  const actions = buildPlannerActions(store, ops);
  const handlers = buildNativeMenuHandlers(actions, store, ing);
  return { store, ops, ing, actions, handlers, get: () => model };
}

type Env = ReturnType<typeof setup>;
type Check = (env: Env, before: PageModel) => void;

const sc = (e: Env) => e.get().screen;
const dlg = (e: Env) => e.get().screen.dialogs;
const slots = (e: Env) => e.get().planner!.board.slots.length;

// One row per planner event: what it must reach.
const CASES: [string, string | undefined, Check][] = [
  ["native-file-new", undefined, (e) => expect(dlg(e).newProject).toBe(true)],
  ["native-file-open", undefined, (e) => expect(e.ops.openProjectFile).toHaveBeenCalledOnce()],
  ["native-file-import", undefined, (e) => expect(e.ops.importOutline).toHaveBeenCalledOnce()],
  [
    "native-file-import-scriv",
    undefined,
    (e) => expect(e.ops.importScrivPlus).toHaveBeenCalledOnce(),
  ],
  ["native-file-import-word", undefined, (e) => expect(e.ops.importWord).toHaveBeenCalledOnce()],
  ["native-file-save", undefined, (e) => expect(e.ops.save).toHaveBeenCalledOnce()],
  ["native-file-save-as", undefined, (e) => expect(e.ops.saveAs).toHaveBeenCalledOnce()],
  ["native-file-save-collab", undefined, (e) => expect(dlg(e).saveCollab).toBe(true)],
  ["native-file-merge", undefined, (e) => expect(dlg(e).merge).toBe(true)],
  [
    "native-file-compile-manuscript",
    undefined,
    (e) => expect([dlg(e).compile, dlg(e).compilePurpose]).toEqual([true, "manuscript"]),
  ],
  [
    "native-file-compile-review",
    undefined,
    (e) => expect([dlg(e).compile, dlg(e).compilePurpose]).toEqual([true, "review"]),
  ],
  ["native-file-export", undefined, (e) => expect(dlg(e).exportBoard).toBe(true)],
  ["native-file-bible", undefined, (e) => expect(dlg(e).storyBible).toBe(true)],
  ["native-file-close", undefined, (e) => expect(e.ops.closeProject).toHaveBeenCalledOnce()],
  ["native-filter-matrix", undefined, (e) => expect(dlg(e).beatFilter).toBe(true)],
  [
    "native-demo-glass-key",
    undefined,
    (e) => expect(e.ops.loadDemoStory).toHaveBeenCalledWith("The Glass Key"),
  ],
  [
    "native-demo-hamlet",
    undefined,
    (e) => expect(e.ops.loadDemoStory).toHaveBeenCalledWith("Hamlet"),
  ],
  [
    "native-demo-oz",
    undefined,
    (e) => expect(e.ops.loadDemoStory).toHaveBeenCalledWith("The Wizard of Oz"),
  ],
  [
    "native-demo-holmes",
    undefined,
    (e) => expect(e.ops.loadDemoStory).toHaveBeenCalledWith("The Adventures of Sherlock Holmes"),
  ],
  [
    "native-demo-dracula",
    undefined,
    (e) => expect(e.ops.loadDemoStory).toHaveBeenCalledWith("Dracula"),
  ],
  ["native-restore-backup", undefined, (e) => expect(dlg(e).restoreBackup).toBe(true)],
  ["native-history", undefined, (e) => expect(dlg(e).history).toBe(true)],
  ["native-clear-track", undefined, (e) => expect(dlg(e).clearTrack).toBe(true)],
  ["native-clear-all", undefined, (e) => expect(dlg(e).clearAll).toBe(true)],
  [
    "native-titles-strip",
    undefined,
    (e) => expect(e.ing.transformTitles).toHaveBeenCalledWith("stripChapterNumbering", undefined),
  ],
  [
    "native-titles-sentence",
    undefined,
    (e) => expect(e.ing.transformTitles).toHaveBeenCalledWith("sentenceCase", undefined),
  ],
  [
    "native-titles-title",
    undefined,
    (e) => expect(e.ing.transformTitles).toHaveBeenCalledWith("titleCase", undefined),
  ],
  [
    "native-titles-upper",
    undefined,
    (e) => expect(e.ing.transformTitles).toHaveBeenCalledWith("upperCase", undefined),
  ],
  [
    "native-titles-sentence-names",
    undefined,
    (e) =>
      expect(e.ing.transformTitles).toHaveBeenCalledWith("sentenceCaseWithNames", [
        "Anna Karenina",
        "Anna",
        "Moscow",
      ]),
  ],
  [
    "native-convert-smart-quotes",
    undefined,
    (e) => expect(e.ing.transformTitles).toHaveBeenCalledWith("convertSmartQuotes", undefined),
  ],
  [
    "native-tmpl-structures",
    undefined,
    (e) =>
      expect([sc(e).templatesOpen, sc(e).templatesKind, sc(e).templatesSaveMode]).toEqual([
        true,
        "structure",
        false,
      ]),
  ],
  [
    "native-tmpl-scene",
    undefined,
    (e) => expect([sc(e).templatesOpen, sc(e).templatesKind]).toEqual([true, "scene"]),
  ],
  [
    "native-tmpl-tropes",
    undefined,
    (e) => expect([sc(e).templatesOpen, sc(e).templatesKind]).toEqual([true, "trope"]),
  ],
  [
    "native-tmpl-save",
    undefined,
    (e) => expect([sc(e).templatesOpen, sc(e).templatesSaveMode]).toEqual([true, true]),
  ],
  ["native-probe-search", undefined, (e) => expect(sc(e).probeOpen).toBe(true)],
  ["native-edit-shortcuts", undefined, (e) => expect(sc(e).settingsTab).toBe("shortcuts")],
  ["native-open-settings", undefined, (e) => expect(sc(e).settingsTab).toBe("general")],
  [
    "native-view-locations",
    undefined,
    (e) =>
      expect([sc(e).locationEngineState, sc(e).openSidePanels]).toEqual(["partial", ["location"]]),
  ],
  [
    "native-view-sq",
    undefined,
    (e) => expect([sc(e).sqPanelOpen, sc(e).openSidePanels]).toEqual([true, ["sq"]]),
  ],
  [
    "native-view-kn",
    undefined,
    (e) => expect([sc(e).knPanelOpen, sc(e).openSidePanels]).toEqual([true, ["kn"]]),
  ],
  [
    "native-view-pp",
    undefined,
    (e) => expect([sc(e).ppPanelOpen, sc(e).openSidePanels]).toEqual([true, ["pp"]]),
  ],
  [
    "native-view-timeline",
    undefined,
    (e) => expect([sc(e).timelineOpen, sc(e).openSidePanels]).toEqual([true, ["timeline"]]),
  ],
  [
    "native-view-wc",
    undefined,
    (e) => expect([sc(e).wordCountOpen, sc(e).openSidePanels]).toEqual([true, []]),
  ],
  ["native-view-notes", undefined, (e) => expect(sc(e).notesOpen).toBe(true)],
  ["native-view-pomodoro", undefined, (e) => expect(sc(e).sprintOpen).toBe(true)],
  ["native-view-starter-beats", undefined, (e) => expect(sc(e).starterBarOn).toBe(false)],
  ["native-view-full-fanned", undefined, (e) => expect(sc(e).cardHeight).toBe("full")],
  ["native-view-full-stacked", undefined, (e) => expect(sc(e).cardHeight).toBe("full")],
  ["native-view-mini-fanned", undefined, (e) => expect(sc(e).cardHeight).toBe("mini")],
  ["native-view-mini-stacked", undefined, (e) => expect(sc(e).cardHeight).toBe("mini")],
  ["native-view-compact-fanned", undefined, (e) => expect(sc(e).cardHeight).toBe("compact")],
  ["native-view-compact-stacked", undefined, (e) => expect(sc(e).cardHeight).toBe("compact")],
  ["native-view-cycle-height", undefined, (e) => expect(sc(e).cardHeight).toBe("mini")],
  [
    "native-view-height-up",
    undefined,
    (e) => expect([sc(e).cardHeight, sc(e).cardViewEcho]).toEqual(["full", 1]),
  ],
  ["native-view-height-down", undefined, (e) => expect(sc(e).cardHeight).toBe("mini")],
  [
    "native-view-spread-fan",
    undefined,
    (e) => expect([sc(e).glanceView, sc(e).cardViewEcho]).toEqual([false, 1]),
  ],
  ["native-view-spread-stack", undefined, (e) => expect(sc(e).cardViewEcho).toBe(1)],
  ["native-view-waveform", undefined, (e) => expect(sc(e).waveformExpanded).toBe(true)],
  ["native-view-arc-band", undefined, (e) => expect(sc(e).arcBandOn).toBe(false)],
  ["native-open-dashboard", undefined, (e) => expect(e.ing.openDashboard).toHaveBeenCalledOnce()],
  [
    "native-add-board",
    undefined,
    (e, b) => {
      expect(e.get().planner!.boards.length).toBe(b.planner!.boards.length + 1);
      expect(sc(e).renameBoardId).toBe(e.get().planner!.activeId);
    },
  ],
  [
    "native-add-track",
    undefined,
    (e, b) => expect(slots(e)).toBeGreaterThan(b.planner!.board.slots.length),
  ],
  [
    "native-add-character",
    undefined,
    (e) => expect(dlg(e).quickAdd).toEqual({ kind: "character", name: "" }),
  ],
  [
    "native-add-location",
    undefined,
    (e) => expect(dlg(e).quickAdd).toEqual({ kind: "location", name: "" }),
  ],
  ["native-add-pp", undefined, (e) => expect(dlg(e).quickAdd).toEqual({ kind: "pp", name: "" })],
  ["native-add-sq", undefined, (e) => expect(dlg(e).quickAdd).toEqual({ kind: "sq", name: "" })],
  ["native-add-kn", undefined, (e) => expect(dlg(e).quickAdd).toEqual({ kind: "kn", name: "" })],
  [
    "native-add-beat-before",
    undefined,
    (e, b) => {
      expect(slots(e)).toBe(b.planner!.board.slots.length + 1);
      expect(e.get().planner!.board.slots[0]?.id).toBe(-1);
    },
  ],
  [
    "native-add-beat-after",
    undefined,
    (e, b) => {
      expect(slots(e)).toBe(b.planner!.board.slots.length + 1);
      expect(e.get().planner!.board.slots[1]?.id).toBe(-1);
    },
  ],
  [
    "native-add-beat-to-stack",
    undefined,
    (e) => expect(e.get().planner!.board.stacks[0]?.length).toBe(1),
  ],
  [
    "native-char-profiles",
    undefined,
    (e) => expect([sc(e).charEngineState, sc(e).openSidePanels]).toEqual(["partial", ["char"]]),
  ],
  [
    "native-char-profiles-full",
    undefined,
    (e) => expect([sc(e).charEngineState, sc(e).charCanvasSignal]).toEqual(["partial", 1]),
  ],
  [
    "native-cmm-matrix",
    undefined,
    (e) => expect([sc(e).cmmOpen, sc(e).cmmInitialView]).toEqual([true, "matrix"]),
  ],
  [
    "native-cmm-perceptions",
    undefined,
    (e) => expect([sc(e).cmmOpen, sc(e).cmmInitialView]).toEqual([true, "focus"]),
  ],
  [
    "native-cmm-tree",
    undefined,
    (e) => expect([sc(e).cmmOpen, sc(e).cmmInitialView]).toEqual([true, "tree"]),
  ],
  ["native-autosave-set", "5", (e) => expect(e.ops.setAutosave).toHaveBeenCalledWith("5")],
  ["native-backup-set", "30", (e) => expect(e.ops.setBackupSpacing).toHaveBeenCalledWith("30")],
  ["native-set-language", "en-US", () => {}],
  [
    "native-open-reports",
    "reader-debt",
    (e) => expect([sc(e).reportsOpen, sc(e).reportsView]).toEqual([true, "reader-debt"]),
  ],
  ["native-tour", undefined, () => {}],
];

let calls: [string, Record<string, unknown> | undefined][] = [];
beforeEach(() => {
  calls = [];
  resetSettings();
});
afterEach(() => vi.restoreAllMocks());

describe("planner native events", () => {
  it("answers exactly the 80 planner events, each once", () => {
    expect(PLANNER_NATIVE_EVENTS.length).toBe(80);
    expect(new Set(PLANNER_NATIVE_EVENTS).size).toBe(80);
    expect(new Set(CASES.map((c) => c[0]))).toEqual(new Set(PLANNER_NATIVE_EVENTS));
    expect(Object.keys(setup().handlers).sort()).toEqual([...PLANNER_NATIVE_EVENTS].sort());
  });

  it.each(CASES.filter((c) => c[0] !== "native-tour" && c[0] !== "native-set-language"))(
    "%s reaches its action",
    async (name, detail, check) => {
      const env = setup();
      const before = env.get();
      const target = new EventTarget() as unknown as Window;
      const stop = listenNativeMenu(target, env.handlers);
      target.dispatchEvent(new CustomEvent(name, detail === undefined ? {} : { detail }));
      stop();
      await Promise.resolve();
      check(env, before);
    },
  );

  it("stops listening when removed", () => {
    const env = setup();
    const target = new EventTarget() as unknown as Window;
    listenNativeMenu(target, env.handlers)();
    target.dispatchEvent(new CustomEvent("native-view-wc"));
    expect(env.get().screen.wordCountOpen).toBe(false);
  });

  it("sets the spelling language from the menu; anything but en-US is en-GB", async () => {
    const { getSettings } = await import("@/project/settingsStore");
    const env = setup();
    env.handlers["native-set-language"]("en-US");
    expect(getSettings().general.spellLang).toBe("en-US");
    env.handlers["native-set-language"]("fr");
    expect(getSettings().general.spellLang).toBe("en-GB");
  });

  it("starts the tour on the example story after saving a dirty file", async () => {
    const env = setup({}, { isDirty: vi.fn(() => true) });
    vi.mocked(env.ops.isDirty).mockReturnValueOnce(true).mockReturnValue(false);
    await env.handlers["native-tour"]();
    await new Promise((r) => setTimeout(r, 0));
    expect(env.ops.save).toHaveBeenCalledOnce();
    expect(env.ops.loadDemoStory).toHaveBeenCalledWith("The Glass Key");
    expect(env.get().screen.dialogs.guidedTour).toBe(true);
    expect(env.get().screen.waveformExpanded).toBe(true);
  });

  it("asks for Save As before a tour over an unsaved project with content, and stops when cancelled", async () => {
    const env = setup({}, { hasFile: vi.fn(() => false), saveAs: vi.fn(async () => false) });
    env.store.update((m) => ({
      ...m,
      planner: { ...m.planner!, board: { ...m.planner!.board, slotTitles: ["Opening"] } },
    }));
    await (env.handlers["native-tour"] as () => void)();
    await new Promise((r) => setTimeout(r, 0));
    expect(env.ops.saveAs).toHaveBeenCalledOnce();
    expect(env.get().screen.dialogs.guidedTour).toBe(false);
  });
});

describe("action rules", () => {
  it("puts an action behind the unsaved-changes dialog and runs it when let through", () => {
    const env = setup({}, { isDirty: vi.fn(() => true) });
    env.handlers["native-file-open"]();
    expect(env.ops.openProjectFile).not.toHaveBeenCalled();
    expect(env.get().screen.dialogs.unsaved).toBe(true);
    vi.mocked(env.ops.isDirty).mockReturnValue(false);
    env.actions.runPendingAction();
    expect(env.ops.openProjectFile).toHaveBeenCalledOnce();
    expect(env.get().screen.dialogs.unsaved).toBe(false);
  });

  it("runs one Word import at a time", async () => {
    let finish = () => {};
    const env = setup({}, { importWord: vi.fn(() => new Promise<void>((r) => (finish = r))) });
    env.handlers["native-file-import-word"]();
    await Promise.resolve();
    env.handlers["native-file-import-word"]();
    expect(env.ops.importWord).toHaveBeenCalledOnce();
    finish();
    await new Promise((r) => setTimeout(r, 0));
    expect(env.get().screen.wordImportBusy).toBe(false);
  });

  it("saves an example story through Save As", () => {
    const env = setup({ isDemo: true });
    env.handlers["native-file-save"]();
    expect(env.ops.saveAs).toHaveBeenCalledOnce();
    expect(env.ops.save).not.toHaveBeenCalled();
  });

  it("ignores a demo title no story has, and Add Track in the Chapters view", () => {
    const env = setup({ chapterView: true }, { demoTitles: [] });
    const n = env.get().planner!.board.slots.length;
    env.handlers["native-demo-hamlet"]();
    env.handlers["native-add-track"]();
    expect(env.ops.loadDemoStory).not.toHaveBeenCalled();
    expect(env.get().planner!.board.slots.length).toBe(n);
  });

  it("starts a blank project when no New Project dialog is mounted", () => {
    const env = setup({ noProjectOpen: true }, { hasNewProjectDialog: false });
    env.store.update((m) => ({ ...m, planner: null }));
    env.handlers["native-file-new"]();
    const p = env.get().planner!;
    expect(env.get().screen.noProjectOpen).toBe(false);
    expect(p.board.chapterTitles.slice(0, 4)).toEqual(["Track 1", null, null, "Orphan Scenes"]);
    expect(p.board.slots.map((c) => c?.id ?? null).slice(0, 4)).toEqual([null, null, null, -1]);
    expect(p.view.collapsedChapters).toContain(3);
  });

  it.each([
    ["full", "native-view-height-up", "full"],
    ["mini", "native-view-height-up", "full"],
    ["compact", "native-view-height-up", "mini"],
    ["mini", "native-view-height-down", "compact"],
    ["full", "native-view-height-down", "mini"],
    ["compact", "native-view-cycle-height", "full"],
  ] as const)("height %s with %s gives %s and drops track overrides", (from, ev, to) => {
    const env = setup({ cardHeight: from });
    env.store.update((m) => ({
      ...m,
      planner: { ...m.planner!, board: { ...m.planner!.board, trackHeights: { "0": "compact" } } },
    }));
    env.handlers[ev]();
    expect(env.get().screen.cardHeight).toBe(to);
    expect(env.get().planner!.board.trackHeights).toEqual({});
  });

  it("with two side panels open, a third closes the oldest", () => {
    const env = setup();
    env.handlers["native-view-sq"]();
    env.handlers["native-view-kn"]();
    env.handlers["native-view-pp"]();
    const s = env.get().screen;
    expect(s.openSidePanels).toEqual(["kn", "pp"]);
    expect([s.sqPanelOpen, s.knPanelOpen, s.ppPanelOpen]).toEqual([false, true, true]);
  });

  it("Perceptions twice opens then closes; Character Map over the matrix switches without closing", () => {
    const env = setup();
    env.handlers["native-cmm-perceptions"]();
    env.handlers["native-cmm-perceptions"]();
    expect(env.get().screen.cmmOpen).toBe(false);
    env.handlers["native-cmm-matrix"]();
    env.handlers["native-cmm-tree"]();
    expect([env.get().screen.cmmOpen, env.get().screen.cmmInitialView]).toEqual([true, "tree"]);
    expect(env.get().screen.openSidePanels).toEqual(["cmm"]);
  });

  it("Settings: Comma closes any tab; Edit Shortcuts toggles only its own tab", () => {
    const env = setup({ settingsTab: "shortcuts" });
    env.handlers["native-open-settings"]();
    expect(env.get().screen.settingsTab).toBe(null);
    env.handlers["native-open-settings"]();
    env.handlers["native-edit-shortcuts"]();
    expect(env.get().screen.settingsTab).toBe("shortcuts");
    env.handlers["native-edit-shortcuts"]();
    expect(env.get().screen.settingsTab).toBe(null);
  });

  it("pushes the autosave and backup groups back after every event, changed or not", () => {
    const restore = setBridgeBackend(async (name, args) => void calls.push([name, args]));
    window.__TALEWRIGHT__ = { invoke: async () => null };
    try {
      updateSettings((s) => ({
        ...s,
        autosave: { enabled: true, intervalMin: 10, backupSpacingMin: 20 },
      }));
      const env = setup();
      env.handlers["native-autosave-set"]("10");
      env.handlers["native-backup-set"]("20");
      expect(calls).toEqual([
        ["set_autosave_menu", { active: "autosave-10" }],
        ["set_backup_menu", { active: "backup-20" }],
      ]);
    } finally {
      restore();
      delete window.__TALEWRIGHT__;
    }
  });
});

describe("the end of the guided tour", () => {
  it("resets the screen and closes an example story, asking first when it was edited", () => {
    const edited = setup(
      { isDemo: true, glanceView: true },
      { isDirty: vi.fn(() => true), closeProject: undefined },
    );
    edited.actions.endTour();
    expect(dlg(edited)).toMatchObject({ guidedTour: false, unsaved: true });
    expect(sc(edited).glanceView).toBe(false);
    expect(edited.get().planner).not.toBeNull();
    edited.actions.runPendingAction();
    expect(sc(edited).noProjectOpen).toBe(true);

    const own = setup({ isDemo: false });
    own.actions.endTour();
    expect(own.ops.closeProject).not.toHaveBeenCalled();
    const demo = setup({ isDemo: true });
    demo.actions.endTour();
    expect(demo.ops.closeProject).toHaveBeenCalledOnce();
  });
});
