// A persistence controller over the in-memory shell, with a stand-in page that holds one
// numbered project text.
import { setBridgeBackend } from "../../bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "../../bridge/memoryBackend";
import type { ProjectFile } from "../../projectFile";
import { resetSettings } from "../../settingsStore";
import { createPersistence, type Persistence, type PersistenceOptions } from "../persistence";
import type { NewProjectSpec, PersistenceHost } from "../persistenceHost";

export interface FakePage {
  version: number;
  installed: { path: string | null; name: string | null; notes: unknown }[];
  newProjects: NewProjectSpec[];
  closed: number;
  alerts: string[];
}

export const projectText = (note: string) =>
  JSON.stringify({
    version: 1,
    planners: [{ id: "b1", name: "Story", slotIds: [-1], notes: [note] }],
  });

export interface Fixture {
  shell: MemoryShell;
  page: FakePage;
  p: Persistence;
  /** Texts written by save_file_atomic, in order, by path. */
  writes: { path: string; content: string }[];
  backups: Record<string, unknown>[];
  /** Holds each save_file_atomic until released; null writes at once. */
  holdWrites: boolean;
  release(): void;
  restore(): void;
}

/** The stand-in page's project file for its current version. */
const numberedFile = (version: number) =>
  ({
    version: 1,
    savedAt: "",
    planners: [{ id: "b1", name: "Story", slotIds: [-1], notes: [`v${version}`] }],
    activeId: "b1",
  }) as unknown as ProjectFile;

/**
 * A save never gives the page a turn unless the test asks (`sliceMs`), so a test's settled
 * promises reach the same step however busy the machine is.
 */
export function createFixture(
  opts: PersistenceOptions = {},
  fileOf: (version: number) => ProjectFile = numberedFile,
): Fixture {
  const shell = createMemoryShell();
  shell.dirs.add("/docs");
  const page: FakePage = { version: 1, installed: [], newProjects: [], closed: 0, alerts: [] };
  const writes: Fixture["writes"] = [];
  const backups: Record<string, unknown>[] = [];
  const held: (() => void)[] = [];
  const fx = {} as Fixture;
  // A text in parts is gathered as the shell gathers it and written with its last part.
  const parts = new Map<string, string>();
  shell.commands.save_file_atomic = (a) => {
    const path = String(a.path);
    if (typeof a.part === "number") {
      const soFar = a.part === 0 ? "" : parts.get(path);
      if (soFar === undefined) throw `part ${a.part} arrived out of turn`;
      parts.set(path, soFar + String(a.content));
      if (!a.last) return null;
      a = { path, content: parts.get(path) };
      parts.delete(path);
    }
    const content = String(a.content);
    const write = () => {
      writes.push({ path, content });
      shell.files.set(path, content);
      return null;
    };
    if (!fx.holdWrites) return write();
    return new Promise((resolve) => held.push(() => resolve(write())));
  };
  shell.commands.rotate_tlwp_backup = (a) => {
    backups.push(a);
    return true;
  };
  for (const c of [
    "project_lock_refresh",
    "project_lock_release",
    "set_autosave_menu",
    "set_backup_menu",
  ])
    shell.commands[c] = () => null;
  shell.commands.project_lock_acquire = () => ({ held_by_other: false, holder_pid: 0 });
  shell.commands.list_backups = () => [];
  shell.commands.backups_summary = () => [];
  shell.commands.delete_project_backups = () => 1;
  shell.commands["plugin:window|intercept_close"] = () => null;
  shell.commands["plugin:window|destroy"] = () => null;
  shell.commands["plugin:deep-link|get_current"] = () => null;
  const restoreBackend = setBridgeBackend(shell.invoke);
  resetSettings();

  const host: PersistenceHost = {
    buildProjectFile: () => fileOf(page.version),
    firstBoardName: () => "Story",
    installProject: async (project, source) => {
      page.installed.push({
        path: source.path,
        name: source.fileName,
        notes: project.boards[0]?.notes,
      });
    },
    closeProject: () => {
      page.closed++;
    },
    installNewProject: async (spec) => {
      page.newProjects.push(spec);
    },
    alert: (m) => page.alerts.push(m),
  };
  const p = createPersistence(host, { sliceMs: Infinity, ...opts });
  Object.assign(fx, {
    shell,
    page,
    p,
    writes,
    backups,
    holdWrites: false,
    release: () => held.splice(0).forEach((f) => f()),
    restore: () => {
      p.dispose();
      restoreBackend();
    },
  });
  return fx;
}

/** Lets queued promise chains of the controller run. */
export const settle = async (rounds = 20) => {
  for (let i = 0; i < rounds; i++) await Promise.resolve();
};
