import type { Guide } from "../model/guideTypes";

export const tvSeasonGuide: Guide = {
  id: "tv-season",
  title: "Plan a TV season on one board",
  summary: "Keep every episode on one board as its own track, and switch between saved views.",
  example:
    "Uses the Story Example **The Adventures of Sherlock Holmes (Season)**. Open it from File ▸ **Story Examples**.",
  steps: [
    { id: "s01", text: "" },
    { id: "s02", text: "" },
    { id: "s03", text: "" },
    { id: "s04", text: "" },
    { id: "s05", text: "" },
    { id: "s06", text: "" },
    { id: "s07", text: "" },
    { id: "s08", text: "" },
  ],
};
