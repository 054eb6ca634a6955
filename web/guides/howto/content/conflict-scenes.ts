import type { Guide } from "../model/guideTypes";

export const conflictScenesGuide: Guide = {
  id: "conflict-scenes",
  title: "Turn character conflict into scenes",
  summary:
    "Set two characters' motivations against each other and turn the result into a scene on the board.",
  example:
    "Uses the Story Example **Dracula (Screenplay)**. Open it from File ▸ **Story Examples**.",
  icons: { "Beat Writer": "clapperboard.png" },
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
  ],
};
