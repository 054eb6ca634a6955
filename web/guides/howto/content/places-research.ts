import type { Guide } from "../model/guideTypes";

export const placesResearchGuide: Guide = {
  id: "places-research",
  title: "Building the world: places, research and the Story Bible",
  summary:
    "Give each place a job in the story, keep research on the board without it reaching the manuscript, and gather it all into a Story Bible.",
  example: "Works on any project. The pictures use a saved copy of **Hamlet (Play)**.",
  icons: { "Beat Writer": "theatre.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)** and choose File ▸ **Save As…** to keep a copy of your own. Once you have named the file, **What this file includes** lists what a project file carries, and **Save** writes it. From then on you work on the copy, and the example stays as it was.",
    },
    {
      id: "s02",
      text: "Choose View ▸ **Locations** to open the **Location Engine**. It lists every place in the story; beside a name, a mark shows that the place has a photo, and the numbers count the entries written about it and the scenes set there. A place that is used once and described nowhere is a place without a job yet.",
    },
    {
      id: "s03",
      text: "Click **The Churchyard**. The panel widens to the place's profile: its photo, the notes tagged to it, **Used In** with a link to each scene set there (here **V.1 The Graveyard**), and the entries that describe it.",
    },
    {
      id: "s04",
      text: "Give the place its job: choose **Purpose** in the list, which asks why this place exists in the story, type the answer and click **+ Add Location Entry**. The other kinds ask what the place imposes on the characters and what it allows, its rules, who has power there, its history, its atmosphere and who does not belong there.",
    },
    {
      id: "s05",
      text: "Research belongs on the board beside the scenes it serves. Click **Blank Scene Card** in the starter bar, title the new card with what you need to find out (here **How a suicide was buried in 1600**) and click its microscope button, **Switch to Research mode**. The card is marked **Research** and **Not in Manuscript**: it counts towards no word-count goal and compiling leaves it out, until **+ Add back** returns it to the story.",
    },
    {
      id: "s06",
      text: "Choose Reports ▸ **Location Usage** to see where the story spends its time: the scenes and words set in each place, the places used only once, and the cards with no place set. A place used once can earn its scene with a strong job; one with no job is a candidate to merge into another.",
    },
    {
      id: "s07",
      text: "Click **‹ Planner**, then choose File ▸ **Story Bible…**. The **Story Bible** gathers the planning into one document, section by section: the story overview, the chapter and scene outlines, character sheets, location profiles, the story threads, the relationships from the motivation matrix and the project notes.",
    },
    {
      id: "s08",
      text: "Click the sections to include (here **Story Overview**, **Location Profiles**, **Scene Outline** and **Project Notes**); with **Location Profiles** chosen you can also pick the places, and picking none includes every one. Choose **Markdown** for a ZIP with one file per section, or **PDF** to save it from the print dialog.",
    },
    {
      id: "s09",
      text: "Click **Generate (4)** and choose where to save the ZIP. Each section is a Markdown file that any text editor opens; make the bible again whenever the world has grown, since it is gathered fresh from the project each time.",
      noPicture: true,
    },
  ],
};
