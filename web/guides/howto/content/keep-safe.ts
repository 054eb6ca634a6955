import type { Guide } from "../model/guideTypes";

export const keepSafeGuide: Guide = {
  id: "keep-safe",
  title: "Keep your work safe",
  summary:
    "Autosave, automatic backups, and how to get back an earlier version of a project or of the board.",
  example:
    "Works on any project saved to a file. The pictures use a saved copy of **Hamlet (Play)**.",
  steps: [
    { id: "s01", text: "" },
    { id: "s02", text: "" },
    { id: "s03", text: "", noPicture: true },
    { id: "s04", text: "" },
    { id: "s05", text: "" },
    { id: "s06", text: "" },
    { id: "s07", text: "" },
    { id: "s08", text: "" },
    { id: "s09", text: "", noPicture: true },
  ],
};
