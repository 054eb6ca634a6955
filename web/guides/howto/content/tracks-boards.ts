import type { Guide } from "../model/guideTypes";

export const tracksBoardsGuide: Guide = {
  id: "tracks-boards",
  title: "Tracks or boards: running more than one storyline",
  summary:
    "When a second storyline belongs on its own board, and when it belongs as a track beside the first.",
  example: "Uses a saved copy of **Hamlet (Play)**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**, then choose File ▸ **Save As…** (`Ctrl+Shift+S`) and give the copy a name. The window **What this file includes** shows what goes into the file; click **Save** and you are working on your own copy, so nothing you try here changes the example.",
      noPicture: true,
    },
    {
      id: "s02",
      text: "Click the board button at the left of the toolbar, the one that shows **Hamlet**. The **Boards** list holds the four boards of this project: the play itself, **The Court's Counter-Plot**, and two boards for the characters and for places and themes. Each board is a plan of its own with its own tracks and its own format, and only the board you pick is on screen.",
    },
    {
      id: "s03",
      text: "Click **The Court's Counter-Plot**. Here Claudius's scheming runs in the order he sets it in motion, beginning with the hasty wedding, with none of Hamlet's scenes in between. That is the test for a board: a storyline you want to read straight through by itself, apart from the running order of the main story, belongs on a board of its own.",
    },
    {
      id: "s04",
      text: "Switch back to **Hamlet** through the same list, click **Track** beside the board button and then **New Track** (or choose Add ▸ **Track**, `Ctrl+Alt+T`). A second lane, **Track 2**, opens under **The Play** as a row of empty cells on the same board. A track suits a storyline that runs alongside the main one and that you want in sight while you plan it.",
    },
    {
      id: "s05",
      text: "Open the list again, click **Rename track** beside **Track 2**, type Fortinbras and press `Enter`: the lane's name bar changes with it. Then drag **Blank Scene Card** from the bar under the toolbar onto the first empty cell and type its title, here Norway Marches on Poland. It is numbered 01b, the first scene of the second track.",
    },
    {
      id: "s06",
      text: "Point at the new card and click its **↑** button (**Move to board**), then choose **The Court's Counter-Plot**. Before anything moves, the program lists what goes with the scene, its content, title, note, status, colour, characters, location and synopsis, and names anything that would stay behind, such as a chapter or act the card was tagged with.",
    },
    {
      id: "s07",
      text: "Click **Move card**. The scene leaves the Fortinbras track, and when you switch to **The Court's Counter-Plot** it is waiting in **Orphan Scenes**, opened above the board's own track. Drag it into **The Counter-Plot** where it belongs, or leave it there until you know.",
    },
    {
      id: "s08",
      text: "Press `Ctrl+S` to save. All the boards and tracks of a project live in its one project file, so the copy you made in the first step now keeps the Fortinbras track and the scene you moved; the save indicator at the bottom of the window shows the time it was saved.",
      noPicture: true,
    },
  ],
};
