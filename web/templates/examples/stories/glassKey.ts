// The Glass Key: a short noir written for the program, and the story the guided tour opens.
// Every panel the tour shows finds content here.
import { demoBoard, dateZones } from "../demoBuild";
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

const MAIN = "demo-tour-main";
const SUB = "demo-tour-subplot";
const Z = dateZones(1700000000000, [
  ["The night of the drowning", "#3b82f6"],
  ["Three days of rain", "#f59e0b"],
  ["The hearing", "#ef4444"],
]);
const zone = (i: number) => (Z[i] as { id: string }).id;

const cast = people({
  "Mara Vell": {
    motives: [
      ["what", "To find who left Leo Danner dead in his own aquarium room", [0, 1, 2]],
      ["need", "To trust her own judgement again after the stenography years", [3, 5]],
      ["fear", "That her brother Felix is the answer she is looking for", [2, 4]],
      ["lie", "Keeping the family out of it is the same as protecting them"],
    ],
    bio: {
      role: "Private inquiry agent",
      age: "34",
      appearance: "Grey raincoat, ink on her cuffs",
      voice: "Dry, exact, never raises it",
    },
    facts: [
      ["skills", "Takes shorthand faster than most people speak"],
      ["habits", "Counts the exits of every room she enters"],
    ],
    backstory: [
      [
        "formative-event",
        "Recorded the trial that cleared a guilty man and has not forgiven the court",
      ],
    ],
  },
  "Felix Vell": {
    motives: [
      ["what", "To pay off the debt he ran up at Danner's tables", [1, 4]],
      ["fear", "His sister finding out how deep the debt goes"],
      ["strategy", "Says whatever keeps the next hour quiet"],
    ],
    bio: {
      role: "Mara's younger brother, a piano tuner",
      age: "27",
      appearance: "Borrowed suit, bitten nails",
      voice: "Quick, charming, apologising",
    },
    facts: [
      ["secrets", "Was in the club the night Danner died"],
      ["skills", "Can hear a string a quarter-tone flat across a room"],
    ],
    backstory: [["family", "Raised by Mara after their mother left for the south"]],
  },
  "Ines Calder": {
    motives: [
      ["what", "To learn the truth before the police bury it", [0, 5]],
      ["need", "To stop singing other people's songs"],
      ["fear", "The judge, and what he keeps in glass"],
    ],
    bio: {
      role: "Singer at the Blue Tern club",
      age: "31",
      appearance: "Green gloves, a scar under the left ear",
      voice: "Low, unhurried, rehearsed",
    },
    facts: [
      ["relationships", "Was Danner's business partner on paper"],
      ["secrets", "Sent the anonymous letter to the harbour police"],
    ],
    backstory: [
      ["past-relationship", "Testified once before Judge Sayle and lost everything she owned"],
    ],
  },
  "Judge Orrin Sayle": {
    motives: [
      ["what", "To keep the glass cabinet in his study closed", [3, 5]],
      ["strategy", "Offers favours before anyone thinks to ask for them"],
      ["stakes", "A seat on the high bench, days away"],
    ],
    bio: {
      role: "Magistrate of the harbour court",
      age: "61",
      appearance: "White hair, black cane, spotless cuffs",
      voice: "Courteous to the point of threat",
    },
    facts: [
      ["secrets", "Collects glass made by a blower who vanished in 1931"],
      ["relationships", "Lent Danner the money that opened the Blue Tern"],
    ],
    backstory: [["obligations", "Owes his career to a verdict he bought"]],
  },
});

