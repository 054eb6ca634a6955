"use client";
// The guide the address fragment names. Choosing one replaces the fragment (no history entry),
// tells the page so it re-reads it, and goes back to the top; any link on the page to
// "/guide#<id>" is taken the same way.
import { useCallback, useEffect, useState } from "react";
import { guideForFragment } from "./model/guideNavigation";
import type { Guide, GuideSection } from "./model/guideTypes";

const isGuidePath = (p: string) => p === "/guide" || p === "/guide/" || p === "/guide.html";

export function useGuideFragment(sections: readonly GuideSection[]) {
  // Null until the address has been read, so the first guide never flashes past.
  const [fragment, setFragment] = useState<string | null>(null);

  const choose = useCallback((id: string) => {
    history.replaceState(history.state, "", `#${id}`);
    window.dispatchEvent(new HashChangeEvent("hashchange"));
    window.scrollTo(0, 0);
  }, []);

  useEffect(() => {
    const read = () => setFragment(location.hash);
    const onClick = (e: MouseEvent) => {
      if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.ctrlKey || e.shiftKey) return;
      const link = (e.target as Element | null)?.closest?.("a[href]");
      if (!(link instanceof HTMLAnchorElement) || !link.hash) return;
      const url = new URL(link.href, location.href);
      if (url.origin !== location.origin || !isGuidePath(url.pathname)) return;
      e.preventDefault();
      choose(url.hash.slice(1));
    };
    read();
    window.addEventListener("hashchange", read);
    window.addEventListener("popstate", read);
    document.addEventListener("click", onClick, true);
    return () => {
      window.removeEventListener("hashchange", read);
      window.removeEventListener("popstate", read);
      document.removeEventListener("click", onClick, true);
    };
  }, [choose]);

  const guide: Guide | null = fragment === null ? null : guideForFragment(sections, fragment);
  return { guide, choose };
}
