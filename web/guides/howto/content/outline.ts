import type { Guide } from "../model/guideTypes";

export const outlineGuide: Guide = {
  id: "outline",
  title: "Blank page to structured outline",
  summary:
    "Build a full outline from nothing: a story structure, scenes, story time and techniques.",
  example: "Starts from a new, blank project.",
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
  ],
};