const scenes = [
  {
    t: "The Aquarium Room",
    card: 25,
    track: "The Investigation",
    chapter: "One: Water",
    chars: ["Mara Vell", "Ines Calder"],
    pov: "Mara Vell",
    loc: "The Blue Tern",
    date: [zone(0), "1938-11-02"] as [string, string],
    desc: "Mara is hired over a dead man and a key that opens nothing.",
    purpose: {
      goal: "Take the case",
      conflict: "Ines will not say why she cares",
      outcome: "Mara pockets the glass key",
    },
    text: `The Blue Tern closed at three, and by four the only light left was the green glow of the aquarium wall where Leo Danner lay face down among the stones. Someone had drained the tank a foot, enough to drown a man who had been hit first. Ines Calder stood in the doorway in her green gloves and did not cry.

Mara Vell counted the exits: two, and a service hatch behind the bar. She counted the glasses on the counter: three, one with lipstick. Then she knelt by the body and opened Danner's fist. Inside lay a key made entirely of glass, clear as water, its teeth sharp enough to cut.

"It doesn't open anything here," Ines said. "I tried every lock."

"Then someone wanted it found," Mara said. She wrapped the key in her handkerchief and named her fee. Ines paid it in cash, in advance, as if she already knew how the week would end. Outside, the rain began again, and somewhere down the quay a piano was being tuned, one patient note at a time.`,
    beats: [
      {
        t: "Opening image",
        text: "The green wall of water, a drowned man, and a singer who will not weep. The key comes out of his hand before any question is asked.",
        chars: ["Mara Vell"],
      },
      {
        t: "The fee",
        text: "Ines pays in advance and in cash. Mara notes it and says nothing; the reader should notice that she notices.",
        chars: ["Mara Vell", "Ines Calder"],
      },
    ],
  },
  {
    t: "A Brother at the Piano",
    card: -1,
    chapter: "One: Water",
    chars: ["Mara Vell", "Felix Vell"],
    pov: "Mara Vell",
    loc: "Vell Flat",
    date: [zone(0), "1938-11-02"] as [string, string],
    desc: "Felix lies about where he was, and Mara lets him.",
    text: `Felix was at the upright in their flat when Mara came home, his jacket over the chair and his hands too steady on the keys. He played the same fifth over and over, listening for a flaw only he could hear.

"Long night?" he asked without turning round.

"A man drowned in a club on the quay. The Blue Tern." She watched his shoulders. They did not move, which was worse than if they had. "You tuned their piano in the spring."

"I tune everybody's piano." He closed the lid. "I was at the Fitzroy till two, ask anyone."

She did not ask anyone. She made tea, put the glass key on the table between the cups, and let him look at it. Felix picked it up, held it to the lamp, and set it down very carefully, the way a man sets down something he has seen before. Then he kissed the top of her head, said he was tired, and went to bed, leaving the tea to go cold.`,
  },
  {
    t: "The Harbour Court",
    card: 33,
    chapter: "Two: Rain",
    chars: ["Mara Vell", "Judge Orrin Sayle"],
    pov: "Mara Vell",
    loc: "Harbour Court",
    date: [zone(1), "1938-11-04"] as [string, string],
    desc: "The judge offers help nobody asked for.",
    purpose: {
      goal: "Learn who lent Danner money",
      conflict: "Sayle answers a different question",
      outcome: "Mara sees the cane and the cuffs",
    },
    text: `Judge Orrin Sayle received her in his chambers between two hearings, his black cane hooked over the desk and his cuffs so white they looked painted. He knew her name before she gave it. He had read the shorthand of the trial she still dreamed about.

"A terrible business at the Blue Tern," he said. "Danner was a client of the court more often than he liked. If the harbour police are slow, tell them I asked them to hurry."

"I didn't come about the police. I came about the money that opened the club."

Sayle smiled as though she had made a small joke. He spoke for ten minutes about the harbour, about the new bench, about the difficulty of good men in bad times, and not once about money. When she rose to leave he held the door and said, gently, that her brother was a fine musician and it would be a pity if anything interrupted his work. She walked down the court steps into the rain with her hands shaking, and took the long way home.`,
  },
  {
    t: "The Glass Cabinet",
    card: -1,
    chapter: "Two: Rain",
    chars: ["Mara Vell", "Ines Calder"],
    pov: "Mara Vell",
    loc: "Sayle House",
    date: [zone(1), "1938-11-05"] as [string, string],
    desc: "The key opens the judge's collection.",
    text: `Ines got her into Sayle House the way singers get into anywhere: through the kitchen, with a song for the cook and a bottle for the porter. The judge was at a dinner in his honour across the river. His study smelled of beeswax and cold ash.

The cabinet stood against the far wall, taller than a man, every shelf lined with glass: birds, fish, a hand with the fingers half open. All of it was the work of one blower, Ines whispered, a man who had vanished in 1931 after testifying in Sayle's first great case. The lock on the cabinet door was glass as well.

Mara fitted the key. It turned with a sound like ice cracking on a pond. Behind the birds, on the lowest shelf, lay a ledger bound in green cloth and a photograph of a young Orrin Sayle shaking hands with a man whose face had been cut out with a razor. Mara took the ledger. Ines took the photograph, and would not say why her hands were suddenly so careful with it.`,
  },
  {
    t: "What Felix Heard",
    card: -5,
    chapter: "Three: Glass",
    chars: ["Mara Vell", "Felix Vell"],
    pov: "Felix Vell",
    loc: "The Blue Tern",
    date: [zone(0), "1938-11-02"] as [string, string],
    desc: "The night of the drowning, told at last.",
    text: `Felix told it at last at the kitchen table, with the ledger open between them and his own name on a page of debts. He had gone to the Blue Tern at one to beg for time. Danner had laughed and poured him a drink and said the debt was sold, and the buyer was a patient man.

Then the service hatch had opened and two voices came through it, Danner's and an older one, soft and courteous. Felix hid behind the piano he had tuned in the spring. He heard the older man ask for the key back. He heard Danner refuse, say the key was his insurance, say a judge who sent a glassblower to the bottom of the harbour could afford to pay rent.

He heard a blow, and water, and then nothing but the hum of the aquarium pump. He left by the front door and walked home in the rain and played fifths until his sister came in. He had not seen a face. He had heard a cane tap twice on the tiles.`,
    beats: [
      {
        t: "Flashback frame",
        text: "Told in Felix's voice; the kitchen table returns at both ends so the reader never loses the present.",
        chars: ["Felix Vell"],
      },
    ],
  },
  {
    t: "The Hearing",
    card: 23,
    chapter: "Three: Glass",
    chars: ["Mara Vell", "Felix Vell", "Ines Calder", "Judge Orrin Sayle"],
    pov: "Mara Vell",
    loc: "Harbour Court",
    date: [zone(2), "1938-11-08"] as [string, string],
    desc: "Mara reads the record aloud.",
    purpose: {
      goal: "Put Sayle's own words on the record",
      conflict: "He controls the court",
      outcome: "The cabinet is opened in public",
    },
    text: `The inquest sat in Sayle's own court, because in Halvard everything did. The judge was there as a witness of good character, cane across his knees. Mara took the stenographer's chair, which no one thought to refuse her, and asked the coroner if she might read a prior record into the proceedings.

She read the ledger first: every loan, every payment, the sale of a young piano tuner's debt to a buyer marked only with a drawn key. Then she read, from her own shorthand, the judge's words in chambers four days earlier, the warning about her brother. The room went very quiet.

Ines stood and laid the cut photograph on the coroner's table beside the glass key. "The missing face is my father's," she said. "He made the key. He made everything in that cabinet."

Sayle rose to object, and his cane tapped twice on the tiles. Felix, in the gallery, went white and said, loud enough for the record, "That's the sound." The coroner adjourned. The harbour police, for once, were not slow.`,
  },
];

