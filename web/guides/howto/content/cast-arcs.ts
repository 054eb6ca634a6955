import type { Guide } from "../model/guideTypes";

export const castArcsGuide: Guide = {
  id: "cast-arcs",
  title: "Plan your cast's arcs",
  summary:
    "Give each character wants, needs, fears and lies, find the gaps, and chart how relationships change.",
  example: "Uses the Story Example **Hamlet (Play)**. Open it from File ▸ **Story Examples**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**. The board holds the twenty scenes of the play, act by act, and each card shows who is in the scene, whose point of view it takes and the story questions it touches. The arcs of the cast are planned in the characters themselves, which this guide works through one panel at a time.",
    },
    {
      id: "s02",
      text: "Click the **Character Engine** icon, the first of the panel icons in the toolbar (Characters ▸ **Profiles** does the same). The panel lists the whole cast; the number beside a name counts the motivations written for that character, so a name without a number is someone you have not thought through yet.",
    },
    {
      id: "s03",
      text: "Click **Hamlet** and open his **Motivations** tab. Under **General** his motivations are listed by kind (**WANTS**, **NEEDS**, **FEARS**, **LIES**) with the number of scenes each one drives; under **In Scenes** the same motivations stand beside the scenes that carry them, each a link to its card.",
    },
    {
      id: "s04",
      text: "Click **All characters** and choose **Ophelia**. She has a want, to obey her father and keep Hamlet's love, and a fear of being thought dishonourable, but no need and no lie. The want is what she chases, the need what would truly help her, and the lie the belief that keeps her from it: without those two her arc has nowhere to turn.",
    },
    {
      id: "s05",
      text: "Click **+ Add Motivation**, choose **Needs** in the list, type what she needs (here **To choose for herself, not as her father or her brother bids**) and click **+ Add Motivation Entry**. The need joins her list; the same list offers ghosts, strategies, stakes and thresholds, and the two resolutions **Facing the Lie** and **Trajectory**.",
    },
    {
      id: "s06",
      text: "Add her lie the same way: **+ Add Motivation**, **Lies**, **That an obedient daughter is a safe one**, then **+ Add Motivation Entry**. Ophelia now has all four, and the distance between her want and her need is what her scenes have to play out.",
    },
    {
      id: "s07",
      text: "Choose Characters ▸ **Conflicts & Connections** to open the **Character Motivation Matrix**: a column for each character and a row for each kind of motivation. Set side by side like this, the wants, needs, fears and lies of the cast show where two characters pull against each other and where the grid is still empty.",
    },
    {
      id: "s08",
      text: "Click **Needs work**. The grid keeps only the characters who still lack a want, a need, a fear or a lie; Hamlet and now Ophelia have left it. Click the **+** in an empty cell to write the missing motivation where you see it, and **With content** brings back everyone who has entries.",
    },
    {
      id: "s09",
      text: "Click **Planner**, then choose Reports ▸ **Character Presence**. The **Presence matrix** shows who is on the page in each scene, in order, with an amber ring on the point-of-view character. A gap in a row is a stretch in which that character's arc goes on off the page, or stops.",
    },
    {
      id: "s10",
      text: "Click **‹ Planner** and choose Characters ▸ **Character Map**. The map sets the cast on a canvas joined by their relationships, with a badge on each character counting the scenes they appear in, and the **Relationship Links** list beside it names each relationship with its kind and the number of scenes the two characters share.",
    },
    {
      id: "s11",
      text: "Click **Beloved** (Hamlet and Ophelia) in the list: the panel shows the kind of relationship, the scenes they share and **+ Create Scene with these characters**. Click **Edit** and fill in **Arc start** and **Arc end**, here **Secret sweethearts** and **Estranged**, to say where the relationship begins and where the story leaves it.",
    },
    {
      id: "s12",
      text: "Click **Done**, then **Planner**, and choose Reports ▸ **Undramatised Relationships**. Every connection made in the **Character Motivation Matrix** is checked against the scenes in which those characters share the page, and one that was planned but never staged is listed under **Never staged together**. In Hamlet all four reach the stage.",
    },
  ],
};
