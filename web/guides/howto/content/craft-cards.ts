import type { Guide } from "../model/guideTypes";

export const craftCardsGuide: Guide = {
  id: "craft-cards",
  title: "Using the craft cards on your scenes",
  summary:
    "Find the technique a scene needs, from a problem or by browsing, and put it on the board where it shapes the pacing.",
  example: "Works on any project. The pictures use a saved copy of **Hamlet (Play)**.",
  icons: { "Beat Writer": "theatre.png" },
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
    { id: "s11", text: "" },
    { id: "s12", text: "" },
    { id: "s13", text: "" },
    { id: "s14", text: "" },
    { id: "s15", text: "" },
  ],
};