const subplot = [
  {
    t: "Sold Debt",
    track: "Felix's Thread",
    chars: ["Felix Vell"],
    loc: "Vell Flat",
    date: [zone(0), "1938-10-20"] as [string, string],
    text: `Two weeks before the drowning, a man in a good coat stopped Felix outside the Fitzroy and told him, pleasantly, that his debt to Leo Danner no longer belonged to Danner. It had a new owner, who did not want the money back. He wanted a favour, when the time came, and the time would come soon.

Felix laughed it off, bought the man a drink with money he did not have, and went home to play scales until the shaking stopped. He told Mara he had a job tuning the organ at St Bride's. It was half true: he went to St Bride's every afternoon that week and sat in the back pew doing sums on the back of a hymn sheet, and every sum came out the same. He could not pay it. He could only run, or do the favour, and he did not yet know what the favour was.

He kept the hymn sheet folded in his wallet. Later it would be the only honest account of those days that he owned.`,
  },
  {
    t: "The Fitzroy Alibi",
    chars: ["Felix Vell", "Mara Vell"],
    loc: "Vell Flat",
    date: [zone(1), "1938-11-03"] as [string, string],
    text: `The barman at the Fitzroy remembered Felix, because Felix was memorable, but not the hour. He remembered a wet coat and a laugh and a tip too large for a piano tuner. He did not remember two in the morning. By two, he said, he had been asleep on the bar with the till locked under his head.

Felix heard that Mara had asked. She had promised herself she would not, and she had, and she could not tell him so. They circled each other in the flat for a day, polite as lodgers. He tuned the upright twice. She rewrote her notes in longhand and then burned them in the stove, which she had never done in her life.

On the second evening he brought home fish from the quay and cooked it badly, and they ate it anyway, and neither of them said the word Blue Tern. It was the last easy meal they would have for some time, and both of them seemed to know it.`,
  },
  {
    t: "A Favour Called In",
    chars: ["Felix Vell"],
    loc: "Harbour Court",
    date: [zone(1), "1938-11-05"] as [string, string],
    text: `The man in the good coat found Felix again on the court steps, where Felix had gone to look for his sister and lost his nerve. The favour was simple, the man said. Mara was asking about a ledger. If a ledger came into the Vell flat, Felix would bring it to an address on Cable Street, and his debt would be forgiven, and nobody would ever trouble the family again.

"And if I don't?"

The man looked at the rain for a long moment. "Then your sister's old trial will be opened again," he said, "and it will turn out her shorthand was wrong. A stenographer who falsified a record. Think what that would do to her." He touched his hat and went down the steps.

Felix stood there until the court porter asked him to move along. He understood, for the first time, that the favour had never been about money. It had been about which Vell would be made to lie for the judge.`,
  },
  {
    t: "Cable Street",
    chars: ["Felix Vell"],
    loc: "Vell Flat",
    date: [zone(1), "1938-11-06"] as [string, string],
    text: `The ledger sat on the kitchen table in its green cloth, and Mara was asleep in the next room. Felix put on his coat. He picked up the ledger. He got as far as the door of the building and stood in the hall with his hand on the latch, listening to the rain on the fanlight.

He thought about the hymn sheet in his wallet, and the sums that never came out, and the sound of a cane tapping on wet tiles. He thought about Mara in the stenographer's chair at a trial eight years ago, writing down a lie she had been ordered to write, and how she had come home and scrubbed the ink from her cuffs until they bled.

He went back up the stairs. He put the ledger back where it had been, squared its corners with the edge of the table, and woke his sister. "There's something I have to tell you about the Blue Tern," he said, "and you'll want your pencil."`,
  },
  {
    t: "In the Gallery",
    chars: ["Felix Vell", "Mara Vell"],
    loc: "Harbour Court",
    date: [zone(2), "1938-11-08"] as [string, string],
    text: `Felix sat in the public gallery in his borrowed suit, between a fish merchant and a clerk eating an apple. From up there he could see the top of Mara's head bent over the record, and the judge's white hair, and the cane lying across the judge's knees like a sleeping animal.

He had been told to keep still and keep quiet. He managed both for an hour. He kept his hands flat on his thighs while his sister read his debts aloud to a room full of strangers, and he did not look away when heads turned to find him.

Then the judge stood, and the cane came down, twice, on the tiles. Felix's whole body knew the sound before his mind did, the way his ear knew a flat string. He was on his feet and speaking before he had decided anything. Afterwards he could not remember the words, only that the clerk beside him dropped his apple, and that Mara, far below, did not look up, and kept writing.`,
  },
  {
    t: "New Strings",
    chars: ["Felix Vell", "Mara Vell"],
    loc: "Vell Flat",
    date: [zone(2), "1938-11-12"] as [string, string],
    text: `In the week after the hearing Felix restrung the upright, every string, which it had needed for years. It took him four evenings. Mara sat at the table with the newspapers and read him the parts about the judge, and the parts about the glassblower's body found at last in the harbour mud, and skipped the parts about the Vells.

The debt, it turned out, had been forgiven by nobody. It simply ceased to exist when its owner went into a cell. Felix found that he did not feel free so much as light, the way a room feels light after a piano has been carried out of it.

On the last evening he tuned the final string and played a fifth, and it was true. Mara put down the paper. "Play something," she said, "anything that isn't an exercise." He played a song Ines sang at the Blue Tern, slowly, and his sister listened with her eyes closed, and for once neither of them counted the exits.`,
  },
];

