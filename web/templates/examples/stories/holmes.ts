// The Adventures of Sherlock Holmes as a season: six cases of the 1892 collection, each an
// episode track laid on the Mystery Structure, and a Season Spine of what runs across them.
import type { OwnedRecord } from "@/project/boardRecord";
import { PHOTO_CARD_ID } from "@/cards/model/cardId";
import { stageLabels } from "@/templates/library/stages";
import { findTemplate } from "@/templates/library/storyTemplates";
import { dateZones, demoBoard, demoPhoto, notebookBoard, type DemoScene } from "../demoBuild";
import { placePage } from "../demoPages";
import {
  knowledge,
  matrix,
  notesAndTags,
  people,
  places,
  plant,
  question,
  relTree,
  type DemoNote,
} from "../demoRecords";
import type { DemoStory, DemoTag } from "../demoTypes";
import { BOSCOMBE, LEAGUE, SCANDAL, type HolmesSlot } from "./holmesCasesA";
import { BAND, CARBUNCLE, SPINE, TWISTED_LIP } from "./holmesCasesB";

export const HOLMES_SEASON = "demo-sh-season";
const SEASON = HOLMES_SEASON;
const photo = (slug: string) => demoPhoto("sherlock-holmes", `characters/${slug}`);
const place = (slug: string) => demoPhoto("sherlock-holmes", `locations/${slug}`);

const TRACKS: [string, HolmesSlot[]][] = [
  ["A Scandal in Bohemia", SCANDAL],
  ["The Red-Headed League", LEAGUE],
  ["The Boscombe Valley Mystery", BOSCOMBE],
  ["The Man with the Twisted Lip", TWISTED_LIP],
  ["The Adventure of the Blue Carbuncle", CARBUNCLE],
  ["The Adventure of the Speckled Band", BAND],
  ["Season Spine", SPINE],
];
// The cases' own years: 1883, 1888, the summer of 1889, Christmas 1889, 1890.
const ZONE_OF = [1, 4, 2, 2, 3, 0];
const Z = dateZones(1700000400000, [
  ["1883", "#64748b"],
  ["1888", "#7c3aed"],
  ["Summer 1889", "#16a34a"],
  ["Christmas 1889", "#dc2626"],
  ["1890", "#ea580c"],
]);
const zoneId = (n: number) => (Z[ZONE_OF[n] ?? 0] as { id: string }).id;

const scenes: DemoScene[] = TRACKS.flatMap(([track, slots], ti) =>
  slots.map(([t, loc, z, day, chars, desc, text], i) => ({
    t,
    loc,
    chars,
    pov: chars.includes("Dr John Watson") ? "Dr John Watson" : chars[0],
    desc,
    text,
    date: [zoneId(z), day] as [string, string],
    track: i === 0 ? track : undefined,
    chapter: track,
    card: ti < 6 && i === 0 ? 2 : ti < 6 && i === 6 ? 33 : -1,
    beats: i === 0 ? [{ t: "Episode hook", text: desc, chars: chars.slice(0, 1) }] : undefined,
  })),
);

const notes: DemoNote[] = [
  {
    id: "sh-n1",
    slot: 0,
    phrase: "seven and a half pounds",
    text: "Every episode opens with a deduction: set the pattern here.",
  },
  {
    id: "sh-n2",
    slot: 3,
    phrase: "a plumber's smoke rocket",
    text: "Holmes's trap, which she will turn back on him.",
  },
  {
    id: "sh-n3",
    slot: 4,
    phrase: "Good-night, Mister Sherlock Holmes",
    text: "Her voice, unrecognised: the twist is hidden in plain sight.",
  },
  {
    id: "sh-n4",
    slot: 8,
    phrase: "League of the Red-Headed Men",
    text: "The most absurd premise of the season: play it completely straight.",
  },
  {
    id: "sh-n5",
    slot: 11,
    phrase: "quite a three-pipe problem",
    text: "Thinking as a scene: silence on screen for as long as we dare.",
  },
  {
    id: "sh-n6",
    slot: 12,
    phrase: "the knees of his trousers",
    text: "The clue the audience saw in the cellar talk and ignored.",
  },
  {
    id: "sh-n7",
    slot: 17,
    phrase: "something about a rat",
    text: "Misheard dying words: pay off with the map.",
  },
  {
    id: "sh-n8",
    slot: 20,
    phrase: "a blunt penknife in his pocket",
    text: "The list of traits is a joke on Lestrade and a portrait of Turner.",
  },
  {
    id: "sh-n9",
    slot: 25,
    phrase: "a box of children's bricks",
    text: "The toy that proves the missing man meant to come home.",
  },
  {
    id: "sh-n10",
    slot: 28,
    phrase: "In the bathroom",
    text: "The sponge: keep the reveal a bath sponge, not a theory.",
  },
  {
    id: "sh-n11",
    slot: 33,
    phrase: "The goose, Mr Holmes",
    text: "The Christmas episode's comic turn: the treasure is in the bird.",
  },
  {
    id: "sh-n12",
    slot: 40,
    phrase: "The speckled band",
    text: "The title is a dying woman's last words: the gothic episode.",
  },
  {
    id: "sh-n13",
    slot: 43,
    phrase: "A bell that does not ring",
    text: "Two objects that do nothing: the room tells Holmes how it kills.",
  },
];
const threadTags: DemoTag[] = [
  {
    slot: 0,
    phrase: "a photograph of the two of them together",
    type: "plant",
    noteId: "sh-pp-photo",
  },
  {
    slot: 10,
    phrase: "a white splash of acid upon his forehead",
    type: "knowledge",
    noteId: "sh-kn-clay",
  },
  { slot: 21, phrase: "BALLARAT", type: "sq", noteId: "sh-sq-boscombe" },
  {
    slot: 36,
    phrase: "a white one with a black bar across the tail",
    type: "plant",
    noteId: "sh-pp-goose",
  },
  { slot: 44, phrase: "a small saucer of milk", type: "sq", noteId: "sh-sq-band" },
];
const marked = notesAndTags(SEASON, notes);

