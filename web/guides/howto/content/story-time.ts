import type { Guide } from "../model/guideTypes";

export const storyTimeGuide: Guide = {
  id: "story-time",
  title: "Keep story time straight",
  summary:
    "Put a date on each scene, then check the days add up: what happens when, how long the gaps run, and whether you are telling it in order.",
  example: "Uses the Story Example **The Glass Key (Novel)**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Glass Key (Novel)**. The board shows the six scenes in reading order, with story markers such as **The drowning** and **The cabinet opens** between the cards. Reading order is only half of it: each scene also happens on a day of its own, and a mystery lives or dies on those days adding up.",
    },
    {
      id: "s02",
      text: "Open **What Felix Heard** in the **Beat Writer** with the book button on its card (**Open Beat Writer**). The header starts with the scene's technique, **Flashback**, and the date chip reads **2 Nov 1938**: told fifth, it happens on the night of the drowning. Every scene's date lives in this chip, so the program can put the story back in the order it happened.",
    },
    {
      id: "s03",
      text: "Close the writer and add a scene after **The Hearing** with **Add Blank Scene Card** at the end of the track; title it **The Week After** and open it in the **Beat Writer**. Its chip reads **Add date…**; click it for **Choose a date…**, which opens the calendar, and shortcuts that move the date one to a hundred years earlier for a backstory scene.",
    },
    {
      id: "s04",
      text: "Choose 15 November 1938 in the calendar. The chip now reads **15 Nov 1938**, and **Clear date** in the same menu takes a date off again. Give every scene a date this way; a scene without one stays on the board but is left out of the calendar checks that follow.",
    },
    {
      id: "s05",
      text: "Close the writer and open View ▸ **Story Timeline**. The **Timeline** tab lists the scenes by when they happen, grouped into date zones such as **The night of the drowning**, **Three days of rain** and **The hearing**, each scene with its number and its full date. The new scene has a date but no zone yet, so it waits under **Unassigned**; **↑ OLD** turns the order to newest first.",
    },
    {
      id: "s06",
      text: "Open the **Zones** tab to manage the periods of your story. Click **+ Add date zone**, type **The week after** and press `Enter`: the zone joins the list with a colour of its own. Click a zone's dot to change its colour, its name to rename it, or **×** to remove it, which sends its scenes back to **Unassigned**.",
    },
    {
      id: "s07",
      text: "Back on the **Timeline** tab, open **Unassigned** and click **#07 The Week After**. The **Assign to zone** menu lists every zone in story order, and **Unassign** takes a scene out of its zone again.",
    },
    {
      id: "s08",
      text: "Choose **The week after**. The scene moves into its zone, after **The hearing**, because zones follow the earliest date of their scenes. Read down the panel: the flashback sits with the night it belongs to, and every period of the story shows how many scenes it holds.",
    },
    {
      id: "s09",
      text: "Now check the days add up: open Reports ▸ **Story Chronology**. It reports how many days the story spans, the longest gap and the scenes at either end of it, the busiest day, and whether the reading order is **Non-linear**, as it is here with the flashback. The in-story timeline below places each scene on its day and shades the longest gap.",
    },
  ],
};
