// Page-level tests mount the whole planner in jsdom; on a busy machine a render or a lazily
// loaded view can take seconds, so waits allow for that rather than fail on load.
import { configure } from "@testing-library/react";
import { beforeEach } from "vitest";
import { preloadLazyParts } from "@/frame/lazyPart";

configure({ asyncUtilTimeout: 5000 });

// Parts of pages that load when first shown are loaded before each test, so a test that
// drives a whole page sees them at once, as a writer does once they have arrived.
beforeEach(() => preloadLazyParts());
