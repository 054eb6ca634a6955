import type { Guide } from "../model/guideTypes";

export const draftsTakesGuide: Guide = {
  id: "drafts-takes",
  title: "Drafts, takes and auditioning scenes",
  summary:
    "Keep every pass at a scene, try it other ways beside the draft, and read any two versions side by side before you choose.",
  example: "Works on any project of your own. The pictures use a saved copy of **Hamlet (Play)**.",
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
  ],
};
