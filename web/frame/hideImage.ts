import type { SyntheticEvent } from "react";

/** A missing picture leaves its box empty instead of showing a broken-image mark. */
export function hideImage(e: SyntheticEvent<HTMLImageElement>) {
  e.currentTarget.style.visibility = "hidden";
}
