import type { Guide } from "../model/guideTypes";

export const captureIdeasGuide: Guide = {
  id: "capture-ideas",
  title: "Catching ideas before they have a place",
  summary:
    "Keep notes, tasks and the lines you love somewhere safe, and tie them to the story when you know where they belong.",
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
    { id: "s10", text: "", noPicture: true },
  ],
};
