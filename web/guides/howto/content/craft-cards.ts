import type { Guide } from "../model/guideTypes";

export const craftCardsGuide: Guide = {
  id: "craft-cards",
  title: "Using the craft cards on your scenes",
  summary:
    "Find the technique a scene needs, from a problem or by browsing, and put it on the board where it shapes the pacing.",
  example: "Works on any project. The pictures use a saved copy of **Hamlet (Play)**.",
  icons: { "Beat Writer": "theatre.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**, then File ▸ **Save As…** and give the copy a name. The program shows **What this file includes** before it writes; press **Save** and you are working on your own copy, so nothing you try here touches the example. The **Starter Beat Cards** strip under the toolbar is where the craft cards begin.",
    },
    {
      id: "s02",
      text: "Start from a problem. Open Navigate ▸ **The Clinic**: it lists the trouble writers most often describe, grouped under headings such as **Openings and Hooks** and **Structure and Plot**. Each problem says how it shows on the page and how many techniques answer it, so you can pick the one that sounds like your draft.",
    },
    {
      id: "s03",
      text: "Click **The big emotional scene doesn't land**. The prescription repeats the problem, counts the techniques prescribed for it and lays them out as cards, each with its number, its category and three columns of dots for **Speed**, **Demand** and **Tension**. Read the one-line definitions and open the card that fits the scene you have in mind.",
    },
    {
      id: "s04",
      text: "Click **The Delayed Reaction**. The full card opens over the page: its stage and lens, its category and number, a hook line, the definition, **How it works** as a chain of moves, an **Example**, **When to Use** beside **When It Breaks**, and **The Antidote** for when it goes wrong. The arrows at the sides step through the rest of the prescription.",
    },
    {
      id: "s05",
      text: "Click the dots under the **×** to see what the technique does to the pacing. The panel names the level of each scale: this one is **Speed** Deceleration, **Demand** Low and **Tension** Low, a card that slows the story and gives the reader room to feel. These are the values the planner uses once the card is on your board.",
    },
    {
      id: "s06",
      text: "Click the heart to keep the technique. **Saved to favourites** confirms it, and the heart stays filled wherever the card appears. Favourites are how you carry a technique from the library pages back to the board, so heart anything you may want later, even before you know which scene it belongs to.",
    },
    {
      id: "s07",
      text: "To browse instead, close the card, go back with **‹ Planner** and click **Techniques** at the left of the starter bar. The Story Atlas opens at **Development**; choose **Refining** along the top for the techniques that deepen psychology, theme and atmosphere. Each lens lists its categories as chips, and every card opens and hearts the same way as in The Clinic.",
    },
    {
      id: "s08",
      text: "When you know the effect you want but not the name, open Navigate ▸ **Index**. Every technique and psychology card is here with a search field and the categories down the side. Open **Power Filters** and choose **▲ Acceleration** under **Speed**: the list keeps only the techniques that drive the story forward, and **Clear power filters** puts everything back.",
    },
    {
      id: "s09",
      text: "Go back with **‹ Planner** and click **Favourites** at the right of the starter bar. The page scrolls to the card library under the board with its **Favourites** tab open, and **The Delayed Reaction** is waiting there. Drag favourites by their tiles to put them in the order you want.",
    },
    {
      id: "s10",
      text: "You can also search without leaving the board. Type a word such as delayed into **Search techniques…**: each result offers **♡ Favourites** to keep it and **+ Track** to put it on the active track, or you can drag the row straight onto the board; a technique you have already hearted shows **Saved**. Press `Escape` to close the list.",
    },
    {
      id: "s11",
      text: "For a ready-made set, open **Starter Packs** at the right of the library. Its tabs hold **Starter Packs**, **Craft Packs** and **Psychology**; a pack such as **Pacing & Momentum** gathers the techniques for one skill. Choose one to see its cards as tiles, hover a tile for **Preview** and **Add to track**, and use **← My cards** to return.",
    },
    {
      id: "s12",
      text: "Now put the technique where it belongs. Drag **The Delayed Reaction** from the **Favourites** tab into the gap just before **IV.5 Ophelia's Madness**: a new card opens there, carrying the technique with its category and dots in the card's foot. Give it a title, here **IV.4a The Queen Alone**, a quiet scene after the storm of the closet scene.",
    },
    {
      id: "s13",
      text: "Open the new scene in the **Beat Writer** with the book button on its card (**Open Beat Writer**): the writer's header starts with the technique's name. Click it to read the card again while you write; it now ends with **In your arc**, listing every place the technique is used in your boards. Press `Escape` to close the card, then close the writer to return to the board.",
    },
    {
      id: "s14",
      text: "To see every technique you have placed, open the **In Track** tab of the card library. It lists each catalogue card on the active board once, in board order, with the title of the scene it sits on underneath. It is a quick way to check that a board is not leaning on the same few moves.",
    },
    {
      id: "s15",
      text: "Finally, open View ▸ **Waveform**. The band above the board draws **Speed**, **Demand** and **Tension** across the scenes, and the new card pulls all three down where it sits: the story breathes for a moment before Ophelia's madness. The counts beside the buttons tally the scenes that speed up, hold and slow down.",
    },
  ],
};
