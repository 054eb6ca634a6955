// Dracula: the novel re-cast as a forty-scene screenplay on the Fifteen-Beat Structure, with a
// notebook of characters and a board of places and themes. Arc notes run across all forty scenes.
import { dateZones, demoBoard, demoPhoto, notebookBoard, type DemoScene } from "../demoBuild";
import { characterPage, placePage } from "../demoPages";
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
import type { DemoArcNotes, DemoStory, DemoTag } from "../demoTypes";
import { DRACULA_SCENES } from "./draculaScenes";

export const DRACULA_MAIN = "demo-dracula-main";
const MAIN = DRACULA_MAIN;
const photo = (slug: string) => demoPhoto("dracula", `characters/${slug}`);
const place = (slug: string) => demoPhoto("dracula", `locations/${slug}`);
const zone = (n: number) => `zone-${1700000300000 + n}`;

const notes: DemoNote[] = [];
const threads: DemoTag[] = [];
const scenes: DemoScene[] = DRACULA_SCENES.map(
  ([t, loc, z, day, chars, desc, text, beat, tag], slot) => {
    if (tag) {
      const phrase = beat.slice(0, beat.search(/[.:]/));
      const [type, id] = tag.split(":");
      if (id && ["sq", "plant", "knowledge"].includes(type))
        threads.push({ slot, beat: 0, phrase, type, noteId: id });
      else notes.push({ id: `dr-n${notes.length + 1}`, slot, beat: 0, phrase, text: tag });
    }
    return {
      t,
      text,
      loc,
      chars,
      pov: chars[0],
      desc,
      date: [zone(z), day] as [string, string],
      card: slot === 0 ? 25 : slot === 20 ? 7 : slot === 36 ? 23 : -1,
      track: slot === 0 ? "The Screenplay" : undefined,
      beats: [{ t: "Why this scene", text: beat, chars: chars.slice(0, 1), status: "draft1" }],
    };
  },
);
const marked = notesAndTags(MAIN, notes);

/** The screenplay's beat notes and thread tags, for the load's build steps. */
export const DRACULA_TAGS = { notes: marked.notes, tags: [...marked.tags, ...threads] };

/** Arc notes: for each thread, scene → [temperature, note], hot (0) to cold (5). */
export const DRACULA_ARC_NOTES: DemoArcNotes = {
  "dr-sq-lucy": {
    11: [2, "The marks appear"],
    15: [1, "Transfusions fail"],
    19: [0, "She dies, and rises"],
    22: [4, "Answered with a stake"],
  },
  "dr-sq-mina": {
    27: [0, "Baptism of blood"],
    30: [1, "The bond used"],
    33: [2, "The circle holds"],
    38: [5, "The scar is gone"],
  },
  "dr-sq-race": {
    31: [3, "Ship against train"],
    32: [2, "Galatz"],
    35: [0, "Sunset"],
    36: [0, "The knives"],
  },
  "dr-pp-crucifix": {
    0: [3, "Given in Bistritz"],
    3: [1, "Saves him at the mirror"],
    22: [2, "Drives Lucy back"],
  },
  "dr-pp-boxes": {
    6: [2, "Fifty boxes"],
    10: [3, "Ashore at Whitby"],
    26: [1, "Twenty-nine found"],
    29: [0, "The last one sails"],
  },
  "dr-kn-bond": {
    27: [0, "He binds her"],
    30: [2, "She sees him at sea"],
    32: [1, "He sees them too"],
  },
  "dr-kn-invite": { 2: [3, "Enter freely"], 25: [1, "Renfield lets him in"] },
};

