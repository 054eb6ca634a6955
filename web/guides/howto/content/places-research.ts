import type { Guide } from "../model/guideTypes";

export const placesResearchGuide: Guide = {
  id: "places-research",
  title: "Building the world: places, research and the Story Bible",
  summary:
    "Give each place a job in the story, keep research on the board without it reaching the manuscript, and gather it all into a Story Bible.",
  example: "Works on any project. The pictures use a saved copy of **Hamlet (Play)**.",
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
    { id: "s09", text: "", noPicture: true },
  ],
};
