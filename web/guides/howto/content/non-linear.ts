import type { Guide } from "../model/guideTypes";

export const nonLinearGuide: Guide = {
  id: "non-linear",
  title: "Plotting non-linearly",
  summary:
    "Write scenes in any order, give each thread its own track, and settle the running order once you can see the whole shape.",
  example: "Uses the Story Example **The Glass Key (Novel)**, or your own project.",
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
    { id: "s16", text: "" },
  ],
};
