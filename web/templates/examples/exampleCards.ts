// The welcome screen's example cards and the titles the menu knows: small, so they stay in the
// page's start bundle while the stories themselves load on demand. Each card carries its story's
// counts line, so the welcome screen needs no story loaded; a test checks them against the stories.
import { demoPhoto } from "./demoBuild";
import type { StoryExampleCard } from "./demoTypes";

/** Registry order: the order of File ▸ Story Examples. */
export const DEMO_TITLES = [
  "The Wizard of Oz",
  "Hamlet",
  "The Glass Key",
  "The Adventures of Sherlock Holmes",
  "Dracula",
] as const;

export const STORY_EXAMPLE_CARDS: readonly StoryExampleCard[] = [
  {
    title: "Hamlet",
    counts: ["4 boards", "20 scenes", "5 acts", "9 characters"],
    form: "Stage Play",
    image: demoPhoto("hamlet", "characters/hamlet"),
    byline: "William Shakespeare, c. 1600 · Condensed retelling",
    lead: "The prince, the ghost and the court of Elsinore, scene by scene in play form, with a second board for the court's counter-plot.",
    explore: [
      {
        heading: "Twenty scenes in five acts",
        body: "The Five-Act Pyramid laid over the play, with act zones and dated markers.",
      },
      {
        heading: "Stems in the beats",
        body: "Lines worth keeping marked in the stacked beats and pinned as stem notes.",
      },
      {
        heading: "A crowded court",
        body: "Profiles, facts and backstories for nine characters, with photos for sixteen.",
      },
      {
        heading: "Threads to the end",
        body: "Story questions, plants and knowledge traced to the final duel.",
      },
    ],
    footer: "A play retold to explore",
    openLabel: "Open Hamlet",
  },
  {
    title: "The Wizard of Oz",
    counts: ["4 boards", "24 scenes", "3 acts", "7 characters"],
    form: "Novel",
    image: demoPhoto("Oz", "characters/dorothy"),
    byline: "L. Frank Baum, 1900 · Condensed retelling",
    lead: "Dorothy's road from Kansas to the Emerald City, one card a chapter, with the Witch's campaign running beside it.",
    explore: [
      {
        heading: "The Hero's Journey",
        body: "Twelve stages over twenty-four chapters of the novel.",
      },
      {
        heading: "A notebook of companions",
        body: "Photo Cards for twelve characters, each with five stacked pages.",
      },
      {
        heading: "Tagged text",
        body: "Notes and story threads marked in the chapter texts themselves.",
      },
      { heading: "Places and themes", body: "Ten locations of Oz with their photos and notes." },
    ],
    footer: "A novel retold to explore",
    openLabel: "Open The Wizard of Oz",
  },
  {
    title: "The Adventures of Sherlock Holmes",
    counts: ["4 boards", "7 tracks", "58 scenes", "3 acts", "4 characters"],
    form: "Season",
    image: demoPhoto("sherlock-holmes", "characters/sherlock-holmes"),
    byline: "Arthur Conan Doyle, 1892 · Six cases, retold",
    lead: "Six cases of the 1892 collection laid out as a season, each an episode track, with a spine of what runs across them.",
    explore: [
      {
        heading: "Seven tracks",
        body: "Six episodes and a Season Spine, each case built on the Mystery Structure.",
      },
      {
        heading: "Saved views",
        body: "Switch between the whole season and a single case in one click.",
      },
      { heading: "London and the cases", body: "A board of places with photos and notes." },
      { heading: "A development board", body: "Three tracks of the thinking behind the season." },
    ],
    footer: "A season of cases to explore",
    openLabel: "Open Sherlock Holmes",
  },
  {
    title: "Dracula",
    counts: ["3 boards", "40 scenes", "4 acts", "8 characters"],
    form: "Screenplay",
    image: demoPhoto("dracula", "characters/count-dracula"),
    byline: "Bram Stoker, 1897 · Screenplay adaptation",
    lead: "The novel of letters and journals re-cast as a forty-scene screenplay on the Fifteen-Beat Structure.",
    explore: [
      {
        heading: "Written as a script",
        body: "Scene headings, action and dialogue in screenplay form.",
      },
      {
        heading: "Arc notes",
        body: "Each thread's temperature marked scene by scene in the arc matrix.",
      },
      {
        heading: "Locations and themes",
        body: "Two tracks: twelve places and the ideas that haunt them.",
      },
      { heading: "Plants and payoffs", body: "Ten plants, from the crucifix to the Bowie knife." },
    ],
    footer: "A screenplay adaptation to explore",
    openLabel: "Open Dracula",
  },
  {
    title: "The Glass Key",
    counts: ["2 boards", "6 scenes", "3 acts", "4 characters"],
    form: "Short Story",
    image: demoPhoto("the-glass-key", "the-glass-key"),
    byline: "An original noir",
    lead: "A drowned club owner, a key that opens nothing and a judge who collects glass: a short story written for Talewright, and the story the guided tour uses.",
    explore: [
      {
        heading: "Every panel filled",
        body: "Characters, locations, story threads and the motivation matrix.",
      },
      { heading: "A subplot board", body: "Felix's Thread runs beside the investigation." },
      { heading: "Dated scenes", body: "Three date zones on the story timeline." },
      { heading: "Notes in the text", body: "Sticky notes tied to the phrases they talk about." },
    ],
    footer: "A short story to explore",
    openLabel: "Open The Glass Key",
  },
];
