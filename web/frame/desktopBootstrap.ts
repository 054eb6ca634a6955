import { serveFromCatalogue } from "@/cards/catalogue/serveFromCatalogue";
import { APP_KEY, SERVICE_BASE } from "./buildSettings";
import { outsideLinkTarget } from "./outsideLinks";
import { loadProgramFaces } from "./programFaces";
import { createServiceFetch } from "./serviceFetch";
import { openExternal, startWindowDrag } from "./shell";
import { installTextEditKeys } from "./textEditKeys";

type BootWindow = Window & { __desktopInitialised?: boolean; __serviceFetchInstalled?: boolean };

const ignore = () => {};

/**
 * Once per document: no browser context menu, undo and redo of typing, dragging from the drag
 * strip, outside links to the system, the request layer as the page's fetch, and the face of the
 * program's own emoji loading. All of it is installed whether or not a service is configured;
 * only the request layer's service leg needs one.
 */
export function installDesktopBootstrap(win: BootWindow = window as BootWindow): void {
  if (win.__desktopInitialised) return;
  win.__desktopInitialised = true;
  const doc = win.document;
  loadProgramFaces(doc);

  doc.addEventListener("contextmenu", (e) => e.preventDefault());
  installTextEditKeys(doc);

  doc.addEventListener(
    "mousedown",
    (e) => {
      if (e.button !== 0) return;
      const target = e.target as Element | null;
      if (target?.closest?.("#native-drag-region")) startWindowDrag().catch(ignore);
    },
    true,
  );

  doc.addEventListener("click", (e) => {
    if (e.defaultPrevented) return;
    const anchor = (e.target as Element | null)?.closest?.("a[href]");
    if (!anchor) return;
    const target = outsideLinkTarget(anchor.getAttribute("href") ?? "", win.location.href);
    if (!target) return;
    e.preventDefault();
    openExternal(target).catch(ignore);
  });

  if (!win.__serviceFetchInstalled) {
    const nativeFetch = win.fetch.bind(win);
    win.__serviceFetchInstalled = true;
    win.fetch = createServiceFetch({
      nativeFetch,
      serveFromCatalogue,
      serviceBase: SERVICE_BASE,
      appKey: APP_KEY,
    });
  }
}
