import type { Guide } from "../model/guideTypes";

export const mysteryGuide: Guide = {
  id: "mystery",
  title: "Track a mystery",
  summary:
    "Follow the clues, what the reader believes, and the questions the story owes an answer.",
  example:
    "Uses the Story Example **The Glass Key (Novel)**. Open it from File ▸ **Story Examples**.",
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
    { id: "s10", text: "" },
  ],
};
