import type { Guide } from "../model/guideTypes";

export const collaborateGuide: Guide = {
  id: "collaborate",
  title: "Collaborate with someone else",
  summary:
    "Send a copy someone else can work on, then bring their changes back, choosing what to take.",
  example: "Uses your own project, or a saved copy of a Story Example.",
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
