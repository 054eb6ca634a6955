import type { Guide } from "../model/guideTypes";

export const editorGuide: Guide = {
  id: "editor",
  title: "Send to your editor and back",
  summary: "Send a Word copy to your editor, then bring their tracked changes back scene by scene.",
  example: "Uses your own Novel project, or a saved copy of **The Wizard of Oz (Novel)**.",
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