/** The season's notes and tags on its slot notes, for the load's build steps. */
export const HOLMES_TAGS = { notes: marked.notes, tags: [...marked.tags, ...threadTags] };

// The Mystery Structure over each eight-slot case, its ten stages paired down to eight.
function perCaseStructure(): { markers: number[]; labels: string[] } {
  const all = stageLabels(findTemplate("Mystery Structure")!);
  const eight = [
    all[0],
    all[1],
    all[2],
    `${all[3]} / ${all[4]}`,
    all[5],
    all[6],
    `${all[7]} / ${all[8]}`,
    all[9],
  ];
  const markers: number[] = [];
  const labels: string[] = [];
  for (let c = 0; c < 6; c++) {
    for (let i = 0; i < 8; i++) if (c + i > 0) markers.push(c * 8 + i);
    labels.push(...eight);
  }
  markers.push(48);
  labels.push("Season Spine");
  return { markers, labels };
}

const view = (id: string, name: string, shown: string[] | null): OwnedRecord => ({
  id,
  name,
  boardId: SEASON,
  boardName: "Season One",
  tracks: Object.fromEntries(
    TRACKS.map(([t]) => [
      t,
      { height: shown ? "full" : "compact", hidden: !!shown && !shown.includes(t) },
    ]),
  ),
  newTrackPolicy: shown ? "hide" : "show",
  createdAt: 1700000400000,
});

const season = demoBoard({
  id: SEASON,
  name: "Season One",
  style: "book",
  scenes,
  acts: { markers: [16, 32], labels: ["Opening cases", "Middle cases", "Closing cases"] },
  zones: { names: ["Act 1", "Act 2", "Act 3"], boundaries: [16, 32] },
  markers: [
    { label: "The woman", color: "#7c3aed", position: 6 },
    { label: "Christmas", color: "#dc2626", position: 32 },
    { label: "Season Spine", color: "#475569", position: 48 },
  ],
  savedViews: [
    view("sv-1700000400000-whole", "Whole Season", null),
    view("sv-1700000400001-bohem", "A Scandal in Bohemia", ["A Scandal in Bohemia"]),
    view("sv-1700000400002-spine", "Season Spine", ["Season Spine"]),
  ],
  defaultViewId: "sv-1700000400000-whole",
});
const structure = perCaseStructure();
season.structureMarkers = structure.markers;
season.structureLabels = structure.labels;
season.structureArc = "Mystery Structure";

