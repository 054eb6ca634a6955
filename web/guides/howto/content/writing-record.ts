import type { Guide } from "../model/guideTypes";

export const writingRecordGuide: Guide = {
  id: "writing-record",
  title: "Show how you wrote it",
  summary:
    "Keep a private, tamper-evident record of how you wrote your project, and share it as a PDF.",
  example: "Uses your own project. **View demo** shows a full sample record.",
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
  ],
};
