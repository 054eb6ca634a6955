import type { Guide } from "../model/guideTypes";

export const saggingMiddleGuide: Guide = {
  id: "sagging-middle",
  title: "Fix a sagging middle",
  summary: "Find where the story runs static, get a prescription, and add the scenes that lift it.",
  example:
    "Uses the Story Example **Hamlet (Play)**. Use File ▸ **Save As…** first if you want to keep your changes.",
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
