// Hamlet: the play on one board of twenty scenes, the court's counter-plot, and notebooks of
// characters and places. The stacked beats carry the stems and thread tags.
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
import type { DemoStory, DemoTag } from "../demoTypes";
import { HAMLET_SCENES } from "./hamletScenes";

const PLAY = "demo-hamlet-play";
const COURT = "demo-ham-court";
const photo = (slug: string) => demoPhoto("hamlet", `characters/${slug}`);
const place = (slug: string) => demoPhoto("hamlet", `locations/${slug}`);

const stems: DemoNote[] = [];
const threads: DemoTag[] = [];
const scenes: DemoScene[] = HAMLET_SCENES.map((s, slot) => ({
  ...s,
  beats: s.beats.map(([t, text, ...tags], beat) => {
    for (const [phrase, kind, note] of tags) {
      const [type, id] = kind.split(":");
      if (id) threads.push({ slot, beat, phrase, type, noteId: id });
      else
        stems.push({
          id: `ham-stem-${stems.length + 1}`,
          slot,
          beat,
          phrase,
          text: note ?? "",
          stem: kind,
        });
    }
    return { t, text, chars: s.chars?.slice(0, 2), status: "draft2" };
  }),
}));
const marked = notesAndTags(PLAY, stems);

/** The play's stem notes and thread tags, for the load's build steps. */
export const HAMLET_TAGS = [...marked.tags, ...threads];

const court: DemoScene[] = [
  [
    "The Hasty Wedding",
    "Claudius marries his brother's widow within two months and calls it a mixture of mirth and mourning. The court applauds because the alternative is to ask questions.",
  ],
  [
    "Summoning the Friends",
    "Rosencrantz and Guildenstern are brought from Wittenberg and paid to find out what troubles the prince. Claudius calls it care; it is surveillance.",
  ],
  [
    "The Lobby Watch",
    "With Polonius, the king places Ophelia as bait and hides behind the tapestry. He hears no love in Hamlet's words, only danger, and decides on England.",
  ],
  [
    "The Chapel",
    "Claudius tries to pray and cannot give up his crown or his queen. His words fly up; his thoughts remain below.",
  ],
  [
    "The Commission",
    "The sealed letters to the English king ask for Hamlet's head without delay. The king's plan depends on two men who do not know what they carry.",
  ],
  [
    "Managing Laertes",
    "Laertes returns with a mob; Claudius meets him unarmed, lets him rage, then turns his grief against Hamlet with patient questions.",
  ],
  [
    "Three Layers of Murder",
    "An unbated foil, a poison from a mountebank, a cup with a pearl: the king plans for every failure but his own.",
  ],
  [
    "The Poisoned Cup",
    "The queen drinks before he can stop her. Claudius says she swoons at the sight of blood. It is his last lie.",
  ],
].map(([t, text], i) => ({
  t,
  text,
  chars: ["Claudius"],
  loc: i === 3 ? "The Chapel" : "The Great Hall",
  track: i === 0 ? "The Counter-Plot" : undefined,
  status: "done",
}));

const CAST: [string, string, string, [string, string, string, string, string]][] = [
  [
    "Hamlet",
    "hamlet",
    "Prince of Denmark, student at Wittenberg, son of the murdered king.",
    [
      "A grieving son called home to a wedding.",
      "His father's death and his mother's haste.",
      "That thinking a thing through is the same as being ready to do it.",
      "The sea voyage and the sealed commission.",
      "Readiness: he stops planning and acts.",
    ],
  ],
  [
    "Claudius",
    "claudius",
    "King of Denmark by murder and marriage.",
    [
      "A capable ruler with a buried crime.",
      "Envy of an older, better-loved brother.",
      "That a crime can be kept and forgiven at once.",
      "The Mousetrap shows him he is known.",
      "He dies by his own poison.",
    ],
  ],
  [
    "Gertrude",
    "gertrude",
    "Queen of Denmark, Hamlet's mother.",
    [
      "A queen who chooses comfort over questions.",
      "Widowed, and afraid of being alone.",
      "That looking away is the same as innocence.",
      "Her son shows her the two portraits.",
      "She drinks the cup meant for him.",
    ],
  ],
  [
    "Polonius",
    "polonius",
    "Lord Chamberlain, father of Laertes and Ophelia.",
    [
      "An adviser in love with his own advice.",
      "A career built on knowing secrets.",
      "That overhearing is understanding.",
      "He hides behind the arras once too often.",
      "Killed as a rat.",
    ],
  ],
  [
    "Ophelia",
    "ophelia",
    "Daughter of Polonius, loved by Hamlet.",
    [
      "A young woman everyone instructs.",
      "Her mother is never mentioned.",
      "That obedience will keep her safe.",
      "Her father is killed by the man she loved.",
      "She drowns, singing.",
    ],
  ],
  [
    "Laertes",
    "laertes",
    "Son of Polonius, a swordsman home from France.",
    [
      "A son who acts where Hamlet thinks.",
      "A father buried in secret.",
      "That honour needs revenge at any price.",
      "He agrees to the poisoned foil.",
      "He dies forgiving and forgiven.",
    ],
  ],
  [
    "Horatio",
    "horatio",
    "Hamlet's friend and fellow student.",
    [
      "The one honest witness.",
      "An outsider at a court of liars.",
      "That reason can explain a ghost.",
      "He sees the Ghost himself.",
      "He lives to tell the story.",
    ],
  ],
  [
    "The Ghost",
    "ghost",
    "The spirit of the murdered King Hamlet.",
    [
      "A father who asks for revenge.",
      "Murdered in his sleep, unshriven.",
      "That vengeance can leave the mind untainted.",
      "He returns to whet a blunted purpose.",
      "He is not seen again after the closet.",
    ],
  ],
];

