// What the planner page does with the working copy when it goes away: pending and flushed
// stores are written, and the writers go idle until the next install or restore.
import type { StoryRecords } from "@/story/model/records";
import { flushProjectStores } from "./projectStores";
import { setSessionFlags } from "./session";

/** The page unmounts: flush, then the loaded flag goes off. */
export function plannerUnmounted(story: StoryRecords): void {
  flushProjectStores(story);
  setSessionFlags({ loaded: false, loading: false, overlay: false });
}

/** Flushes on page unload; returns the remover. */
export function flushOnUnload(getStory: () => StoryRecords, target: Window = window): () => void {
  const onUnload = () => flushProjectStores(getStory());
  target.addEventListener("pagehide", onUnload);
  target.addEventListener("beforeunload", onUnload);
  return () => {
    target.removeEventListener("pagehide", onUnload);
    target.removeEventListener("beforeunload", onUnload);
  };
}