const CAST: [string, string, string][] = [
  ["Sherlock Holmes", "sherlock-holmes", "The world's only consulting detective."],
  ["Dr John Watson", "john-watson", "Army surgeon, friend and chronicler."],
  ["Irene Adler", "irene-adler", "The woman: the one who beat him."],
  ["Inspector Lestrade", "lestrade", "Scotland Yard's practical man."],
  ["Mrs Hudson", "mrs-hudson", "The landlady who brings up trays and visitors."],
  ["Jabez Wilson", "jabez-wilson", "A red-headed pawnbroker of Saxe-Coburg Square."],
  ["John Clay", "john-clay", "Thief, forger, grandson of a royal duke."],
  ["Neville St Clair", "neville-st-clair", "A respectable man with a painted face."],
  ["Helen Stoner", "helen-stoner", "A young woman in terror at Stoke Moran."],
  ["Dr Grimesby Roylott", "grimesby-roylott", "A violent stepfather with Indian animals."],
];
const LOCS: [string, string | null, string][] = [
  ["221B Baker Street", "baker-street", "The rooms where every case begins."],
  ["Briony Lodge", "briony-lodge", "Irene Adler's villa in St John's Wood."],
  ["Saxe-Coburg Square", "saxe-coburg-square", "A shabby square with a bank behind it."],
  ["The City and Suburban Bank", "city-bank", "A vault of French gold."],
  ["Boscombe Pool", "boscombe-pool", "A reed-girt pool in Herefordshire woods."],
  ["The Bar of Gold", "bar-of-gold", "An opium den above the river."],
  ["Covent Garden", "covent-garden", "The market where a goose was sold."],
  ["Stoke Moran", "stoke-moran", "A grey manor with a ventilator to nowhere."],
  ["Pope's Court", null, "The League's office off Fleet Street."],
  ["The Cedars", null, "The St Clairs' villa at Lee."],
  ["Ross", null, "The Herefordshire town of the inquest."],
  ["Bow Street", null, "The cells where the beggar sleeps."],
  ["Brixton Road", null, "Mrs Oakshott's geese."],
];

const dev: DemoScene[] = [
  [
    "Format",
    "Format",
    "Six episodes and a spine: each case stands alone, the spine carries the season.",
  ],
  ["Cold opens", undefined, "Every episode opens on a deduction in Baker Street."],
  ["Episode length", undefined, "Eight scenes a case, one per structure stage."],
  ["Order", undefined, "Cases in broadcast order, not in the order they happened."],
  ["Holmes", "Characters", "Brilliant, bored, kind in secret. Never explain him."],
  ["Watson", undefined, "The audience's friend: brave, decent, slower but never stupid."],
  ["The woman", undefined, "She appears once and is felt in every later episode."],
  ["The police", undefined, "Right about people, wrong about facts."],
  ["Mercy", "Open Questions", "How often can Holmes let the guilty go before it is a habit?"],
  ["Danger", undefined, "Only the Speckled Band puts Holmes at real risk. Enough?"],
  ["Watson's wife", undefined, "Give her one scene of her own in a later season."],
  ["Season two", undefined, "Which cases next: the Copper Beeches, the Engineer's Thumb?"],
].map(([t, track, text]) => ({ t: t!, text: text!, track, status: "draft1" }));

const boards = [
  season,
  notebookBoard(
    "demo-sh-chars",
    "Characters",
    CAST.map(([name, slug, text]) => ({
      name,
      text,
      photo: photo(slug),
      beats: [["Across the season", text]],
    })),
  ),
  notebookBoard(
    "demo-sh-places",
    "London and the Cases",
    LOCS.map(([n, slug, text]) =>
      placePage(n, slug ? place(slug) : undefined, text, `Where: ${n}.`),
    ),
  ),
  demoBoard({ id: "demo-sh-dev", name: "Development", style: "plain", scenes: dev }),
];
season.stickyNotes = [];
boards[1].slotIds = boards[1].slotIds.map(() => PHOTO_CARD_ID);

const cast = people({
  "Sherlock Holmes": {
    motives: [
      ["what", "A problem worthy of him", [0, 11, 40]],
      ["fear", "Stagnation"],
      ["strategy", "Observe, then reason, never guess"],
    ],
    bio: { role: "Consulting detective", age: "35" },
    facts: [["skills", "Master of disguise"]],
    backstory: [["formative-event", "Began his practice in Montague Street"]],
  },
  "Dr John Watson": {
    motives: [
      ["what", "To stand by his friend", [14, 23]],
      ["need", "A life of his own", [50]],
    ],
    bio: { role: "Doctor, chronicler", age: "36" },
    facts: [["health", "A wound from the Afghan war"]],
    backstory: [["trauma", "Invalided home from Afghanistan"]],
  },
  "Irene Adler": {
    motives: [
      ["what", "Freedom, and safety from the king", [6]],
      ["strategy", "Outplay the player"],
    ],
    bio: { role: "Opera singer", age: "30" },
    facts: [["secrets", "Followed Holmes home in disguise"]],
    backstory: [["past-relationship", "The king's former lover"]],
  },
  "Inspector Lestrade": {
    motives: [["what", "The obvious answer", [18, 20]]],
    bio: { role: "Scotland Yard inspector" },
    facts: [["habits", "Collects facts and no theories"]],
    backstory: [["education", "Years in the Yard"]],
  },
});

