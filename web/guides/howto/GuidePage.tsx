"use client";
// "/guide": the library bar titled "How-to Guide" over the guides. In the guide window the bar
// stands alone (no way back to a planner that lives in another window) and carries "Keep on top".
import { useLayoutEffect, useState } from "react";
import { currentWindowLabel } from "@/frame/shell";
import { LibraryTopBar } from "@/guides/library/frame/LibraryTopBar";
import { GUIDE_SECTIONS } from "./content/guideSections";
import { GuideViewer } from "./GuideViewer";
import { KeepOnTopToggle } from "./KeepOnTopToggle";
import { useKeepOnTop } from "./keepOnTop";
import { useGuideFragment } from "./useGuideFragment";
import "./guide.css";

export function GuidePage() {
  // Unknown in the exported page: its bar carries neither links nor toggle until the window is
  // known, so the guide window never shows a way back it does not have.
  const [inGuideWindow, setInGuideWindow] = useState<boolean | null>(null);
  useLayoutEffect(() => setInGuideWindow(currentWindowLabel() === "guide"), []);
  const keepOnTop = useKeepOnTop(inGuideWindow === true);
  const { guide, choose } = useGuideFragment(GUIDE_SECTIONS);
  return (
    <main className="route-shell" data-route="/guide">
      <LibraryTopBar
        title="How-to Guide"
        hideNav
        standalone={inGuideWindow !== false}
        trailing={
          inGuideWindow ? (
            <KeepOnTopToggle on={keepOnTop.on} onToggle={keepOnTop.toggle} />
          ) : undefined
        }
      />
      {guide && <GuideViewer sections={GUIDE_SECTIONS} guide={guide} onChoose={choose} />}
    </main>
  );
}
