// The example stories load on demand, the first time one is opened; the page's start bundle
// holds only the welcome screen's cards and the titles.
import { setExampleBoardLookup } from "@/project/workingCopy/exampleBoards";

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