const boards = [
  demoBoard({
    id: PLAY,
    name: "Hamlet",
    style: "play",
    scenes,
    structure: "Five-Act Pyramid",
    acts: { markers: [5, 7, 11, 18], labels: ["Act I", "Act II", "Act III", "Act IV", "Act V"] },
    zones: { names: ["Act I", "Act II", "Act III", "Act IV", "Act V"], boundaries: [5, 7, 11, 18] },
    markers: [
      { label: "The Ghost speaks", color: "#6366f1", position: 4 },
      { label: "The Mousetrap", color: "#dc2626", position: 8 },
      { label: "Hamlet returns", color: "#0d9488", position: 16 },
    ],
    guideCurve: [3, 4, 3, 5, 7, 4, 5, 6, 9, 7, 9, 6, 5, 6, 6, 7, 5, 8, 8, 10],
  }),
  demoBoard({ id: COURT, name: "The Court's Counter-Plot", style: "plain", scenes: court }),
  notebookBoard(
    "demo-hamlet-chars",
    "Hamlet: Characters",
    CAST.map(([name, slug, text, pages]) => characterPage(name, photo(slug), text, pages)),
  ),
  notebookBoard("demo-hamlet-locs", "Hamlet: Locations and Themes", [
    placePage(
      "The Battlements",
      place("battlements"),
      "The freezing walls where the Ghost walks.",
      "Night scenes only: cold, watchmen, cannon from below.",
    ),
    placePage(
      "The Great Hall",
      place("great-hall"),
      "Claudius's court: light, music, public speech.",
      "Every public lie of the play is told here.",
    ),
    placePage(
      "Polonius's House",
      place("polonius-house"),
      "A family of advice and instruction.",
      "Where Ophelia is told what to feel.",
    ),
    placePage(
      "The Queen's Closet",
      place("queens-closet"),
      "Gertrude's private room and its arras.",
      "The only scene of mother and son alone.",
    ),
    placePage(
      "The Churchyard",
      place("churchyard"),
      "Graves, skulls and jokes.",
      "Death made ordinary by the men who dig.",
    ),
    placePage(
      "Revenge",
      undefined,
      "What the Ghost asks for, and what it costs.",
      "Three avenging sons: Hamlet, Laertes, Fortinbras.",
    ),
    placePage(
      "Seeming",
      undefined,
      "Painted faces, acted madness, a play within the play.",
      "Nobody at Elsinore is only what they seem.",
    ),
    placePage(
      "Thought and Action",
      undefined,
      "The delay at the centre of the tragedy.",
      "Thinking too precisely on the event.",
    ),
    placePage("Mortality", undefined, "From the Ghost to Yorick's skull.", "The readiness is all."),
  ]),
];
boards[0].stickyNotes = marked.notes;

