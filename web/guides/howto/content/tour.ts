import type { Guide } from "../model/guideTypes";

export const tourGuide: Guide = {
  id: "tour",
  title: "Overview of the platform",
  summary: "From a board of scenes to a finished draft, on one Story Example.",
  example:
    "Uses the Story Example **Dracula (Screenplay)**. Open it from File ▸ **Story Examples**.",
  icons: { "Beat Writer": "clapperboard.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Dracula (Screenplay)**. The board opens in **Develop** view with one card per scene, running left to right in the order a reader meets them. This is the idea the whole app rests on: a story you can see all at once is a story you can judge the shape of, long before the prose exists to defend it.",
    },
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
    { id: "s17", text: "" },
    { id: "s18", text: "" },
  ],
};
