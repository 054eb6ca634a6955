import type { Guide } from "../model/guideTypes";

export const scrivenerGuide: Guide = {
  id: "scrivener",
  title: "Import and organise from Scrivener",
  summary: "Bring a Scrivener project in with its chapters, scenes and text, then tag the cast.",
  example:
    "Works with your own Scrivener project. The pictures use a Scrivener copy of The Wonderful Wizard of Oz.",
  steps: [
    {
      id: "s01",
      text: "A Scrivener project is a folder whose name ends in .scriv. Choose File ▸ **Import Scrivener Project…**, pick that folder (here a Scrivener copy of The Wonderful Wizard of Oz) and click **Open**. **Import from Scrivener** shows your binder on the left, with the folders that will become chapters highlighted.",
    },
    {
      id: "s02",
      text: "On the right, each top-level group of the binder has a route: the **Draft** goes to a board called **Manuscript**, groups such as **Characters** go to a second board, **Other**, and **Research** and **Trash** are skipped. Rename the boards in the **Boards** fields (here to The Wonderful Wizard of Oz and Cast), add one with **+ Add**, or send any group to **Skip**.",
    },
    {
      id: "s03",
      text: "**Chapter depth** says which level of folders becomes the chapters. At **1**, each part (Kansas, Munchkin Country and so on) would become a single chapter, **8 chapters, 72 scenes**; at **2**, where the program put it, each numbered chapter folder is a chapter of its own. For a binder that follows no single pattern, **Select manually** lets you click the folders to mark instead.",
    },
    {
      id: "s04",
      text: "Put the depth back to **2** with **+** and click **Build Project**. The import becomes a new project with one scene card per chapter, each tagged with its chapter and its Scrivener documents stacked beneath it, as the count at the card's foot shows. Any project you had open closes, and its saved file is not changed.",
    },
    {
      id: "s05",
      text: "Click **View** on **1. The Cyclone** to see its stack: the chapter's own card first, then one beat per Scrivener document, titled as in your binder and holding its text. Paragraphs, bold and italics come across; pictures, embedded objects and Scrivener's placeholder codes are left out.",
    },
    {
      id: "s06",
      text: "Click the pencil on the first document's card to open it in the **Beat Writer**. It is ordinary beat text now, with its word count, ready for drafts, takes and everything else the writer does.",
    },
    {
      id: "s07",
      text: "Close the writer and the stack, then switch to **Chapters**. The board is laid out chapter by chapter, each with its own colour band and the number of cards it holds; scenes that belong to no chapter wait under **Unallocated Scenes**.",
    },
    {
      id: "s08",
      text: "Back in **Develop**, open the **Character Engine** and add the cast with **+ Add Character**: type a name, press `Enter`, and repeat for Dorothy, Scarecrow, Tin Woodman, Cowardly Lion and Toto. The sketches from the binder's Characters folder came in on the second board, Cast, to keep at hand.",
    },
    {
      id: "s09",
      text: "Click the magnifier at the top of the **Character Engine** (**Scan beats for character mentions**). **Character Mentions** lists every character named in beat titles or text who is not yet tagged there, with the number of cards; untick any name that also catches ordinary words before you apply.",
    },
    {
      id: "s10",
      text: "Click **Apply**. Each ticked character is tagged on every card that names them, here 100 tags across five characters. Scan again whenever you add characters or text: only mentions not yet tagged are listed.",
      noPicture: true,
    },
    {
      id: "s11",
      text: "Close the panel. Every scene card now shows its cast, so the **Filter Matrix** (View ▸ **Filter Beats…**) and reports such as Reports ▸ **Character Presence** can follow each character through the book. The import has not been saved yet: press `Ctrl+S` to give it a file of its own.",
    },
  ],
};
