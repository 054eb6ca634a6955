import type { Guide } from "../model/guideTypes";

export const outlineGuide: Guide = {
  id: "outline",
  title: "Blank page to structured outline",
  summary:
    "Build a full outline from nothing: a story structure, scenes, story time and techniques.",
  example: "Starts from a new, blank project.",
  steps: [
    {
      id: "s01",
      text: "Press `Ctrl+N` (File ▸ **New Project**) to open **New Project**. The list on the left groups the starters by kind, and **Empty** holds **Blank**, a clean slate with no pre-set structure. Leave it chosen, leave **Keep a Writing Record** unticked unless you want one, and click **Create Project**.",
    },
    {
      id: "s02",
      text: "The new board, named **Board**, opens in **Develop** view with a single empty scene card, **01**, in **Track 1**. The card asks for a title and a synopsis, but there is no need to write them yet: the structure comes first, and the scenes will hang from it.",
    },
    {
      id: "s03",
      text: "Choose File ▸ **Templates** ▸ **Story Structures**. Each structure shows the shape of its rise and fall, how many beats and acts it has and what kind of story it suits, from the **Three-Act Structure** to the **Mystery Structure** and the **Hero's Journey (12 Stages)**.",
    },
    {
      id: "s04",
      text: "Click **Three-Act Structure**. The program asks where to add its 12 beats; **Build the track** lays them out on your board with a chapter per beat, with acts and the arc band.",
    },
    {
      id: "s05",
      text: "Click **Build the track**. The track fills with twelve scene cards, one per beat of the structure from **Opening Image** to **Resolution**: each is already a chapter of its own, sits in an act, and carries a line on what that beat does in a story. The count beside **Chapters** now reads 12.",
    },
    {
      id: "s06",
      text: "Now make the outline yours. Click a card's title and type your own scene over it, here The Lamp Goes Out, A Boat in the Storm and The Stranger Gives No Name. The band at the top of each card keeps the structure's name for that place, and the line below keeps its advice until you write your own synopsis.",
    },
    {
      id: "s07",
      text: "Story time is kept in date zones. Open View ▸ **Story Timeline** (`Ctrl+Shift+T`), click the **Zones** tab and then **+ Add date zone**, type a name such as The Storm Night and press `Enter`; add Three Days Later the same way. Click a zone's dot to change its colour, or its name to rename it.",
    },
    {
      id: "s08",
      text: "Switch to the **Timeline** tab. Every scene not yet placed in time waits under **Unassigned**; click one and choose its zone under **Assign to zone**. Here The Lamp Goes Out and A Boat in the Storm happen on The Storm Night, and the third scene is about to go to Three Days Later.",
    },
    {
      id: "s09",
      text: "Close the panel and set the pacing. Click the three columns of dots at the foot of A Boat in the Storm to open **Speed**, **Demand** and **Tension**, and click a dot to set each from one to three; the structure has already set some of them for its beats. The same dots on every card let you read the rhythm of the outline along the track.",
    },
    {
      id: "s10",
      text: "Techniques come from the library bar under the board. Type a word into **Search techniques…**, here hook, and the matching techniques appear with their number and family, such as **The Hook Opening** from Plot Mechanics. Each one can go to your **Favourites** or your track, or be dragged straight onto a scene.",
    },
    {
      id: "s11",
      text: "Drag **The Hook Opening** onto The Lamp Goes Out. It joins the scene's stack as a beat card, so the foot of the card now reads ×2 cards; click **Expand** to see it beside the scene with its own chapter, act and pacing dots. **In Track** in the library bar counts the techniques on the track.",
    },
    {
      id: "s12",
      text: "Click **Chapters** to see the finished outline: the acts across the top, the structure's stages under them, and each chapter with its scene. Press `Ctrl+S` to save the project to a file; from here every scene is ready to be written in the **Beat Writer**.",
    },
  ],
};
