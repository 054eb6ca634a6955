// The two ways the system talks to the page about files and the window: files handed over
// (at start and while running) and the main window's close request.
import { bridgeInvoke } from "../bridge/bridgeBackend";
import { handedOverPath } from "./fileNames";

const firstUrl = (value: unknown): string | null => {
  const v = Array.isArray(value) ? value[0] : value;
  return typeof v === "string" && v ? v : null;
};

/**
 * Hands the first file of each hand-over to `open`; with `askStartFile` also the file the program
 * was started with. Returns the function that stops listening.
 */
export function listenForHandedOverFiles(
  open: (path: string) => void,
  askStartFile = true,
): () => void {
  let live = true;
  const take = (value: unknown) => {
    const url = firstUrl(value);
    const path = url ? handedOverPath(url) : null;
    if (live && path) open(path);
  };
  const onEvent = (e: Event) => take((e as CustomEvent).detail);
  window.addEventListener("deep-link-open", onEvent);
  if (askStartFile)
    bridgeInvoke("plugin:deep-link|get_current", {})
      .then(take)
      .catch(() => undefined);
  return () => {
    live = false;
    window.removeEventListener("deep-link-open", onEvent);
  };
}

/** Intercepts every close request of the main window; returns the function that stops it. */
export function interceptWindowClose(onRequest: () => void): () => void {
  const onEvent = () => onRequest();
  window.addEventListener("close-requested", onEvent);
  bridgeInvoke("plugin:window|intercept_close", { enabled: true }).catch((err) =>
    console.error("Close guard:", err),
  );
  return () => {
    window.removeEventListener("close-requested", onEvent);
    bridgeInvoke("plugin:window|intercept_close", { enabled: false }).catch(() => undefined);
  };
}
