import type { Guide } from "../model/guideTypes";

export const organisingGuide: Guide = {
  id: "organising",
  title: "Organising beats, scenes, chapters and acts",
  summary:
    "How the layers fit together, from a beat inside a scene up to the track it all sits in.",
  example: "Uses the Story Example **The Glass Key (Novel)**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Glass Key (Novel)**. The board opens in **Develop** view: six scene cards in a row, with the track they sit in, **The Investigation**, named on the bar beneath them. Each card shows its number, its stage (**Done**) and, in the band across its top, the chapter it belongs to; this guide climbs from the smallest layer to the largest.",
    },
    {
      id: "s02",
      text: "A scene is a stack of beat cards, and the foot of the card counts them: **The Aquarium Room** holds 3. Click **Expand** and its beats fan out beside the scene card, **Opening image** and **The fee**, each with its own stage, chapter and act, so a scene can be planned beat by beat. **Collapse** folds them back.",
    },
    {
      id: "s03",
      text: "Click **View** on the same card to open the stack popup. The scene's own card comes first, marked **PRIMARY**, and every beat stands beside it with its title, its text and the characters in it, so you can read and edit the whole scene in one place. Press `Escape` to close it.",
    },
    {
      id: "s04",
      text: "Chapters are the layer above scenes. Click the chapter band at the top of **A Brother at the Piano** to open its list: choose another of the book's chapters, type a name into the field to start a new one, or click **Remove chapter**. Scenes that share a chapter are kept next to each other in the track.",
    },
    {
      id: "s05",
      text: "Acts come next. Click **+ act** on the same card and pick **Act 1**, **Act 2** or **Act 3**, or type your own act into the field below them. Here the second scene goes into **Act 1**, where the first chapter already sits.",
    },
    {
      id: "s06",
      text: "Click **Chapters** in the toolbar; the number beside it counts the book's chapters. Each chapter is now one block, its scenes stacked under the first, set out in act zones under the bands **Act 1**, **Act 2** and **Act 3**. **+ Act** adds an act, and the dashed tiles between chapters add a new scene.",
    },
    {
      id: "s07",
      text: "Click **Expand** on **One: Water** to open the chapter: its two scenes and their beats stand side by side, and the footer names the chapter and the act it is in. Drag cards between chapters here to move them from one to another; **Collapse** closes the chapter again.",
    },
    {
      id: "s08",
      text: "Click **Manuscript** to see the layers as a book. The list on the left runs chapter by chapter, 3 chapters and 9 beats in all, each scene under its chapter and each beat marked ↳ under its scene, with a word count on every line; the page shows the text in the same order under the chapter headings.",
    },
    {
      id: "s09",
      text: "Click **Planner** to leave the manuscript, then **Develop**. The track is the layer that holds scenes in their running order: click **Track** to see **The Investigation** with its 6 scenes. A board can hold several tracks, one per storyline, each a lane of its own under the one before.",
    },
    {
      id: "s10",
      text: "A scene that has no place yet does not need one. **Orphan Scenes**, the folded lane above the track, keeps such scenes on the board outside the running order: click its bar to open it, and drag a scene into the track when you know where it belongs.",
      noPicture: true,
    },
    {
      id: "s11",
      text: "The board is the top layer. Click the board button, **The Glass Key**, to list the boards of this project: the novel's own board and **Felix's Thread**. Each board has its own tracks and its own format, which the same list shows as **FORMAT · NOVEL**.",
    },
    {
      id: "s12",
      text: "Click **Felix's Thread** to switch boards. Here the brother's side of the story, the sold debt, the Fitzroy alibi and the favour called in, runs as a track of its own in the order it happened to him. Beat, scene, chapter, act, track and board: every card you make sits in each of these layers at once.",
    },
  ],
};
