"use client";
// "/guide": the library bar titled "How-to Guide" over the guides. In the guide window the bar
// stands alone (no way back to a planner that lives in another window) and carries "Keep on top".
import { useEffect, useState } from "react";
import { currentWindowLabel } from "@/frame/shell";
import { LibraryTopBar } from "@/guides/library/frame/LibraryTopBar";
import { GUIDE_SECTIONS } from "./content/guideSections";
import { GuideViewer } from "./GuideViewer";
import { KeepOnTopToggle } from "./KeepOnTopToggle";
import { useKeepOnTop } from "./keepOnTop";
import { useGuideFragment } from "./useGuideFragment";
import "./guide.css";

export function GuidePage() {
  const [inGuideWindow, setInGuideWindow] = useState(false);
  useEffect(() => setInGuideWindow(currentWindowLabel() === "guide"), []);
  const keepOnTop = useKeepOnTop(inGuideWindow);
  const { guide, choose } = useGuideFragment(GUIDE_SECTIONS);
  return (
    <main className="route-shell" data-route="/guide">
      <LibraryTopBar
        title="How-to Guide"
        hideNav
        standalone={inGuideWindow}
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