const mainNotes: DemoNote[] = [
  {
    id: "gk-n1",
    slot: 0,
    phrase: "green glow of the aquarium wall",
    text: "Keep the green light in every scene at the club: it is the story's colour for guilt.",
  },
  {
    id: "gk-n2",
    slot: 0,
    phrase: "one with lipstick",
    text: "Plant: whose lipstick? Pay this off at the hearing or cut it.",
  },
  {
    id: "gk-n3",
    slot: 1,
    phrase: "too steady on the keys",
    text: "Felix's calm is the tell. Mara reads it; the reader should too.",
  },
  {
    id: "gk-n4",
    slot: 2,
    phrase: "cuffs so white they looked painted",
    text: "Echo Mara's ink-stained cuffs from her bio: clean hands against dirty ones.",
  },
  {
    id: "gk-n5",
    slot: 3,
    phrase: "a sound like ice cracking on a pond",
    text: "The key only ever makes this one sound. Do not describe it twice.",
  },
  {
    id: "gk-n6",
    slot: 4,
    phrase: "a cane tap twice on the tiles",
    text: "The clue Felix does not know he has. Set up in the court scene; pay off at the hearing.",
  },
  {
    id: "gk-n7",
    slot: 5,
    phrase: "the stenographer's chair",
    text: "Mara takes back the chair she lost faith in: her need, resolved in action.",
  },
  {
    id: "gk-n8",
    slot: 5,
    phrase: "were not slow",
    text: "Last line answers Sayle's 'if the harbour police are slow'.",
  },
];
const mainThreads: DemoTag[] = [
  { slot: 0, phrase: "a key made entirely of glass", type: "plant", noteId: "gk-pp-key" },
  { slot: 0, phrase: "It doesn't open anything here", type: "sq", noteId: "gk-sq-key" },
  { slot: 2, phrase: "her brother was a fine musician", type: "knowledge", noteId: "gk-kn-threat" },
  { slot: 3, phrase: "a man who had vanished in 1931", type: "knowledge", noteId: "gk-kn-blower" },
  { slot: 5, phrase: "The missing face is my father's", type: "knowledge", noteId: "gk-kn-ines" },
];
const subNotes: DemoNote[] = [
  {
    id: "gk-s1",
    slot: 0,
    phrase: "folded in his wallet",
    text: "The hymn sheet returns in Cable Street: keep it physical.",
  },
  {
    id: "gk-s2",
    slot: 3,
    phrase: "He went back up the stairs",
    text: "The turn of Felix's thread. No speech; only the stairs.",
  },
];
const subThreads: DemoTag[] = [
  {
    slot: 2,
    phrase: "which Vell would be made to lie for the judge",
    type: "sq",
    noteId: "gk-sq-felix",
  },
];