const CAST: [string, string, string, [string, string, string, string, string]][] = [
  [
    "Count Dracula",
    "count-dracula",
    "A Transylvanian nobleman centuries old.",
    [
      "A warlord who would not die.",
      "His line ended; he did not.",
      "That time is on his side.",
      "His boxes are found and sterilised.",
      "Dust, with a look of peace.",
    ],
  ],
  [
    "Jonathan Harker",
    "jonathan-harker",
    "A young solicitor sent to the castle with deeds.",
    [
      "An ordinary man of business.",
      "Imprisoned and fed upon in the castle.",
      "That what he saw was madness.",
      "Mina's typescript proves it real.",
      "His Kukri cuts the Count's throat.",
    ],
  ],
  [
    "Mina Harker",
    "mina-harker",
    "A schoolmistress who keeps the record.",
    [
      "Practical, exact, loving.",
      "Her friend dies of the Count's thirst.",
      "That she is unclean for ever.",
      "She turns the bond into a weapon.",
      "The scar fades from her forehead.",
    ],
  ],
  [
    "Lucy Westenra",
    "lucy-westenra",
    "Mina's friend, loved by three men.",
    [
      "Light-hearted and adored.",
      "She sleepwalks as a child and still.",
      "That she cannot be harmed at home.",
      "The garlic is taken away.",
      "Given peace by Arthur's hand.",
    ],
  ],
  [
    "Abraham Van Helsing",
    "van-helsing",
    "A Dutch doctor and scholar of the obscure.",
    [
      "Knows more than he will say.",
      "Lost a wife to madness and a son to death.",
      "That silence protects the innocent.",
      "Lucy's empty coffin.",
      "Leads the hunt to the castle.",
    ],
  ],
  [
    "John Seward",
    "john-seward",
    "A young doctor who runs a lunatic asylum.",
    [
      "A scientist of the mind.",
      "Refused by Lucy.",
      "That everything has a natural cause.",
      "The empty tomb converts him.",
      "Rides the bank to the final fight.",
    ],
  ],
  [
    "Arthur Holmwood",
    "arthur-holmwood",
    "Lucy's fiancé, soon Lord Godalming.",
    [
      "A simple, loyal heir.",
      "His father dies as Lucy weakens.",
      "That love can refuse the truth.",
      "He strikes the stake.",
      "Finds happiness seven years on.",
    ],
  ],
  [
    "Quincey Morris",
    "quincey-morris",
    "A Texan with a Bowie knife.",
    [
      "A cheerful adventurer.",
      "Refused by Lucy; friends with her choice.",
      "That a bullet answers everything.",
      "Takes a wound reaching the box.",
      "Dies seeing Mina's forehead clean.",
    ],
  ],
];

const LOCS: [string, string, string][] = [
  ["Bistritz", "bistritz", "The last town before the mountains, where the warnings begin."],
  ["The Borgo Pass", "borgo-pass", "A mountain road of blue flames and wolves."],
  ["Castle Dracula", "castle-dracula", "A ruined castle above a precipice, prison and tomb."],
  ["Whitby", "whitby", "A seaside town of cliffs, an abbey and a harbour."],
  [
    "Whitby Churchyard",
    "whitby-churchyard",
    "Graves above the sea, and a seat on a suicide's grave.",
  ],
  ["Seward's Asylum", "sewards-asylum", "A lunatic asylum in Purfleet beside Carfax."],
  ["Hillingham", "hillingham", "Lucy's house in London, with its windows and its flowers."],
  ["Hampstead Churchyard", "hampstead-churchyard", "The Westenra tomb among the yews."],
  ["Carfax", "carfax", "A dark old estate bought by the Count."],
  ["Piccadilly", "piccadilly", "The Count's London house in the heart of the city."],
  ["Galatz", "galatz", "A river port where the hunters divide."],
  ["The Road in Snow", "road-in-snow", "The last stretch to the castle, racing the sun."],
];

const boards = [
  demoBoard({
    id: MAIN,
    name: "Dracula",
    style: "script",
    scenes,
    structure: "Fifteen-Beat Structure",
    acts: {
      markers: [8, 22, 31],
      labels: ["The Castle", "The Hunt for Lucy", "The Fellowship", "The Chase"],
    },
    zones: { names: ["Act 1", "Act 2", "Act 3"], boundaries: [8, 29] },
    markers: [
      { label: "The Count in the box", color: "#7f1d1d", position: 6 },
      { label: "Lucy dies", color: "#be123c", position: 19 },
      { label: "Mina marked", color: "#7c2d12", position: 27 },
    ],
    guideCurve: [
      3, 4, 5, 6, 7, 8, 8, 7, 2, 3, 5, 6, 4, 3, 5, 5, 6, 6, 8, 9, 6, 7, 9, 4, 5, 5, 6, 10, 8, 7, 5,
      4, 5, 7, 7, 8, 10, 8, 6, 2,
    ],
  }),
  notebookBoard(
    "demo-dracula-chars",
    "Dracula: Characters",
    CAST.map(([n, s, text, pages]) => characterPage(n, photo(s), text, pages)),
  ),
  notebookBoard("demo-dracula-locs", "Dracula: Locations and Themes", [
    ...LOCS.map(([n, s, text], i) =>
      placePage(n, place(s), text, `Scenes at ${n}.`, i === 0 ? "Locations" : undefined),
    ),
    placePage(
      "Blood",
      undefined,
      "Life taken, given, shared.",
      "Four transfusions and one baptism.",
      "Themes",
    ),
    placePage(
      "The Record",
      undefined,
      "Journals, letters, cylinders and a typewriter.",
      "The hunters win by writing everything down.",
    ),
    placePage(
      "Invitation",
      undefined,
      "Evil must be let in.",
      "A threshold, a window, a madman's permission.",
    ),
    placePage(
      "Faith and Science",
      undefined,
      "Transfusions and crucifixes side by side.",
      "Van Helsing uses both.",
    ),
  ]),
];
boards[0].stickyNotes = [];

