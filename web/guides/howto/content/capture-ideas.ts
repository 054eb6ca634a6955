import type { Guide } from "../model/guideTypes";

export const captureIdeasGuide: Guide = {
  id: "capture-ideas",
  title: "Catching ideas before they have a place",
  summary:
    "Keep notes, tasks and the lines you love somewhere safe, and tie them to the story when you know where they belong.",
  example: "Works on any project. The pictures use a saved copy of **Hamlet (Play)**.",
  icons: { "Beat Writer": "theatre.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)** and keep your own copy with File ▸ **Save As…**. Then choose View ▸ **Notes** (`Ctrl+Shift+N`): the **Note Tray** opens above the board, with a tab each for **Notes**, **Tasks** and **Stems**. Whatever you put there belongs to the project, whether or not it has found a scene yet.",
    },
    {
      id: "s02",
      text: "Click **New Note** and write the thought down as it comes, before it gets away: here, that Horatio should carry the ending. The note is kept as you type, so there is nothing to save before you close it.",
    },
    {
      id: "s03",
      text: "Under the text, the note's options say what kind of idea it is. Choose a **Category** (**Central**, **Subplot**, **Character**, **Theme** or **Structure**), then under **Characters** click **Add** and pick the people it concerns; here **Theme** and **Horatio**. The tray's **Category** and **Character** buttons filter and group the notes by exactly these.",
    },
    {
      id: "s04",
      text: "A note that asks for work is a task. Click **Done**, then **New Note** again, write what needs doing and pick an **Action** such as **Task**, **Research** or **Continuity**: the note moves to the **Tasks** tab, marked in red, and on the **Notes** tab a red count on the right says how many are still to do. Click the circle on a tile when the work is done.",
    },
    {
      id: "s05",
      text: "The **Stems** tab keeps the lines you love: a phrase, a line of dialogue, a gesture, a description or a what-if, each labelled with its form and the scene it came from. Hamlet already holds 32 of them. Click the heart on the best ones to make them blooms, and the heart button beside the tabs shows only those.",
    },
    {
      id: "s06",
      text: "Good lines often turn up while you write. In the **Beat Writer**, select the words you want to keep and right-click them: **Tag selected text as…** offers the story threads, the character material and, under **Notes**, **Note on this**, **Mark as Task**, **Mark as Research** and **Stem it (Favourite quotes and lines)**.",
    },
    {
      id: "s07",
      text: "Choose **Stem it (Favourite quotes and lines)**: the words are marked in blue on the page, and the writer's **Stems** panel opens on the new stem, already tied to this scene. Pick its **Form**, here **Dialogue**, and click its heart to make it a bloom; it appears in the tray's **Stems** tab as well.",
    },
    {
      id: "s08",
      text: "Once you know where an idea belongs, tie it to the story. Open the note from its tile in the tray and click **Not linked** beside **Scene**: the list holds every scene of the board and every beat in its stacks, by number. Here Horatio's note goes to **20 · V.2 The Duel**, and its tile then shows the scene's number.",
    },
    {
      id: "s09",
      text: "An idea that belongs inside a scene can be dragged straight there. Drag its tile from the tray onto the scene's card and it joins that scene's stack as a new beat titled with the note's words, here the gravediggers' joke in **V.1 The Graveyard**; dropped on an empty cell of a track, it becomes a new scene. The note stays in the tray until you mark it done or delete it.",
    },
    {
      id: "s10",
      text: "Press `Ctrl+S`: notes, tasks and stems are saved in the project file with the board. Before you send a copy to someone else, File ▸ **Save As…** lets you untick **Notes, tasks and stems** under **What this file includes**, so your working thoughts stay with you.",
      noPicture: true,
    },
  ],
};
