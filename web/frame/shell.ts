// The frame's few calls into the desktop shell. Every one is allowed to fail: outside the
// shell, or when the window lacks the grant, the caller carries on without it.
import { bridgeInvoke } from "@/project/bridge/bridgeBackend";

export const invokeShell = bridgeInvoke;

/** Label of the window this document runs in ("main", "guide", "dashboard"). */
export function currentWindowLabel(): string {
  if (typeof window === "undefined") return "main";
  const host = window.__TALEWRIGHT__ as { windowLabel?: unknown } | undefined;
  return typeof host?.windowLabel === "string" && host.windowLabel ? host.windowLabel : "main";
}

/** Hands a URL to the system (browser, mail client). */
export function openExternal(url: string): Promise<unknown> {
  return invokeShell("plugin:opener|open_url", { url });
}

export function startWindowDrag(): Promise<unknown> {
  return invokeShell("plugin:window|start_dragging", { label: currentWindowLabel() });
}

/** Native window appearance: "dark", "light", or null to follow the system. */
export function setWindowTheme(theme: "dark" | "light" | null): Promise<unknown> {
  return invokeShell("plugin:window|set_theme", { label: currentWindowLabel(), theme });
}

/** Asks the window to close; the planner's close guard still applies. */
export function closeCurrentWindow(): Promise<unknown> {
  return invokeShell("plugin:window|close", { label: currentWindowLabel() });
}
