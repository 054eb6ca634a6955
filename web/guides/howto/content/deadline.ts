import type { Guide } from "../model/guideTypes";

export const deadlineGuide: Guide = {
  id: "deadline",
  title: "Draft to deadline",
  summary:
    "Set a target and a deadline, write in sprints, and see whether you will finish on time.",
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
    { id: "s10", text: "", noPicture: true },
  ],
};
