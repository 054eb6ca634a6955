// Page-level tests mount the whole planner in jsdom; on a busy machine a render or a lazily
// loaded view can take seconds, so waits allow for that rather than fail on load.
import { configure } from "@testing-library/react";

configure({ asyncUtilTimeout: 5000 });
