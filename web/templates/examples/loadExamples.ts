// The example stories load on demand, the first time one is opened or the welcome screen's
// cards are shown; the page's start bundle holds only the cards and the titles.
import { setExampleBoardLookup } from "@/project/workingCopy/exampleBoards";
import { exampleCounts, STORY_EXAMPLE_CARDS } from "./exampleCards";
import type { DemoStory, StoryExampleCard } from "./demoTypes";

type Registry = typeof import("./demoStories");

let loading: Promise<Registry> | null = null;

/** The registry, loaded once; from then on "demo-" boards read their texts back from it. */
export function loadDemoStories(): Promise<Registry> {
  loading ??= import("./demoStories").then((m) => {
    setExampleBoardLookup(m.exampleBoardById);
    return m;
  });
  loading.catch(() => (loading = null));
  return loading;
}

/** The cards joined to their stories by title, with their counts; a card without a story is left out. */
export function welcomeExampleCards(
  stories: readonly DemoStory[],
): (StoryExampleCard & { counts: string[] })[] {
  return STORY_EXAMPLE_CARDS.flatMap((c) => {
    const story = stories.find((s) => s.title === c.title);
    return story ? [{ ...c, counts: exampleCounts(story) }] : [];
  });
}
