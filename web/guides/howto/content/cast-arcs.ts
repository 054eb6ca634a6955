import type { Guide } from "../model/guideTypes";

export const castArcsGuide: Guide = {
  id: "cast-arcs",
  title: "Plan your cast's arcs",
  summary:
    "Give each character wants, needs, fears and lies, find the gaps, and chart how relationships change.",
  example: "Uses the Story Example **Hamlet (Play)**. Open it from File ▸ **Story Examples**.",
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
