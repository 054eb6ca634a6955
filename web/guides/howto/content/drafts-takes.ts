import type { Guide } from "../model/guideTypes";

export const draftsTakesGuide: Guide = {
  id: "drafts-takes",
  title: "Drafts, takes and auditioning scenes",
  summary:
    "Keep every pass at a scene, try it other ways beside the draft, and read any two versions side by side before you choose.",
  example: "Works on any project of your own. The pictures use a saved copy of **Hamlet (Play)**.",
  icons: { "Beat Writer": "theatre.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**, then keep a copy of it with File ▸ **Save As…** so that what you try stays in a file of your own. Drafts and takes belong to the beat they were written in and are saved inside the project file, so your own project works exactly the same way.",
    },
    {
      id: "s02",
      text: "Pick the scene you want to work on and click the pencil at the top right of its text, the **Open Beat Writer** button. The **Beat Writer** opens on that scene, with its cast, date and place above the page and its text below.",
    },
    {
      id: "s03",
      text: "Click **Versions** in the writer's toolbar to open **Drafts & takes**. On the left are the **Drafts**, your working passes at this beat, with the one you are writing in marked **Live**; on the right are the **Takes**, the alternatives you have put aside. Hamlet's first scene has only **Draft 1** so far, and no takes.",
    },
    {
      id: "s04",
      text: "Click **+ New draft** to start **Draft 2** as a copy of what you have, or **+ Blank draft** to start it on an empty page. **Draft 1** stays in the list exactly as you left it, and a beat can hold eight drafts; clicking a draft's name later makes that draft live again.",
    },
    {
      id: "s05",
      text: "Before you try the scene another way, keep the version you have: click **+ Save new take**, give it a name you will recognise later, and choose a type from the list if one fits, here **More restrained**. Click **Save** or press `Enter`; `Escape` leaves without saving.",
    },
    {
      id: "s06",
      text: "Now rewrite freely on the page. Here the Ghost's exit is written another way, and the take you saved still holds the old lines, so nothing you change can lose them. The word count above the page follows every edit.",
    },
    {
      id: "s07",
      text: "Open **Versions** again: the take is listed under **Takes** with its type, the draft it came from and when it was saved. Takes from every draft of the beat are listed together, up to ten of them; click a take's name to rename it, or use **All types** to show only one type.",
    },
    {
      id: "s08",
      text: "Click **Audition takes →** to read two versions side by side. The current draft opens on the left and a take on the right, each with its time and word count; **In sync** scrolls both sides together, and clicking it turns it to **Unlocked** so that each side scrolls on its own.",
    },
    {
      id: "s09",
      text: "Use the list above either side to choose any version of the beat: the current draft, an earlier draft such as **Draft 1**, or any take. Here **Draft 1** is on the left and the take on the right, so the first pass can be read against the take in which the Ghost stays silent.",
    },
    {
      id: "s10",
      text: "When one side reads better, click the button under it: **Use this take** for a take, or **Switch to Draft 1** for a draft. Click it again (it now reads **Replace current draft**) to confirm; what you have now is kept as a take first, so nothing is lost. **Keep current draft** closes the audition and changes nothing.",
    },
    {
      id: "s11",
      text: "The page now holds the take's text, and **Versions** lists what it replaced as a take named **Replaced by** with the take's name and the day. Press `Ctrl+S` and every draft and take is saved in the project file, ready the next time you open it.",
    },
  ],
};