const cast = people({
  Hamlet: {
    motives: [
      ["what", "To avenge his father's murder", [4, 9, 19]],
      ["need", "To act without first being certain", [19]],
      ["fear", "That the Ghost is a devil sent to damn him", [6]],
      ["lie", "That thinking a thing through is the same as being ready to do it"],
    ],
    bio: {
      role: "Prince of Denmark",
      age: "30",
      appearance: "Inky cloak, customary suits of solemn black",
    },
    facts: [
      ["skills", "A fine swordsman who has kept in practice"],
      ["relationships", "Loved Ophelia and sent her letters"],
    ],
    backstory: [["education", "A student at Wittenberg"]],
  },
  Claudius: {
    motives: [
      ["what", "To keep the crown and the queen", [1, 13]],
      ["fear", "Discovery of the murder", [8]],
      ["strategy", "Watches, delegates, and poisons"],
    ],
    bio: { role: "King of Denmark", age: "50" },
    facts: [["secrets", "Poisoned his brother in the orchard"]],
    backstory: [["family", "Younger brother of the old king"]],
  },
  Gertrude: {
    motives: [
      ["what", "Peace between husband and son", [1]],
      ["lie", "That looking away is innocence"],
    ],
    bio: { role: "Queen of Denmark", age: "47" },
    facts: [["relationships", "Married her husband's brother within two months"]],
    backstory: [["past-relationship", "Wife of the old king for thirty years"]],
  },
  Polonius: {
    motives: [
      ["what", "To be the king's indispensable adviser", [5, 6]],
      ["strategy", "By indirections find directions out"],
    ],
    bio: { role: "Lord Chamberlain", age: "60" },
    facts: [["habits", "Hides to listen"]],
    backstory: [["obligations", "Served the old king before the new"]],
  },
  Ophelia: {
    motives: [
      ["what", "To obey her father and keep Hamlet's love", [2, 7]],
      ["fear", "Being thought dishonourable"],
    ],
    bio: { role: "Daughter of Polonius", age: "18" },
    facts: [["experiences", "Returned Hamlet's gifts on her father's orders"]],
    backstory: [["family", "Raised by her father and brother"]],
  },
  Laertes: {
    motives: [
      ["what", "Revenge for his father and sister", [15, 17, 19]],
      ["strategy", "Agrees to any means, however foul"],
    ],
    bio: { role: "Son of Polonius", age: "24" },
    facts: [["skills", "Famed in France for his rapier"]],
    backstory: [["education", "Lives in Paris"]],
  },
  Horatio: {
    motives: [
      ["what", "To stand by his friend", [0, 18]],
      ["need", "To tell the story truly", [19]],
    ],
    bio: { role: "Scholar, Hamlet's friend", age: "30" },
    facts: [["witnessed", "Saw the Ghost on the walls"]],
    backstory: [["education", "Studied with Hamlet at Wittenberg"]],
  },
  "The Ghost": {
    motives: [
      ["what", "Revenge on his murderer", [4]],
      ["need", "That Gertrude be left to heaven"],
    ],
    bio: { role: "The late King Hamlet" },
    facts: [["events", "Killed old Fortinbras in single combat"]],
    backstory: [["trauma", "Murdered asleep, without confession"]],
  },
  Fortinbras: { motives: [["what", "To win back his father's lands", [14, 19]]] },
});

