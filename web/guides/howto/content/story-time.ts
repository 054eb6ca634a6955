import type { Guide } from "../model/guideTypes";

export const storyTimeGuide: Guide = {
  id: "story-time",
  title: "Keep story time straight",
  summary:
    "Put a date on each scene, then check the days add up: what happens when, how long the gaps run, and whether you are telling it in order.",
  example: "Uses the Story Example **The Glass Key (Novel)**.",
  steps: [
    { id: "s01", text: "" },
    { id: "s02", text: "" },
    { id: "s03", text: "" },
    { id: "s04", text: "" },
    { id: "s05", text: "" },
    { id: "s06", text: "" },
    { id: "s07", text: "" },
    { id: "s08", text: "" },
    { id: "s09", text: "" },
  ],
};
