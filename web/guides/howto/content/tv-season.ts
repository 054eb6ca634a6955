import type { Guide } from "../model/guideTypes";

export const tvSeasonGuide: Guide = {
  id: "tv-season",
  title: "Plan a TV season on one board",
  summary: "Keep every episode on one board as its own track, and switch between saved views.",
  example:
    "Uses the Story Example **The Adventures of Sherlock Holmes (Season)**. Open it from File ▸ **Story Examples**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Adventures of Sherlock Holmes (Season)**. The board **Season One** opens in **Develop** view with six cases and a **Season Spine**, each its own track on the same board. Every card's coloured band names the episode it belongs to, so the first row is all **A Scandal in Bohemia**.",
    },
    {
      id: "s02",
      text: "Open **View** in the toolbar and choose the **Compact** card in the **Stacked** row to shorten every card. Now more than one episode fits on the screen: each track is a row of scenes with its name on the bar beneath it, and the second episode's scenes are numbered 01b, 02b and on, so a number never means two scenes.",
    },
    {
      id: "s03",
      text: "Click **Tracks** to list every episode with its number of scenes. Drag a row up or down to change the running order of the season, use **Rename track** when an episode gets its final title, and **New Track** to start the next one; the same list can **Delete track** an episode you have cut.",
    },
    {
      id: "s04",
      text: "Open **View** again. Under **Custom Views** the example keeps three views, **Whole Season**, **A Scandal in Bohemia** and **Season Spine**, each with its own shortcut. A view remembers which tracks are shown and how tall their cards are; switching a view never changes your scenes.",
    },
    {
      id: "s05",
      text: "Click **A Scandal in Bohemia** in the list. The board keeps only that episode open and folds every other track down to its name bar, so you can work on one case without the rest of the season in the way. Click a folded bar to open that track again.",
    },
    {
      id: "s06",
      text: "Press `Ctrl+Super+3` to switch to the third view, **Season Spine**, without opening the menu. The spine holds what runs across the whole season, Watson's marriage and the woman Holmes cannot forget, while the cases sit folded above it; `Ctrl+Super+1` brings the **Whole Season** back.",
    },
    {
      id: "s07",
      text: "Make a view of your own. Under **Per Track** click **–** to hide the tracks you do not need, pick **Mini** for **Season Spine** so it runs as a slim row under the case you are writing, then click **Save current view as…**, type a name such as League and Spine and press `Enter`. It joins the list with the next free shortcut.",
    },
    {
      id: "s08",
      text: "Click the star beside your new view to make it the default: the project opens in that view each time it is loaded, and the star of **Whole Season** goes out. An example has no file of its own, so use File ▸ **Save As…** to keep the season with its views; they are saved in the project file.",
    },
  ],
};