export const HAMLET: DemoStory = {
  title: "Hamlet",
  medium: "Theatre",
  description:
    "Shakespeare's tragedy retold scene by scene in play form, with the court's counter-plot and notebooks of the people and places of Elsinore.",
  planners: boards,
  ...cast,
  charPhotos: Object.fromEntries(
    [
      ...CAST.map(([name, slug]) => [name, slug]),
      ["Fortinbras", "fortinbras"],
      ["Rosencrantz", "rosencrantz"],
      ["Guildenstern", "guildenstern"],
      ["Osric", "osric"],
      ["Gravedigger", "gravedigger"],
      ["Player King", "player-king"],
      ["Marcellus", "marcellus"],
      ["Bernardo", "bernardo"],
    ].map(([n, s]) => [n, photo(s)]),
  ),
  locationProfiles: places({
    "The Battlements": {
      notes: "The castle walls at night.",
      photo: place("battlements"),
      entries: [["atmosphere", "Bitter cold, watchfires, a ghost"]],
    },
    "The Great Hall": {
      notes: "The court in public.",
      photo: place("great-hall"),
      entries: [["significance", "The Mousetrap and the duel"]],
    },
    "Polonius's House": {
      notes: "A family home full of advice.",
      photo: place("polonius-house"),
      entries: [["significance", "Where Ophelia is ordered away from Hamlet"]],
    },
    "The Queen's Closet": {
      notes: "Gertrude's private chamber.",
      photo: place("queens-closet"),
      entries: [["significance", "Polonius dies behind its arras"]],
    },
    "The Churchyard": {
      notes: "Where Ophelia is buried with maimed rites.",
      photo: place("churchyard"),
      entries: [["atmosphere", "Spades, songs, skulls"]],
    },
  }),
  storyDateZones: dateZones(1700000100000, [
    ["The wedding month", "#6366f1"],
    ["Two months on", "#0ea5e9"],
    ["The night of the play", "#dc2626"],
    ["The voyage", "#0d9488"],
    ["The last day", "#1d1d1d"],
  ]),
  storyQuestions: [
    question({
      id: "ham-sq-ghost",
      type: "central",
      text: "Is the Ghost honest, or a devil?",
      at: 0,
      stages: [4, 6],
      end: 8,
      chars: ["Hamlet"],
      boards: [PLAY],
    }),
    question({
      id: "ham-sq-revenge",
      type: "central",
      text: "Will Hamlet avenge his father?",
      at: 4,
      stages: [9, 14],
      end: 19,
      chars: ["Hamlet", "Claudius"],
      boards: [PLAY, COURT],
    }),
    question({
      id: "ham-sq-mad",
      type: "character",
      text: "Is Hamlet mad, or acting?",
      at: 4,
      stages: [5, 7, 10],
      end: null,
      chars: ["Hamlet"],
      boards: [PLAY],
    }),
    question({
      id: "ham-sq-ophelia",
      type: "subplot",
      text: "What will become of Ophelia?",
      at: 2,
      stages: [7, 15],
      end: 17,
      chars: ["Ophelia"],
      boards: [PLAY],
    }),
    question({
      id: "ham-sq-denmark",
      type: "theme",
      text: "Who will rule Denmark?",
      at: 0,
      stages: [14],
      end: 19,
      chars: ["Fortinbras"],
      boards: [PLAY],
    }),
  ],
  plantPayoffs: [
    plant({
      id: "ham-pp-poison",
      type: "object",
      name: "Poison in the ear",
      at: 4,
      stages: [8],
      end: 19,
      boards: [PLAY],
    }),
    plant({
      id: "ham-pp-letter",
      type: "object",
      name: "The sealed commission",
      at: 13,
      stages: [16],
      end: 19,
      boards: [PLAY, COURT],
    }),
    plant({
      id: "ham-pp-foil",
      type: "object",
      name: "The unbated foil",
      at: 17,
      stages: [],
      end: 19,
      chars: ["Laertes"],
      boards: [PLAY, COURT],
    }),
    plant({
      id: "ham-pp-skull",
      type: "symbol",
      name: "Yorick's skull",
      at: 18,
      stages: [],
      end: 19,
      boards: [PLAY],
    }),
    plant({
      id: "ham-pp-antic",
      type: "phrase",
      name: "An antic disposition",
      at: 4,
      stages: [6, 12],
      end: 18,
      chars: ["Hamlet"],
      boards: [PLAY],
    }),
  ],
  knowledgeItems: [
    knowledge({
      id: "ham-kn-murder",
      type: "reveal",
      name: "Claudius killed the old king",
      at: 4,
      stages: [8, 9],
      end: 19,
      boards: [PLAY],
    }),
    knowledge({
      id: "ham-kn-spy",
      type: "misdirection",
      name: "Polonius listens behind the arras",
      at: 7,
      stages: [],
      end: 10,
      boards: [PLAY],
    }),
    knowledge({
      id: "ham-kn-rg",
      type: "confession",
      name: "Rosencrantz and Guildenstern were sent for",
      at: 6,
      stages: [],
      end: 6,
      boards: [PLAY],
    }),
    knowledge({
      id: "ham-kn-pirates",
      type: "reveal",
      name: "Pirates brought Hamlet home",
      at: 16,
      stages: [],
      end: 17,
      boards: [PLAY],
    }),
    knowledge({
      id: "ham-kn-plot",
      type: "foreshadowing",
      name: "The foil and the cup are poisoned",
      at: 17,
      stages: [],
      end: 19,
      boards: [PLAY, COURT],
    }),
  ],
  cmmState: matrix(["Hamlet", "Claudius", "Gertrude", "Laertes", "Ophelia"], cast.charProfiles, [
    ["Revenge against the crown", "Hamlet", 0, "Claudius", 0, "opposition"],
    ["Two avenging sons", "Hamlet", 0, "Laertes", 0, "mirror"],
    ["A mother between them", "Gertrude", 0, "Hamlet", 2, "conflict"],
    ["Obedience and love", "Ophelia", 0, "Hamlet", 0, "conflict"],
  ]),
  charRelTree: relTree(
    [
      ["Hamlet", "Claudius", "Uncle and stepfather", "antagonist"],
      ["Hamlet", "Gertrude", "Mother", "family"],
      ["Hamlet", "Ophelia", "Beloved", "romantic"],
      ["Hamlet", "Horatio", "Friend", "friend"],
      ["Polonius", "Ophelia", "Father", "family"],
      ["Polonius", "Laertes", "Father", "family"],
      ["Claudius", "Gertrude", "Husband", "romantic"],
      ["Hamlet", "The Ghost", "Son", "family"],
    ],
    { Hamlet: "Prince of Denmark", Claudius: "King" },
  ),
};
