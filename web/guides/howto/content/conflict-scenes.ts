import type { Guide } from "../model/guideTypes";

export const conflictScenesGuide: Guide = {
  id: "conflict-scenes",
  title: "Turn character conflict into scenes",
  summary:
    "Set two characters' motivations against each other and turn the result into a scene on the board.",
  example:
    "Uses the Story Example **Dracula (Screenplay)**. Open it from File ▸ **Story Examples**.",
  icons: { "Beat Writer": "clapperboard.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Dracula (Screenplay)**. The board holds the forty scenes of the screenplay, each card with its slug line, its cast and its point-of-view character. Conflict between characters starts further back than the scenes, in what each of them wants.",
    },
    {
      id: "s02",
      text: "Choose Characters ▸ **Conflicts & Connections** to open the **Character Motivation Matrix**: a column for each character, a row for each kind of motivation. The **Groups & Connections** list on the left shows the connections already made between two characters' motivations, each with its kind, such as **Clash**, and the two names.",
    },
    {
      id: "s03",
      text: "Click Arthur Holmwood's want, **To save Lucy, then give her peace**. The cell takes his colour, the bar at the top lists it, and the line above the grid asks for a cell on one more character before you press **Make Connection**.",
    },
    {
      id: "s04",
      text: "Now click Count Dracula's want, **To move to London and feed**. Two wants that cannot both be met by the same woman are the start of a scene; the line above the grid now says the selection is ready to link.",
    },
    {
      id: "s05",
      text: "Click **Make Connection**. The **New Connection** dialog asks what the dramatic tension between the two motivations is: **Clash** for direct opposition, **Complement** for unlikely common ground, **Mirror** for two characters exposing the same truth, **Trigger** for one awakening the other.",
    },
    {
      id: "s06",
      text: "Click **Clash**. The new connection opens in the list on the left with both motivations under it. Name it (here **Lucy between them**) and write its label, the dramatic question or the seed of a scene: **Arthur keeps watch at Lucy's bedside; the Count comes to the window anyway**.",
    },
    {
      id: "s07",
      text: "Click **Add to Orphan Scenes**. The program makes a scene of the connection and puts it in the Orphan Scenes lane of the board; the button turns to **Added to Orphan Scenes**, with **Add another** beside it for a second scene from the same clash. **Mark written** records that the connection has been put on the page.",
    },
    {
      id: "s08",
      text: "Click **Confirm** to close the connection, then open the **Perceptions** tab, choose **Count Dracula** and **Wants**. His want, **To move to London and feed**, is picked with links to the scenes it drives, and every other character gets a box asking how they relate to it: what they feel, do or want because of it.",
    },
    {
      id: "s09",
      text: "In Arthur Holmwood's box, write how he takes the Count's want (here **He would give his own blood, every drop of it, to keep her from him.**) and click **+ Save reaction**. Then click **Add to Orphan Scenes** beside the reaction: it becomes a scene too, seen from Arthur's side.",
    },
    {
      id: "s10",
      text: "Click **Planner**. The **Orphan Scenes** lane at the top of the board holds both new scenes: the clash, titled with its label, and Arthur's reaction to the Count's want. Each card's synopsis carries the motivations it came from, and both characters are already in its cast.",
    },
    {
      id: "s11",
      text: "Click the pen icon on the clash scene (**Open Beat Writer**). The **Beat Writer** opens in screenplay format with Arthur and the Count in the scene, and its first lines are the connection's label and the two motivations, ending with the connection's tag **[CMM — clash]**. The **Script** buttons (**SLUG**, **Action**, **CHAR**, **Dial**, **(Paren)**, **TRANS**) set each line's element.",
    },
    {
      id: "s12",
      text: "Write the scene straight after the lines that started it, in the writer's own screenplay layout. Beside **Add to scene** the writer offers the characters it finds named in the scene: click **+ Lucy Westenra** to put her in the cast as well, since the scene is about her.",
    },
    {
      id: "s13",
      text: "Close the writer with the **×** and choose Reports ▸ **Undramatised Relationships**. The new clash is counted among the relationships designed in the matrix, and **Staged on the page** lists it with the number of scenes in which Arthur and the Count already share the page; one that no scene stages would be listed under **Never staged together**.",
    },
  ],
};
