// The shell commands behind the shortcut editor.
import { bridgeInvoke } from "@/project/bridge/bridgeBackend";

export interface ShortcutService {
  load(): Promise<unknown>;
  save(config: Readonly<Record<string, unknown>>): Promise<unknown>;
  /** Resolves the defaults now in force. */
  reset(): Promise<unknown>;
  /** Takes the menu's accelerators off while a row records, so its keys reach the page. */
  suspend(suspended: boolean): Promise<unknown>;
}

export const nativeShortcutService: ShortcutService = {
  load: () => bridgeInvoke("get_shortcuts", {}),
  save: (config) => bridgeInvoke("save_shortcuts", { config }),
  reset: () => bridgeInvoke("reset_shortcuts", {}),
  suspend: (suspended) => bridgeInvoke("suspend_shortcuts", { suspended }),
};
