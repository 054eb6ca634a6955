import type { Guide } from "../model/guideTypes";

export const pantsersGuide: Guide = {
  id: "pantsers",
  title: "Setup for pantsers",
  summary:
    "Write the prose first, then build the story's structure out of the words you have written.",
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
    { id: "s13", text: "" },
    { id: "s14", text: "" },
  ],
};