const main = notesAndTags(MAIN, mainNotes);
const sub = notesAndTags(SUB, subNotes);

export const GLASS_KEY_TAGS = {
  main: [...main.tags, ...mainThreads],
  subplot: [...sub.tags, ...subThreads],
};

const boards = [
  demoBoard({
    id: MAIN,
    name: "The Glass Key",
    style: "book",
    scenes,
    acts: { markers: [2, 4], labels: ["Water", "Rain", "Glass"] },
    zones: { names: ["Act 1", "Act 2", "Act 3"], boundaries: [2, 4] },
    markers: [
      { label: "The drowning", color: "#3b82f6", position: 0 },
      { label: "The cabinet opens", color: "#f59e0b", position: 3 },
    ],
    guideCurve: [4, 5, 6, 7, 6, 9],
  }),
  demoBoard({ id: SUB, name: "Felix's Thread", style: "book", scenes: subplot }),
];
boards[0].stickyNotes = main.notes;
boards[1].stickyNotes = sub.notes;

const BOTH = [MAIN, SUB];

export const GLASS_KEY: DemoStory = {
  title: "The Glass Key",
  medium: "Books",
  description:
    "An original short noir in six scenes and a brother's subplot: a drowned club owner, a key that opens nothing, and a judge who collects glass.",
  planners: boards,
  ...cast,
  locationProfiles: places({
    "The Blue Tern": {
      notes: "A quayside club with an aquarium for a back wall.",
      entries: [
        ["atmosphere", "Green light, wet tiles, a piano slightly flat"],
        ["significance", "Where Danner dies and Felix hides"],
      ],
    },
    "Harbour Court": {
      notes: "Sayle's court, where everything in Halvard is decided.",
      entries: [
        ["atmosphere", "Varnish, rain on tall windows, a stenographer's chair"],
        ["history", "Mara recorded her worst trial here"],
      ],
    },
    "Sayle House": {
      notes: "The judge's house across the river.",
      entries: [
        ["atmosphere", "Beeswax and cold ash"],
        ["significance", "The glass cabinet and the ledger"],
      ],
    },
  }),
  storyDateZones: Z,
  storyQuestions: [
    question({
      id: "gk-sq-key",
      type: "central",
      text: "What does the glass key open?",
      at: 0,
      stages: [1, 2],
      end: 3,
      chars: ["Mara Vell"],
      boards: [MAIN],
    }),
    question({
      id: "gk-sq-killer",
      type: "central",
      text: "Who killed Leo Danner?",
      at: 0,
      stages: [2, 4],
      end: 5,
      chars: ["Mara Vell", "Judge Orrin Sayle"],
      boards: [MAIN],
    }),
    question({
      id: "gk-sq-felix",
      type: "subplot",
      text: "Will Felix lie for the judge?",
      at: 2,
      stages: [3],
      end: 3,
      chars: ["Felix Vell"],
      boards: [SUB],
    }),
  ],
  plantPayoffs: [
    plant({
      id: "gk-pp-key",
      type: "object",
      name: "The glass key",
      at: 0,
      stages: [1],
      end: 3,
      boards: [MAIN],
    }),
    plant({
      id: "gk-pp-cane",
      type: "phrase",
      name: "The cane taps twice",
      at: 2,
      stages: [4],
      end: 5,
      chars: ["Judge Orrin Sayle"],
      boards: [MAIN],
    }),
    plant({
      id: "gk-pp-hymn",
      type: "object",
      name: "The hymn sheet of sums",
      at: 0,
      stages: [],
      end: 3,
      chars: ["Felix Vell"],
      boards: [SUB],
    }),
  ],
  knowledgeItems: [
    knowledge({
      id: "gk-kn-threat",
      type: "reveal",
      name: "Sayle knows about Felix",
      at: 2,
      stages: [],
      end: 4,
      boards: BOTH,
    }),
    knowledge({
      id: "gk-kn-blower",
      type: "foreshadowing",
      name: "The glassblower vanished after Sayle's first case",
      at: 3,
      stages: [],
      end: 4,
      boards: [MAIN],
    }),
    knowledge({
      id: "gk-kn-ines",
      type: "confession",
      name: "Ines is the glassblower's daughter",
      at: 3,
      stages: [],
      end: 5,
      chars: ["Ines Calder"],
      boards: [MAIN],
    }),
    knowledge({
      id: "gk-kn-alibi",
      type: "misdirection",
      name: "Felix was at the Fitzroy",
      at: 1,
      stages: [],
      end: 4,
      chars: ["Felix Vell"],
      boards: BOTH,
    }),
    knowledge({
      id: "gk-kn-debt",
      type: "reveal",
      name: "Felix's debt was sold",
      at: 4,
      stages: [],
      end: 5,
      boards: BOTH,
    }),
    knowledge({
      id: "gk-kn-record",
      type: "realisation",
      name: "Mara's old record was ordered false",
      at: 3,
      stages: [],
      end: 5,
      chars: ["Mara Vell"],
      boards: [SUB],
      corrects: "gk-kn-alibi",
    }),
  ],
  cmmState: matrix(Object.keys(cast.charProfiles), cast.charProfiles, [
    ["Sister and brother", "Mara Vell", 2, "Felix Vell", 1, "conflict"],
    ["The same enemy", "Ines Calder", 2, "Judge Orrin Sayle", 0, "opposition"],
    ["Two kinds of truth", "Mara Vell", 0, "Ines Calder", 0, "alliance"],
  ]),
  charRelTree: relTree(
    [
      ["Mara Vell", "Felix Vell", "Sister and guardian", "family"],
      ["Mara Vell", "Ines Calder", "Client", "professional"],
      ["Judge Orrin Sayle", "Felix Vell", "Owns his debt", "antagonist"],
      ["Ines Calder", "Judge Orrin Sayle", "Father's ruin", "antagonist"],
    ],
    { "Mara Vell": "Inquiry agent", "Judge Orrin Sayle": "Magistrate" },
  ),
};
