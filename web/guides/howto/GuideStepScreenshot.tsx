"use client";
// A step's picture: hidden until it has loaded, and gone (no gap, no broken image) when missing.
import { useState } from "react";
import type { GuideStep } from "./model/guideTypes";

export function GuideStepScreenshot({ guideId, step }: { guideId: string; step: GuideStep }) {
  const [state, setState] = useState<"loading" | "shown" | "failed">("loading");
  if (state === "failed") return null;
  return (
    <img
      className="guide-shot"
      data-guide-shot={state}
      src={`/guide/${guideId}/${step.id}.webp`}
      alt=""
      // A picture already in the cache may finish before React listens.
      ref={(img) => {
        if (img?.complete && state === "loading")
          setState(img.naturalWidth > 0 ? "shown" : "failed");
      }}
      onLoad={() => setState("shown")}
      onError={() => setState("failed")}
      style={{ display: state === "shown" ? undefined : "none" }}
    />
  );
}
