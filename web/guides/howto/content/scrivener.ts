import type { Guide } from "../model/guideTypes";

export const scrivenerGuide: Guide = {
  id: "scrivener",
  title: "Import and organise from Scrivener",
  summary: "Bring a Scrivener project in with its chapters, scenes and text, then tag the cast.",
  example:
    "Works with your own Scrivener project. The pictures use a Scrivener copy of The Wonderful Wizard of Oz.",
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
    { id: "s10", text: "", noPicture: true },
    { id: "s11", text: "" },
  ],
};