export const HOLMES: DemoStory = {
  title: "The Adventures of Sherlock Holmes",
  medium: "Books",
  description:
    "Six cases of Doyle's 1892 collection retold as a season of episodes, each on the Mystery Structure, with a spine of what runs through them all.",
  planners: boards,
  ...cast,
  charPhotos: Object.fromEntries(CAST.map(([n, s]) => [n, photo(s)])),
  locationProfiles: places({
    "221B Baker Street": {
      notes: "The rooms where every case begins.",
      photo: place("baker-street"),
      entries: [["atmosphere", "Chemicals, a violin, tobacco in a slipper"]],
    },
    "Saxe-Coburg Square": {
      notes: "A shabby square with a bank behind it.",
      photo: place("saxe-coburg-square"),
      entries: [["significance", "The tunnel under the pawnshop"]],
    },
    "Boscombe Pool": {
      notes: "A reed-girt pool in the woods.",
      photo: place("boscombe-pool"),
      entries: [["significance", "Where McCarthy died"]],
    },
    "Stoke Moran": {
      notes: "A grey manor in Surrey.",
      photo: place("stoke-moran"),
      entries: [["atmosphere", "A bell-rope, a ventilator, a baboon on the lawn"]],
    },
  }),
  storyDateZones: Z,
  storyQuestions: [
    question({
      id: "sh-sq-photo",
      type: "central",
      text: "Can Holmes recover the photograph?",
      at: 1,
      stages: [3, 5],
      end: 6,
      boards: [SEASON],
    }),
    question({
      id: "sh-sq-league",
      type: "central",
      text: "What is the Red-Headed League for?",
      at: 8,
      stages: [12],
      end: 15,
      boards: [SEASON],
    }),
    question({
      id: "sh-sq-boscombe",
      type: "central",
      text: "Who killed Charles McCarthy?",
      at: 16,
      stages: [20, 21],
      end: 22,
      boards: [SEASON],
    }),
    question({
      id: "sh-sq-stclair",
      type: "central",
      text: "Is Neville St Clair alive?",
      at: 25,
      stages: [27],
      end: 29,
      boards: [SEASON],
    }),
    question({
      id: "sh-sq-band",
      type: "central",
      text: "What killed Julia Stoner?",
      at: 40,
      stages: [43, 44],
      end: 46,
      boards: [SEASON],
    }),
  ],
  plantPayoffs: [
    plant({
      id: "sh-pp-photo",
      type: "object",
      name: "The photograph",
      at: 0,
      stages: [3],
      end: 7,
      boards: [SEASON],
    }),
    plant({
      id: "sh-pp-knees",
      type: "information",
      name: "The worn trouser knees",
      at: 12,
      stages: [],
      end: 15,
      boards: [SEASON],
    }),
    plant({
      id: "sh-pp-bricks",
      type: "object",
      name: "The box of bricks",
      at: 25,
      stages: [],
      end: 31,
      boards: [SEASON],
    }),
    plant({
      id: "sh-pp-goose",
      type: "object",
      name: "The goose with the barred tail",
      at: 32,
      stages: [36],
      end: 37,
      boards: [SEASON],
    }),
    plant({
      id: "sh-pp-bellrope",
      type: "object",
      name: "The dummy bell-rope",
      at: 43,
      stages: [45],
      end: 46,
      boards: [SEASON],
    }),
  ],
  knowledgeItems: [
    knowledge({
      id: "sh-kn-clay",
      type: "reveal",
      name: "Spaulding is John Clay",
      at: 10,
      stages: [13],
      end: 14,
      boards: [SEASON],
    }),
    knowledge({
      id: "sh-kn-boone",
      type: "reveal",
      name: "Hugh Boone is Neville St Clair",
      at: 26,
      stages: [],
      end: 29,
      boards: [SEASON],
    }),
    knowledge({
      id: "sh-kn-irene",
      type: "realisation",
      name: "The youth in the ulster was Irene Adler",
      at: 4,
      stages: [],
      end: 6,
      boards: [SEASON],
    }),
  ],
  cmmState: matrix(
    ["Sherlock Holmes", "Dr John Watson", "Irene Adler", "Inspector Lestrade"],
    cast.charProfiles,
    [
      ["The player outplayed", "Sherlock Holmes", 2, "Irene Adler", 1, "opposition"],
      ["Friends", "Dr John Watson", 0, "Sherlock Holmes", 0, "alliance"],
      ["Facts and theories", "Inspector Lestrade", 0, "Sherlock Holmes", 2, "conflict"],
    ],
  ),
  charRelTree: relTree(
    [
      ["Sherlock Holmes", "Dr John Watson", "Friend and chronicler", "friend"],
      ["Sherlock Holmes", "Irene Adler", "The woman", "rival"],
      ["Sherlock Holmes", "Inspector Lestrade", "Uneasy ally", "professional"],
      ["Sherlock Holmes", "Mrs Hudson", "Landlady", "professional"],
    ],
    { "Sherlock Holmes": "Consulting detective" },
  ),
};
