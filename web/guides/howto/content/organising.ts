import type { Guide } from "../model/guideTypes";

export const organisingGuide: Guide = {
  id: "organising",
  title: "Organising beats, scenes, chapters and acts",
  summary:
    "How the layers fit together, from a beat inside a scene up to the track it all sits in.",
  example: "Uses the Story Example **The Glass Key (Novel)**.",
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
    { id: "s11", text: "" },
    { id: "s12", text: "" },
  ],
};
