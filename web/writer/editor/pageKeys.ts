// The writer's alignment keys are also View menu accelerators. While the editor has focus the
// native menu leaves them to the page; the menu items still work from the menu.
const WRITER_KEYS = ["CmdOrCtrl+Shift+L", "CmdOrCtrl+Shift+E", "CmdOrCtrl+Shift+R"];

/** Claims (or gives back) the writer's keys; outside the desktop shell, and on failure, nothing. */
export function claimWriterKeys(on: boolean): void {
  const host = typeof window !== "undefined" ? window.__TALEWRIGHT__ : undefined;
  if (!host) return;
  try {
    host.invoke("claim_page_keys", { keys: on ? WRITER_KEYS : [] }).catch(() => undefined);
  } catch {
    // A host that throws instead of rejecting is treated the same way.
  }
}
