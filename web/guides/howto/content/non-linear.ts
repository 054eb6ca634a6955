import type { Guide } from "../model/guideTypes";

export const nonLinearGuide: Guide = {
  id: "non-linear",
  title: "Plotting non-linearly",
  summary:
    "Write scenes in any order, give each thread its own track, and settle the running order once you can see the whole shape.",
  example: "Uses the Story Example **The Glass Key (Novel)**, or your own project.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Glass Key (Novel)**. The board opens in **Develop** view: one track, **The Investigation**, with its six scenes in the order a reader meets them, left to right. That order is only the running order of the moment; nothing on the board asks you to write the scenes in it.",
    },
    {
      id: "s02",
      text: "Choose View ▸ **Card View** ▸ **Mini · Stacked** to make the cards shorter, so that more than one track fits on the screen at once. Each card still shows its number, title, cast and first lines, and the board keeps the chapter bands and the story markers such as **The drowning** and **The cabinet opens** between the cards.",
    },
    {
      id: "s03",
      text: "Click **Track** in the toolbar. The **Tracks** list shows every track of the board with the number of scenes it holds, and lets you rename, delete or drag tracks up and down to reorder them. A track is a row of its own under the first, for a thread that runs alongside the main line.",
    },
    {
      id: "s04",
      text: "Click **New Track**. A new lane opens under **The Investigation** with one empty cell beneath each scene (**01b**, **02b** …), so whatever you put in it lines up with what happens in the main line at the same point. Double-click the track's name on its bar, type **Felix's Secret** and press `Enter`.",
    },
    {
      id: "s05",
      text: "Click the new track's name on its bar to select it, then click **Blank Scene Card** in the bar of starter cards. The card lands in an empty cell of the selected track; type its title, **Felix at the Fitzroy**. It sits under **A Brother at the Piano**, the scene in which Felix gives his alibi, which is where this thread touches the main line.",
    },
    {
      id: "s06",
      text: "Click the pen icon on the new card (**Open Beat Writer**) and write the scene now, even though the scenes around it are not written yet: any card can be written at any time. Click **+ Felix Vell** beside **Add to scene** to put him in the scene's cast, then close the writer with the **×** at its top right.",
    },
    {
      id: "s07",
      text: "Click the board's name, **The Glass Key**, in the toolbar. The **Boards** list shows that this project has a second board, **Felix's Thread**, and offers **New Board**, **Rename board** and **Delete board**. A thread long enough to have its own beginning, middle and end can live on a board of its own.",
    },
    {
      id: "s08",
      text: "Click **Felix's Thread** to switch to it: six scenes of Felix's side of the story, from **Sold Debt** to **New Strings**, each with its own text. Planning a thread apart like this lets you follow it through without the main line in the way, and the boards stay in one project file.",
    },
    {
      id: "s09",
      text: "Switch back to **The Glass Key** from the same list, then choose View ▸ **Story Timeline**. The panel lists the scenes by their date in the story, in zones such as **The night of the drowning**. **What Felix Heard** stands in the first zone with the opening scenes although the reader meets it in chapter three: the timeline keeps story time apart from the running order, so a flashback stays a flashback.",
    },
    {
      id: "s10",
      text: "Close the timeline by choosing View ▸ **Story Timeline** again, then choose View ▸ **Filter Beats…** and click **Felix Vell**. The dialog counts how many beats pass the filter; you can also filter by location, status, act, colour and the story threads a beat takes part in.",
    },
    {
      id: "s11",
      text: "Click **Done**. The board now shows only the scenes that have Felix in them, in both tracks, and opens a stack where one of its beats matches, so you can read one character's line through the story from beginning to end. Open **Filter Beats…** again and click **Clear all** when you want every scene back.",
    },
    {
      id: "s12",
      text: "Scroll to the top and click the arrow on the **Orphan Scenes** bar. The lane opens with a blank scene card, ready for an idea that has no place in the story yet; type **Felix pawns the piano** as its title. The lane has its own search field and filters by act, character and location, and its cards stay out of the running order and the manuscript.",
    },
    {
      id: "s13",
      text: "Once you can see the shape, move scenes to where they belong: drag **Felix at the Fitzroy** from its cell onto the empty cell under **What Felix Heard**. A card dragged onto an empty cell moves there; dropped onto another card it joins that card's stack; and `Ctrl+Z` takes a move back.",
    },
    {
      id: "s14",
      text: "Click **Chapters** in the toolbar. The scenes are grouped into their chapter blocks under the act bar, in running order, and the shelf below lists the scenes that belong to no chapter yet, with the track each comes from. Drag a scene from the shelf onto a chapter to give it a place in the book.",
    },
    {
      id: "s15",
      text: "Click **Develop**, then **Glance**. The whole story is shown as rows of slim spine cards, one row per track, with their numbers, stages and titles and the story markers between them: the shape of the story on one screen, to judge before you settle the order.",
    },
    {
      id: "s16",
      text: "Click **Manuscript** to read the story in its running order: every beat of the chapters as flowing prose, with the chapters, scenes and their word counts in the list on the left. What reads out of order here is what to move on the board; **Planner** takes you back.",
    },
  ],
};
