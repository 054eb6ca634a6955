"use client";
import { useRouter } from "next/navigation";
import { useEffect } from "react";
import { openGuideWindow } from "@/project/bridge/desktopBridge";
import { installDesktopBootstrap } from "./desktopBootstrap";

// Runs as soon as the page's script loads, before any component asks for data.
if (typeof window !== "undefined") installDesktopBootstrap();

/** Menu events the frame answers itself: navigation and the guide window. */
export function DesktopBootstrap() {
  const router = useRouter();
  useEffect(() => {
    const onNavigate = (e: Event) => {
      const route = (e as CustomEvent).detail;
      if (typeof route === "string" && route) router.push(route);
    };
    const onGuide = () => void openGuideWindow();
    window.addEventListener("native-navigate", onNavigate);
    window.addEventListener("native-open-guide", onGuide);
    return () => {
      window.removeEventListener("native-navigate", onNavigate);
      window.removeEventListener("native-open-guide", onGuide);
    };
  }, [router]);
  return null;
}
