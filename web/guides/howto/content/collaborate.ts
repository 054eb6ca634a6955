import type { Guide } from "../model/guideTypes";

export const collaborateGuide: Guide = {
  id: "collaborate",
  title: "Collaborate with someone else",
  summary:
    "Send a copy someone else can work on, then bring their changes back, choosing what to take.",
  example: "Uses your own project, or a saved copy of a Story Example.",
  steps: [
    {
      id: "s01",
      text: "Open your project from its file (here a saved copy of **The Glass Key (Novel)**) and choose File ▸ **Save for Collaboration…**. Type your name and, if you like, a note for the other person: both travel with the copy. Under **What the file includes**, untick anything your collaborator should not see; your own project keeps everything.",
    },
    {
      id: "s02",
      text: "Click **Save File…** and choose where the copy goes. The name offered joins the story, your name and the date, and the copy can never be saved over the project you have open. Send it as you would any file; your collaborator opens it in their own copy of Talewright, with File ▸ **Open…** or from their file manager, and it opens as an ordinary project.",
    },
    {
      id: "s03",
      text: "They work on it like any project of their own: here they retitle **A Brother at the Piano** and add Tobias to the cast of **The Harbour Court**. Saving with `Ctrl+S` keeps their work in the copy as they go.",
    },
    {
      id: "s04",
      text: "To send it back, they choose File ▸ **Save for Collaboration…** as well, with their own name and a note on what they did, and click **Save File…**. The copy still remembers the project as you sent it, and that is what lets your program tell their changes from yours.",
    },
    {
      id: "s05",
      text: "Back in your own project, choose File ▸ **Import Changes from Collaborator…** and click **Choose File...** to pick the copy they returned. Nothing changes yet: the program first compares that file with your project.",
    },
    {
      id: "s06",
      text: "The dialog says who made the changes and when, shows their note, and counts what they changed by kind; badges mark new data added, named scenes overwritten and places where your version would be replaced. Only their work is listed, never changes you made yourself after sending the copy. **Take everything** takes it all.",
    },
    {
      id: "s07",
      text: "To pick and choose, click **Choose what to take** and tick what you want, a whole group at once or change by change. Here the board **The Glass Key** holds **2 scenes edited**; because you both worked on that board, only the scenes your collaborator changed will be patched. The count above the list says how many changes are chosen.",
    },
    {
      id: "s08",
      text: "Click **Merge (1)**. The program asks you to name a new file, shows **What this file includes** once more, and opens the merged project under its new name, here with the retitled scene and Tobias in place. The project file you had open is left exactly as it was, so you can always go back to it.",
    },
  ],
};