const cast = people({
  "Count Dracula": {
    motives: [
      ["what", "To move to London and feed", [4, 6]],
      ["strategy", "Let others invite him in"],
      ["stakes", "His last boxes of native earth"],
    ],
    bio: { role: "Transylvanian noble", age: "centuries" },
    facts: [["secrets", "Casts no reflection"]],
    backstory: [["formative-event", "A warlord who fought the Turks"]],
  },
  "Jonathan Harker": {
    motives: [
      ["what", "To escape the castle and return to Mina", [4, 7]],
      ["need", "To trust his own memory", [22]],
    ],
    bio: { role: "Solicitor", age: "26" },
    facts: [["witnessed", "Saw the Count crawl down the wall"]],
    backstory: [["education", "Newly qualified solicitor"]],
  },
  "Mina Harker": {
    motives: [
      ["what", "To save her husband and destroy the Count", [22, 29]],
      ["fear", "Becoming what Lucy became"],
    ],
    bio: { role: "Schoolmistress", age: "22" },
    facts: [["skills", "Shorthand and typewriting"]],
    backstory: [["past-relationship", "Lucy's closest friend since school"]],
  },
  "Lucy Westenra": {
    motives: [
      ["what", "To marry Arthur", [9]],
      ["fear", "The flapping at the window"],
    ],
    bio: { role: "Heiress", age: "19" },
    facts: [["habits", "Walks in her sleep"]],
    backstory: [["family", "Only child of a frail widow"]],
  },
  "Abraham Van Helsing": {
    motives: [
      ["what", "To destroy the vampire", [20, 22]],
      ["strategy", "Prove before he explains"],
    ],
    bio: { role: "Doctor and scholar", age: "60s" },
    facts: [["knowledge", "Knows the old lore of the undead"]],
    backstory: [["trauma", "Lost his son; his wife is mad"]],
  },
  "John Seward": {
    motives: [
      ["what", "To understand Renfield", [12]],
      ["need", "To believe what he sees", [20]],
    ],
    bio: { role: "Asylum director", age: "29" },
    facts: [["habits", "Keeps his diary on phonograph"]],
    backstory: [["education", "Van Helsing's former student"]],
  },
  "Arthur Holmwood": {
    motives: [["what", "To save Lucy, then give her peace", [15, 21]]],
    bio: { role: "Heir to Lord Godalming", age: "25" },
    facts: [["relationships", "Engaged to Lucy"]],
    backstory: [["family", "His father dies during Lucy's illness"]],
  },
  "Quincey Morris": {
    motives: [
      ["what", "To stand with his friends", [21, 36]],
      ["strategy", "Meets every danger head on"],
    ],
    bio: { role: "Texan adventurer", age: "30" },
    facts: [["skills", "Rider and hunter"]],
    backstory: [["experiences", "Travelled the world with Arthur and Seward"]],
  },
});

