// An in-memory stand-in for the desktop shell: a small file system, scripted dialog answers,
// native command handlers and a window list. Tests install it with setBridgeBackend.
import type { Invoke } from "./bridgeBackend";

export interface MemoryShell {
  invoke: Invoke;
  files: Map<string, string>;
  dirs: Set<string>;
  windows: Set<string>;
  calls: { name: string; args: Record<string, unknown> }[];
  /** Answers for the next dialogs, in order; an empty queue answers null (cancelled). */
  dialogAnswers: unknown[];
  /** Native command handlers by name; a missing one rejects like an unknown command. */
  commands: Record<string, (args: Record<string, unknown>) => unknown>;
  /** Operations that reject with the given text. */
  failures: Map<string, string>;
  appDataDir: string;
}

const parentOf = (path: string) => path.slice(0, Math.max(0, path.lastIndexOf("/"))) || "/";

export function createMemoryShell(appDataDir = "/data/app"): MemoryShell {
  const shell: MemoryShell = {
    files: new Map(),
    dirs: new Set(["/"]),
    windows: new Set(["main"]),
    calls: [],
    dialogAnswers: [],
    commands: {},
    failures: new Map(),
    appDataDir,
    invoke: async (name, args = {}) => {
      shell.calls.push({ name, args });
      const fail = shell.failures.get(name);
      if (fail !== undefined) throw fail;
      return handle(name, args);
    },
  };
  const str = (v: unknown) => String(v);
  const needFile = (path: string) => {
    const v = shell.files.get(path);
    if (v === undefined) throw `No such file or directory: ${path}`;
    return v;
  };
  const needParent = (path: string) => {
    if (!shell.dirs.has(parentOf(path))) throw `No such file or directory: ${parentOf(path)}`;
  };
  const needWindow = (label: unknown) => {
    const l = label === undefined ? "main" : str(label);
    if (!shell.windows.has(l)) throw `window not found: ${l}`;
  };

  function handle(name: string, a: Record<string, unknown>): unknown {
    switch (name) {
      case "plugin:dialog|open":
      case "plugin:dialog|save":
        return shell.dialogAnswers.length ? shell.dialogAnswers.shift() : null;
      case "plugin:fs|read_text_file": {
        const text = needFile(str(a.path));
        // As the native side: a bounded read refuses a larger file with its size.
        if (typeof a.maxBytes === "number" && text.length > a.maxBytes)
          throw `too large: ${text.length}`;
        return text;
      }
      case "plugin:fs|write_text_file":
        needParent(str(a.path));
        shell.files.set(str(a.path), str(a.contents));
        return null;
      case "plugin:fs|read_file":
        return btoa(needFile(str(a.path)));
      case "plugin:fs|write_file":
        needParent(str(a.path));
        shell.files.set(str(a.path), atob(str(a.data)));
        return null;
      case "plugin:fs|exists":
        return shell.files.has(str(a.path)) || shell.dirs.has(str(a.path));
      case "plugin:fs|remove":
        if (!shell.files.delete(str(a.path))) throw `No such file or directory: ${str(a.path)}`;
        return null;
      case "plugin:fs|mkdir": {
        let p = str(a.path);
        if (!a.recursive) needParent(p);
        while (p && p !== "/") {
          shell.dirs.add(p);
          p = parentOf(p);
        }
        return null;
      }
      case "plugin:fs|stat": {
        const p = str(a.path);
        if (shell.dirs.has(p)) return { size: 0, mtimeMs: 0, isFile: false, isDirectory: true };
        return { size: needFile(p).length, mtimeMs: 1000, isFile: true, isDirectory: false };
      }
      case "plugin:fs|read_dir": {
        const p = str(a.path).replace(/\/+$/, "");
        if (!shell.dirs.has(p)) throw `No such file or directory: ${p}`;
        const names = new Map<string, boolean>();
        for (const f of shell.files.keys())
          if (parentOf(f) === p) names.set(f.slice(p.length + 1), true);
        for (const d of shell.dirs)
          if (d !== p && parentOf(d) === p) names.set(d.slice(p.length + 1), false);
        return [...names].map(([n, isFile]) => ({ name: n, isFile, isDirectory: !isFile }));
      }
      case "plugin:path|resolve_directory":
        return a.directory === "AppLocalData"
          ? shell.appDataDir
          : `/home/writer/${str(a.directory)}`;
      case "plugin:webview|create_webview_window":
        shell.windows.add(str(a.label));
        return null;
      case "plugin:window|show":
      case "plugin:window|set_focus":
      case "plugin:window|unminimize":
      case "plugin:window|set_theme":
        needWindow(a.label);
        return null;
      default: {
        const cmd = shell.commands[name];
        if (!cmd) throw `unknown command: ${name}`;
        return cmd(a);
      }
    }
  }
  return shell;
}
