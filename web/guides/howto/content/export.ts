import type { Guide } from "../model/guideTypes";

export const exportGuide: Guide = {
  id: "export",
  title: "Draft to export",
  summary:
    "Check the manuscript, fill the gaps, add front and back matter, and export a finished file.",
  example:
    "Uses your own Novel or Non-Fiction project, or **The Wizard of Oz (Novel)**. Formatting options apply to Novel and Non-Fiction projects.",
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