export const DRACULA: DemoStory = {
  title: "Dracula",
  medium: "Movies",
  description:
    "Stoker's novel of 1897 re-cast as a forty-scene screenplay, with a notebook of the hunters and a board of the places and ideas of the story.",
  planners: boards,
  ...cast,
  locationProfiles: places(
    Object.fromEntries(
      LOCS.map(([n, s, text]) => [
        n,
        { notes: text, photo: place(s), entries: [["atmosphere", text]] as [string, string][] },
      ]),
    ),
  ),
  storyDateZones: dateZones(1700000300000, [
    ["Transylvania, May", "#7f1d1d"],
    ["Whitby, summer", "#0ea5e9"],
    ["London, September", "#be123c"],
    ["The hunt", "#7c3aed"],
    ["The chase east", "#1d1d1d"],
  ]),
  storyQuestions: [
    question({
      id: "dr-sq-jonathan",
      type: "central",
      text: "Will Jonathan escape the castle?",
      at: 4,
      stages: [6],
      end: 7,
      chars: ["Jonathan Harker"],
      boards: [MAIN],
    }),
    question({
      id: "dr-sq-lucy",
      type: "central",
      text: "What is wrong with Lucy?",
      at: 11,
      stages: [15, 19],
      end: 22,
      chars: ["Lucy Westenra"],
      boards: [MAIN],
    }),
    question({
      id: "dr-sq-renfield",
      type: "subplot",
      text: "Whom does Renfield serve?",
      at: 12,
      stages: [14],
      end: 27,
      boards: [MAIN],
    }),
    question({
      id: "dr-sq-mina",
      type: "character",
      text: "Will Mina become what Lucy became?",
      at: 27,
      stages: [30, 33],
      end: 38,
      chars: ["Mina Harker"],
      boards: [MAIN],
    }),
    question({
      id: "dr-sq-race",
      type: "central",
      text: "Will they reach the box before sunset?",
      at: 31,
      stages: [32, 35],
      end: 36,
      boards: [MAIN],
    }),
    question({
      id: "dr-sq-count",
      type: "theme",
      text: "Can the Count be destroyed?",
      at: 6,
      stages: [29],
      end: 37,
      chars: ["Count Dracula"],
      boards: [MAIN],
    }),
  ],
  plantPayoffs: [
    plant({
      id: "dr-pp-crucifix",
      type: "object",
      name: "The landlady's crucifix",
      at: 0,
      stages: [3],
      end: 22,
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-boxes",
      type: "object",
      name: "Fifty boxes of earth",
      at: 6,
      stages: [10, 26],
      end: 29,
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-journal",
      type: "object",
      name: "The sealed journal",
      at: 13,
      stages: [],
      end: 23,
      chars: ["Mina Harker"],
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-garlic",
      type: "object",
      name: "The garlic flowers",
      at: 16,
      stages: [18],
      end: 17,
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-host",
      type: "object",
      name: "The consecrated Host",
      at: 22,
      stages: [26],
      end: 28,
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-scar",
      type: "symbol",
      name: "The scar on Mina's forehead",
      at: 28,
      stages: [],
      end: 38,
      chars: ["Mina Harker"],
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-tomb",
      type: "location",
      name: "The Count's own tomb",
      at: 34,
      stages: [],
      end: 37,
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-knife",
      type: "object",
      name: "Quincey's Bowie knife",
      at: 9,
      stages: [26],
      end: 36,
      chars: ["Quincey Morris"],
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-kukri",
      type: "object",
      name: "Jonathan's Kukri",
      at: 26,
      stages: [29],
      end: 36,
      chars: ["Jonathan Harker"],
      boards: [MAIN],
    }),
    plant({
      id: "dr-pp-mirror",
      type: "object",
      name: "The shaving mirror",
      at: 3,
      stages: [],
      end: 3,
      boards: [MAIN],
    }),
  ],
  knowledgeItems: [
    knowledge({
      id: "dr-kn-invite",
      type: "reveal",
      name: "He must be invited in",
      at: 2,
      stages: [25],
      end: 27,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-letters",
      type: "foreshadowing",
      name: "The letters are dated ahead",
      at: 4,
      stages: [],
      end: 7,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-suitors",
      type: "reveal",
      name: "Three men love Lucy",
      at: 9,
      stages: [],
      end: 15,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-lucy",
      type: "realisation",
      name: "Lucy is the bloofer lady",
      at: 20,
      stages: [21],
      end: 22,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-young",
      type: "reveal",
      name: "The Count has grown young",
      at: 24,
      stages: [],
      end: 24,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-bond",
      type: "reveal",
      name: "Mina is bound to the Count",
      at: 27,
      stages: [30],
      end: 32,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-peace",
      type: "reframe",
      name: "Peace on the Count's face",
      at: 37,
      stages: [],
      end: 37,
      boards: [MAIN],
    }),
    knowledge({
      id: "dr-kn-rules",
      type: "correction",
      name: "His power ceases at daybreak",
      at: 23,
      stages: [35],
      end: 36,
      boards: [MAIN],
    }),
  ],
  cmmState: matrix(
    ["Count Dracula", "Jonathan Harker", "Mina Harker", "Abraham Van Helsing", "Lucy Westenra"],
    cast.charProfiles,
    [
      ["Prisoner and host", "Jonathan Harker", 0, "Count Dracula", 0, "opposition"],
      ["The hunter and the hunted", "Abraham Van Helsing", 0, "Count Dracula", 1, "opposition"],
      ["Bound in blood", "Mina Harker", 1, "Count Dracula", 0, "conflict"],
      ["Friends", "Mina Harker", 0, "Lucy Westenra", 0, "alliance"],
    ],
  ),
  charRelTree: relTree(
    [
      ["Jonathan Harker", "Mina Harker", "Husband", "romantic"],
      ["Lucy Westenra", "Arthur Holmwood", "Fiancée", "romantic"],
      ["Mina Harker", "Lucy Westenra", "Friend", "friend"],
      ["Abraham Van Helsing", "John Seward", "Teacher", "mentor"],
      ["Count Dracula", "Jonathan Harker", "Captor", "antagonist"],
      ["Count Dracula", "Mina Harker", "Bound in blood", "antagonist"],
      ["Quincey Morris", "Arthur Holmwood", "Friend", "friend"],
    ],
    { "Count Dracula": "The Count", "Abraham Van Helsing": "Professor" },
  ),
};
