import type { Guide } from "../model/guideTypes";

export const saggingMiddleGuide: Guide = {
  id: "sagging-middle",
  title: "Fix a sagging middle",
  summary: "Find where the story runs static, get a prescription, and add the scenes that lift it.",
  example:
    "Uses the Story Example **Hamlet (Play)**. Use File ▸ **Save As…** first if you want to keep your changes.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**. The board runs from **I.1 The Battlements** to **V.2 The Duel**, one card per scene. A middle sags when scene after scene keeps the same gear, so the first job is to say, scene by scene, whether the story speeds up, holds or slows down.",
    },
    {
      id: "s02",
      text: "Click the nine dots at the foot of a scene card to open its **Speed**, **Demand** and **Tension** editor. In the **S** column the top circle marks a scene that accelerates, the middle one a scene that holds its pace (Static) and the bottom one a scene that slows down. Here **III.4 The Closet** accelerates and the four scenes from **IV.1 The Queen Reports** to **IV.4 Fortinbras Marches** are marked Static.",
    },
    {
      id: "s03",
      text: "Open View ▸ **Waveform**. The band above the board draws **Speed**, **Demand** and **Tension** across the scenes: the **Speed** line jumps for the closet scene and then runs flat through the fourth act. The counts beside the buttons tally the scenes that speed up, hold and slow down, so a long run of the middle figure is easy to spot.",
    },
    {
      id: "s04",
      text: "Click **Reporting** at the right of the waveform. **Live Reporting** watches the board while you work and lists what needs attention: under **Pacing** it names **Scenes 12–15** as **4 consecutive static**, and under **Character** it names who has been missing for a long stretch. The list updates with every change you make to the board.",
    },
    {
      id: "s05",
      text: "For the whole story's shape, open Reports ▸ **Reader Experience**. It reads every scene down one axis, so the **Speed** row shows the accelerating scenes as triangles and the static ones as dashes, with the act breaks drawn through it. The run of dashes in the fourth act is the sag; click any scene in the chart to open it.",
    },
    {
      id: "s06",
      text: "Now get a prescription. Open Navigate ▸ **The Clinic** and choose **My middle sags** under **Structure and Plot**. The Clinic describes the problem, counts the techniques prescribed for it and shows them as cards, each with its Speed, Demand and Tension dots, so you can look for the ones that drive the story forward.",
    },
    {
      id: "s07",
      text: "Click **Midpoint Shift**. The card reads **Speed: Acceleration · Demand: Medium · Tension: High**, and its **When to Use** names exactly this trouble: the middle act feels like a long wait for the ending. Click the heart to keep it; **Saved to favourites** confirms it.",
    },
    {
      id: "s08",
      text: "Close the card and go back with **‹ Planner**. In the card library under the board, drag **Midpoint Shift** from the **Favourites** tab into the gap before **IV.3 Sent to England**: a new card opens there, carrying the technique. Give it a title, here **IV.2a Hamlet Turns**, and write the scene where the question of the play changes.",
    },
    {
      id: "s09",
      text: "Open View ▸ **Waveform** again. The new card lifts **Speed** and **Tension** in the middle of the fourth act, the counts gain one accelerating scene, and the flat stretch is broken in two. Repeat with more scenes or techniques wherever the line still lies flat for too long.",
    },
    {
      id: "s10",
      text: "Click **Reporting** once more. The **Pacing** warning has gone, because no run of static scenes is long enough to count any more; the **Character** notes stay until those characters come back on stage. **View detailed reporting →** opens the **Story Reports** for the rest of the story's health.",
    },
  ],
};
