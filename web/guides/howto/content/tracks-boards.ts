import type { Guide } from "../model/guideTypes";

export const tracksBoardsGuide: Guide = {
  id: "tracks-boards",
  title: "Tracks or boards: running more than one storyline",
  summary:
    "When a second storyline belongs on its own board, and when it belongs as a track beside the first.",
  example: "Uses a saved copy of **Hamlet (Play)**.",
  steps: [
    { id: "s01", text: "", noPicture: true },
    { id: "s02", text: "" },
    { id: "s03", text: "" },
    { id: "s04", text: "" },
    { id: "s05", text: "" },
    { id: "s06", text: "" },
    { id: "s07", text: "" },
    { id: "s08", text: "", noPicture: true },
  ],
};
