import type { Guide } from "../model/guideTypes";

export const deadlineGuide: Guide = {
  id: "deadline",
  title: "Draft to deadline",
  summary:
    "Set a target and a deadline, write in sprints, and see whether you will finish on time.",
  example: "Uses the Story Example **The Glass Key (Novel)**, or your own project.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Glass Key (Novel)**, or your own project, and choose View ▸ **Word Count** (`Ctrl+Shift+W`). The **Word Count** panel opens on the left of the board with the words written so far, the pages and reading time they make, and the number of scenes.",
    },
    {
      id: "s02",
      text: "Under **Project Target**, type the length you are aiming for, or click one of **Flash**, **Short**, **Novella**, **Novel** and **Epic** to start from a usual length. Here **Novella** sets 30000 words, and the bar beneath shows how far along you are and how many words are still to go.",
    },
    {
      id: "s03",
      text: "Pick the day you must finish in the **Deadline** field. The panel works out how many words a day will get you there from today, and **Writing Activity** shows the words written today against that quota, above a chart of the last two weeks.",
    },
    {
      id: "s04",
      text: "To see where the words still have to come from, give scenes targets of their own: under **Scenes**, type a number in the field beside each scene, next to what it already holds. **By Track** adds the targets up for each track, and each card shows its scene's target, here 5000 for every scene of The Glass Key.",
    },
    {
      id: "s05",
      text: "Choose View ▸ **Sprint Timer** (`Ctrl+Shift+R`) to write in timed bursts. Pick a length (**Blitz**, **Standard**, **Deep Work**, **Flow**, or **Custom** for your own work and break minutes), set a **Goal** in words, and, if you like, a chain of several sprints and the **Lock** that stops you quitting halfway. The pictures use a one-minute **Custom** sprint with a goal of 60 words.",
    },
    {
      id: "s06",
      text: "Click **START**. The clock counts the sprint down beside the controls, and the goal shows the words written so far against it; **Pause** holds the clock, and **Abandon** ends the sprint early unless **Lock** is on.",
    },
    {
      id: "s07",
      text: "Open the **Beat Writer** on the scene you are drafting and write. The bar at the bottom of the writer keeps the sprint in view: the time left, **Pause** and **Stop sprint**, and the words written in this sprint against your goal. When no sprint is running, **Start Sprint** in the same place starts one.",
    },
    {
      id: "s08",
      text: "When the time is up, the writer's bar reads **Check-in**. Close the writer and the **Sprint Timer** asks **How many words did you write?**: enter them and click **Save & Break** (or **Skip**), and a break counts down. The bar keeps a tally of your streak, the words written today, your average words per minute and the sprints this session, and the **Word Count** panel adds the day's words to its chart.",
    },
    {
      id: "s09",
      text: "Open Reports ▸ **Draft Progress** to see whether you will make it. It shows the words written against the target, your pace over the last seven days, how early or late you will finish at that pace, and the words a day you need from now on; the chart draws what you have written, where your pace leads, and the pace the deadline asks for.",
    },
    {
      id: "s10",
      text: "The target, the deadline, the scene targets and the words you write each day are kept with the board and saved in the project file with `Ctrl+S` (a Story Example asks where to save it first). Come back each day: the streak counts the days in a row on which you wrote.",
      noPicture: true,
    },
  ],
};
