import type { Guide } from "../model/guideTypes";

export const pantsersGuide: Guide = {
  id: "pantsers",
  title: "Setup for pantsers",
  summary:
    "Write the prose first, then build the story's structure out of the words you have written.",
  example: "Starts from a new, blank project.",
  steps: [
    {
      id: "s01",
      text: "Press `Ctrl+N`, leave **Blank** chosen under **Empty** and click **Create Project**. The board opens with one empty scene card in **Track 1**: no structure, no chapters and nothing you must fill in first, which is all a writer who finds the story by writing it needs.",
    },
    {
      id: "s02",
      text: "Click the open-book icon on the card, **Open Beat Writer**, to open the **Beat Writer** on that scene. The page is empty and the cursor is already in it; the header above it holds the scene's characters, date, act, chapter and location, and all of them can wait.",
    },
    {
      id: "s03",
      text: "Write. The word count at the right of the toolbar counts as you type, and until you write a synopsis of your own, **Beat Synopsis** shows the opening words of the scene, as its card on the board will. The **Senses** row notes which senses the prose already touches.",
    },
    {
      id: "s04",
      text: "Close the writer with its × and click **Add Blank Scene Card** at the end of the track for the next scene, then open the **Beat Writer** on it and keep going. The arrows at the sides of the writer step to the scene before or after, so you can also move through the story without going back to the board.",
    },
    {
      id: "s05",
      text: "After three scenes the board already shows the story: each card carries the start of its scene in place of a synopsis, in the order you wrote them. Nothing has a title, a chapter or a structure yet, and nothing needs one until you know what you have.",
    },
    {
      id: "s06",
      text: "Name the scenes now that you know what happens in them. Click the **beat title…** line on each card and type a title, here The Lamp Goes Out, The Boat on the Rocks and The Inspector Comes.",
    },
    {
      id: "s07",
      text: "The people in the prose come next. Choose Add ▸ **Character** (`Ctrl+Alt+C`), type a name from the text, Ada Crane, and click **Add**; do the same for Tom Reyes. Each new character joins the list of the **Character Engine** at the side of the board.",
    },
    {
      id: "s08",
      text: "Click the magnifier at the top of the **Character Engine** (**Scan beats for character mentions**). **Character Mentions** lists every character named in a scene's title or text but not yet tagged on it, with the number of cards; untick any name that only matched an ordinary word.",
    },
    {
      id: "s09",
      text: "Click **Apply**. Every scene that names Ada Crane or Tom Reyes now carries them on its card, so the cast of each scene came out of the words you wrote rather than out of a plan made beforehand.",
    },
    {
      id: "s10",
      text: "Now gather the scenes into chapters. Click **+ chapter** on the first card and type the name of a new chapter, The Storm, into the field; once the book has chapters, the list under the field offers them too.",
    },
    {
      id: "s11",
      text: "Press `Enter` and the card joins its chapter, named in the band across its top. Give the other scenes chapters the same way, here The Wreck and The Inspector; choosing a chapter another card already holds asks whether to move the card into that chapter or give it a name of its own.",
    },
    {
      id: "s12",
      text: "Click **Chapters**, then choose File ▸ **Templates** ▸ **Story Structures** and click a structure, here **Seven-Point Story Structure**. In the Chapters view the program offers three ways to add it: **Build the track** beside your work, **Loose beats** to drag into chapters yourself, or **Arc only**, which lays its stages over what you have written.",
    },
    {
      id: "s13",
      text: "Click **Arc only**. The seven stages, from the hook to the resolution, now run across the band above your chapters and inside the acts, with empty cells added where a stage has no scene yet, so you can see which part of the structure each written scene already serves and where the story still has gaps.",
    },
    {
      id: "s14",
      text: "Open View ▸ **Word Count** (`Ctrl+Shift+W`) to see what the words add up to: the words written today and in all, the words of each track and of each scene. Set a **Project Target** or a **Deadline** here when you want the draft to have a finish line.",
    },
  ],
};
