"use client";
import { usePathname } from "next/navigation";
import { useEffect, useState } from "react";
import { APP_VERSION } from "./appInfo";
import { hideImage } from "./hideImage";
import { Z } from "./layers";
import { markFirstPaint } from "./firstPaint";
import { currentWindowLabel } from "./shell";
import { documentFirstPaint, splashDelays } from "./splashTiming";

/**
 * Logo, name and version over the window for two seconds from its first paint; never in the
 * guide window.
 */
export function LaunchSplash() {
  // The guide window's page is known before any script runs, so its shell never carries the splash.
  const inGuide = usePathname()?.startsWith("/guide") ?? false;
  const [phase, setPhase] = useState<"shown" | "fading" | "gone">("shown");

  useEffect(() => {
    if (currentWindowLabel() === "guide") {
      setPhase("gone");
      return;
    }
    const delays = splashDelays(performance.now(), documentFirstPaint());
    const fade = setTimeout(() => {
      setPhase("fading");
      // The page below takes clicks from here on.
      markFirstPaint("uncovered");
    }, delays.fade);
    const remove = setTimeout(() => setPhase("gone"), delays.remove);
    return () => {
      clearTimeout(fade);
      clearTimeout(remove);
    };
  }, []);

  if (phase === "gone" || inGuide) return null;
  return (
    <div
      className="launch-splash"
      data-launch-splash={phase}
      style={{
        zIndex: Z.splash,
        opacity: phase === "fading" ? 0 : 1,
        pointerEvents: phase === "fading" ? "none" : "auto",
      }}
    >
      <div className="launch-splash-logo">
        {/* eslint-disable-next-line @next/next/no-img-element */}
        <img src="/talewright-logo.png" alt="" width={140} height={140} onError={hideImage} />
      </div>
      <div className="launch-splash-name">Talewright</div>
      <div className="launch-splash-version">v{APP_VERSION}</div>
    </div>
  );
}
