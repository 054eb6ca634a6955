// The Wonderful Wizard of Oz: the novel on twenty-four chapter slots, the Witch's campaign on a
// board of its own, and notebooks of characters, places and themes.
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
import { OZ_CHAPTERS } from "./ozChapters";

const MAIN = "demo-woz-main";
const WITCH = "demo-woz-witch";
const photo = (slug: string) => demoPhoto("Oz", `characters/${slug}`);
const place = (slug: string) => demoPhoto("Oz", `locations/${slug}`);

const notes: DemoNote[] = [];
const threads: DemoTag[] = [];
const chapters: DemoScene[] = OZ_CHAPTERS.map(({ tags, ...scene }, slot) => {
  for (const [phrase, what] of tags) {
    const [type, id] = what.split(":");
    if (id && ["sq", "plant", "knowledge"].includes(type))
      threads.push({ slot, phrase, type, noteId: id });
    else notes.push({ id: `oz-n${notes.length + 1}`, slot, phrase, text: what });
  }
  return {
    ...scene,
    beats: [{ t: "Chapter beat", text: scene.desc ?? scene.t, chars: scene.chars?.slice(0, 1) }],
  };
});
const marked = notesAndTags(MAIN, notes);

/** The chapter notes and thread tags, for the load's build steps. */
export const OZ_TAGS = [...marked.tags, ...threads];

const campaign: DemoScene[] = [
  [
    "The Shoes Go East",
    "News reaches the West: the Witch of the East is dead under a farmhouse, and her silver shoes are walking towards the Emerald City on a child's feet.",
  ],
  [
    "The Eye",
    "From her castle the Witch watches the four travellers turn west. One eye, as strong as a telescope, and a whistle of silver.",
  ],
  [
    "Forty Wolves",
    "Her first answer is the wolves. The Tin Woodman meets them one at a time on a narrow path and the pack never returns.",
  ],
  [
    "Forty Crows",
    "The crows are sent to peck out eyes. The Scarecrow, who has nothing to lose, catches every one by the neck.",
  ],
  [
    "The Black Bees",
    "The bees break their stings on tin and die; the others lie safe under the Scarecrow's straw.",
  ],
  [
    "The Winkie Spears",
    "Her slave soldiers run from the Lion's roar. The Witch beats them and sends them back to work.",
  ],
  [
    "The Third Call",
    "The Golden Cap's last wish for her: the Winged Monkeys scatter the companions and bring the girl to her door, unharmed.",
  ],
  [
    "The Bucket",
    "An invisible bar, a stolen shoe, a bucket of water. The Witch who feared the dark and the rain melts on her own clean floor.",
  ],
].map(([t, text], i) => ({
  t,
  text,
  chars: ["Wicked Witch of the West"],
  loc: "Winkie Country",
  track: i === 0 ? "The Campaign" : undefined,
  status: "done",
}));

type Page = [string, string, string, [string, string, string, string, string]];
const CAST: Page[] = [
  [
    "Dorothy",
    "dorothy",
    "A Kansas girl carried to Oz by a cyclone.",
    [
      "A practical child in a grey world.",
      "A home without colour or laughter, save Toto.",
      "That someone else holds the power to send her home.",
      "The Witch melts at her own hand.",
      "She learns the shoes were hers all along.",
    ],
  ],
  [
    "Toto",
    "toto",
    "A little black dog with twinkling eyes.",
    [
      "The only joy of the farm.",
      "Hides under the bed as the cyclone comes.",
      "None: Toto is exactly what he seems.",
      "Tips over the Wizard's screen.",
      "Runs after a kitten and keeps Dorothy in Oz.",
    ],
  ],
  [
    "Scarecrow",
    "scarecrow",
    "A man of straw who wants brains.",
    [
      "Made the day before yesterday.",
      "A crow was not afraid of him.",
      "That cleverness must be given, not used.",
      "Thinks of every plan on the road.",
      "Rules the Emerald City.",
    ],
  ],
  [
    "Tin Woodman",
    "tin-woodman",
    "A woodman of tin who wants a heart.",
    [
      "Once a Munchkin in love.",
      "An enchanted axe took him apart.",
      "That he cannot love without a heart.",
      "Weeps for a beetle, saves a mouse.",
      "Rules the Winkies.",
    ],
  ],
  [
    "Cowardly Lion",
    "cowardly-lion",
    "The King of Beasts, afraid of everything.",
    [
      "Expected to be brave from birth.",
      "Every danger makes his heart beat fast.",
      "That courage means feeling no fear.",
      "Kills the great spider.",
      "King of the forest beasts.",
    ],
  ],
  [
    "The Wizard",
    "wizard",
    "The ruler of the Emerald City, and a humbug.",
    [
      "A balloonist from Omaha.",
      "Blown into a country that thought him a god.",
      "That a good trick is as good as magic.",
      "Toto exposes him behind the screen.",
      "Floats away in his balloon.",
    ],
  ],
  [
    "Wicked Witch of the West",
    "wicked-witch",
    "Ruler of the Winkies, with one powerful eye.",
    [
      "A tyrant of the yellow west.",
      "Afraid of the dark and of water.",
      "That power can be taken by force.",
      "She steals one silver shoe.",
      "Melted by a bucket of water.",
    ],
  ],
  [
    "Glinda",
    "glinda",
    "The Good Witch of the South.",
    [
      "The most powerful witch of Oz.",
      "Rules the red country of the Quadlings.",
      "None: she knows what the shoes can do.",
      "Takes the Golden Cap and frees the Monkeys.",
      "Sends Dorothy home.",
    ],
  ],
  [
    "Witch of the North",
    "witch-of-the-north",
    "A kindly old witch dressed in white.",
    [
      "Welcomes Dorothy to the Munchkins.",
      "Not strong enough to free the East herself.",
      "That the Wizard can solve any trouble.",
      "Her kiss protects Dorothy from harm.",
      "Vanishes when she spins on her heel.",
    ],
  ],
  [
    "Aunt Em",
    "aunt-em",
    "Dorothy's aunt, grey from the prairie.",
    [
      "Came to Kansas young and pretty.",
      "The sun and wind took her sparkle.",
      "That joy is a thing for children.",
      "Dives into the cyclone cellar.",
      "Runs from the house to meet her niece.",
    ],
  ],
  [
    "Uncle Henry",
    "uncle-henry",
    "A farmer who never laughs.",
    [
      "Works hard from morning till night.",
      "A dry and dusty life.",
      "That there is no time for play.",
      "Builds a new farmhouse.",
      "Waits for Dorothy's return.",
    ],
  ],
  [
    "Queen of the Field Mice",
    "queen-mouse",
    "A little grey queen saved from a wildcat.",
    [
      "Ruler of thousands of mice.",
      "Nearly eaten by a wildcat.",
      "That the great do not help the small.",
      "Her people pull the Lion from the poppies.",
      "Gives Dorothy a whistle to call them.",
    ],
  ],
];

const LOCS: [string, string, string, string][] = [
  [
    "The Kansas Farm",
    "kansas-farm",
    "One grey room on a grey prairie, and a cyclone cellar.",
    "Grey is the colour of Kansas: the measure of every colour of Oz.",
  ],
  [
    "Munchkin Country",
    "munchkin-country",
    "Blue houses and kind little people in the east.",
    "Where the house lands and the silver shoes are found.",
  ],
  [
    "The Yellow Brick Road",
    "yellow-brick-road",
    "The road from the Munchkins to the Emerald City.",
    "Broken in places: it asks for care, not magic.",
  ],
  [
    "The Great Forest",
    "great-forest",
    "Dark woods, a ditch, and the Kalidahs.",
    "Where the Lion joins and the Woodman is found rusted.",
  ],
  [
    "The Poppy Field",
    "poppy-field",
    "Scarlet flowers whose scent brings deadly sleep.",
    "The one danger the straw and tin men are safe from.",
  ],
  [
    "The Emerald City",
    "emerald-city",
    "A green city seen through green spectacles.",
    "Half its wonder is a trick of the eye.",
  ],
  [
    "Winkie Country",
    "winkie-country",
    "The yellow west, ruled by the Wicked Witch.",
    "No road leads there; the Witch's eye sees everyone coming.",
  ],
  [
    "The Dainty China Country",
    "china-country",
    "A fragile land of living china.",
    "Taken away, its people stiffen into ornaments.",
  ],
  [
    "Quadling Country",
    "quadling-country",
    "The red south, with fighting trees and Hammer-Heads.",
    "The last stretch of the journey home.",
  ],
  [
    "Glinda's Palace",
    "glinda-palace",
    "A throne of rubies on the edge of the desert.",
    "Where the secret of the shoes is told.",
  ],
];

const boards = [
  demoBoard({
    id: MAIN,
    name: "The Wonderful Wizard of Oz",
    style: "book",
    scenes: chapters,
    structure: "Hero's Journey (12 Stages)",
    acts: { markers: [6, 17], labels: ["Departure", "Initiation", "Return"] },
    zones: { names: ["Act 1", "Act 2", "Act 3"], boundaries: [6, 17] },
    markers: [
      { label: "Oz the Terrible", color: "#16a34a", position: 10 },
      { label: "The Witch melts", color: "#ca8a04", position: 12 },
      { label: "The humbug revealed", color: "#475569", position: 14 },
    ],
    guideCurve: [6, 3, 3, 3, 4, 6, 7, 8, 5, 4, 5, 6, 9, 5, 7, 4, 6, 5, 6, 4, 6, 6, 5, 8],
  }),
  demoBoard({ id: WITCH, name: "The Witch's Counter-Campaign", style: "book", scenes: campaign }),
  notebookBoard(
    "demo-woz-chars",
    "Characters",
    CAST.map(([n, s, text, pages]) => characterPage(n, photo(s), text, pages)),
  ),
  notebookBoard("demo-woz-locs", "Locations and Themes", [
    ...LOCS.map(([n, s, text, detail]) => placePage(n, place(s), text, detail)),
    placePage(
      "Home",
      undefined,
      "There is no place like home.",
      "Dorothy's wish, which nobody in Oz understands.",
    ),
    placePage(
      "Brains, Heart and Courage",
      undefined,
      "Each companion already has what he asks for.",
      "The gifts are bran, silk and a green drink.",
    ),
    placePage(
      "The Humbug",
      undefined,
      "Power that is only believed in.",
      "The Wizard is a good man and a bad wizard.",
    ),
    placePage(
      "Colour",
      undefined,
      "Each country of Oz has its colour.",
      "Blue, green, yellow, red, and the grey of Kansas.",
    ),
    placePage(
      "Friendship",
      undefined,
      "No reward is taken until Dorothy is safe.",
      "Loyalty is the book's real magic.",
    ),
  ]),
];
boards[0].stickyNotes = marked.notes;

const cast = people({
  Dorothy: {
    motives: [
      ["what", "To get home to Aunt Em", [0, 10, 23]],
      ["need", "To trust her own power", [12, 22]],
      ["fear", "Never seeing Kansas again"],
    ],
    bio: { role: "A Kansas girl", age: "10", appearance: "Blue and white gingham, silver shoes" },
    facts: [["relationships", "Lives with her aunt and uncle"]],
    backstory: [["family", "An orphan raised on the prairie"]],
  },
  Scarecrow: {
    motives: [
      ["what", "Brains", [2, 15]],
      ["lie", "That he cannot think"],
    ],
    bio: { role: "Companion", appearance: "Straw, a painted face" },
    facts: [["knowledge", "Thinks of every plan on the road"]],
  },
  "Tin Woodman": {
    motives: [
      ["what", "A heart", [4, 15]],
      ["lie", "That he cannot love"],
    ],
    bio: { role: "Companion", appearance: "Tin, an axe, an oil-can" },
    facts: [["health", "Rusts in the rain"]],
    backstory: [["trauma", "An enchanted axe cut him to pieces"]],
  },
  "Cowardly Lion": {
    motives: [
      ["what", "Courage", [5, 15, 20]],
      ["fear", "Everything"],
    ],
    bio: { role: "Companion", appearance: "A great lion who trembles" },
    facts: [["experiences", "Carries his friends across the ditch"]],
    backstory: [["expectations", "Born the King of Beasts and expected to be brave"]],
  },
  "The Wizard": {
    motives: [
      ["what", "To keep his secret", [10, 14]],
      ["strategy", "Be anything the visitor fears most"],
    ],
    bio: { role: "Ruler of the Emerald City", age: "60s" },
    facts: [["secrets", "A balloonist from Omaha"]],
    backstory: [["formative-event", "His balloon drifted into Oz"]],
  },
  "Wicked Witch of the West": {
    motives: [
      ["what", "The silver shoes", [11, 12]],
      ["fear", "Water and the dark"],
    ],
    bio: { role: "Ruler of the Winkies", appearance: "One eye, a silver whistle" },
    facts: [["skills", "Commands wolves, crows and bees"]],
    backstory: [["obligations", "Owns the Golden Cap and its three wishes"]],
  },
  Glinda: {
    motives: [["what", "To see Dorothy home", [22]]],
    bio: { role: "Good Witch of the South", appearance: "Red hair, a ruby throne" },
    facts: [["knowledge", "Knows the power of the shoes"]],
  },
});

export const OZ: DemoStory = {
  title: "The Wizard of Oz",
  medium: "Books",
  description:
    "Baum's novel of 1900 retold chapter by chapter on the Hero's Journey, with the Witch's campaign and notebooks of the people and countries of Oz.",
  planners: boards,
  ...cast,
  charPhotos: Object.fromEntries(CAST.map(([n, s]) => [n, photo(s)])),
  locationProfiles: places(
    Object.fromEntries(
      LOCS.map(([n, s, text, detail]) => [
        n,
        { notes: text, photo: place(s), entries: [["significance", detail]] as [string, string][] },
      ]),
    ),
  ),
  storyDateZones: dateZones(1700000200000, [
    ["Kansas", "#64748b"],
    ["The Road", "#eab308"],
    ["The Emerald City", "#16a34a"],
    ["The West", "#ca8a04"],
    ["The Journey South", "#dc2626"],
  ]),
  storyQuestions: [
    question({
      id: "oz-sq-home",
      type: "central",
      text: "Will Dorothy get home to Kansas?",
      at: 0,
      stages: [10, 16, 22],
      end: 23,
      chars: ["Dorothy"],
      boards: [MAIN],
    }),
    question({
      id: "oz-sq-lion",
      type: "subplot",
      text: "Will the Lion wake from the poppies?",
      at: 7,
      stages: [],
      end: 8,
      chars: ["Cowardly Lion"],
      boards: [MAIN],
    }),
    question({
      id: "oz-sq-witch",
      type: "central",
      text: "Can they defeat the Wicked Witch of the West?",
      at: 10,
      stages: [11],
      end: 12,
      boards: [MAIN, WITCH],
    }),
    question({
      id: "oz-sq-gifts",
      type: "theme",
      text: "Are the Wizard's gifts real?",
      at: 15,
      stages: [],
      end: 22,
      boards: [MAIN],
    }),
    question({
      id: "oz-sq-wizard",
      type: "character",
      text: "Who is the Great Oz?",
      at: 9,
      stages: [10],
      end: 14,
      chars: ["The Wizard"],
      boards: [MAIN],
    }),
  ],
  plantPayoffs: [
    plant({
      id: "oz-pp-shoes",
      type: "object",
      name: "The silver shoes",
      at: 1,
      stages: [2, 12],
      end: 23,
      boards: [MAIN],
    }),
    plant({
      id: "oz-pp-oil",
      type: "object",
      name: "The oil-can",
      at: 4,
      stages: [5],
      end: 13,
      chars: ["Tin Woodman"],
      boards: [MAIN],
    }),
    plant({
      id: "oz-pp-cap",
      type: "object",
      name: "The Golden Cap",
      at: 11,
      stages: [13, 17, 21],
      end: 22,
      boards: [MAIN, WITCH],
    }),
    plant({
      id: "oz-pp-spectacles",
      type: "object",
      name: "The green spectacles",
      at: 9,
      stages: [10],
      end: 14,
      boards: [MAIN],
    }),
    plant({
      id: "oz-pp-fire",
      type: "information",
      name: "The Scarecrow fears fire",
      at: 2,
      stages: [10],
      end: null,
      chars: ["Scarecrow"],
      boards: [MAIN],
    }),
    plant({
      id: "oz-pp-mice",
      type: "character",
      name: "The mice will come when called",
      at: 8,
      stages: [],
      end: null,
      boards: [MAIN],
    }),
  ],
  knowledgeItems: [
    knowledge({
      id: "oz-kn-shoes",
      type: "reveal",
      name: "The shoes could always take her home",
      at: 1,
      stages: [],
      end: 22,
      boards: [MAIN],
    }),
    knowledge({
      id: "oz-kn-courage",
      type: "reframe",
      name: "The Lion was brave all along",
      at: 5,
      stages: [6],
      end: 20,
      chars: ["Cowardly Lion"],
      boards: [MAIN],
    }),
    knowledge({
      id: "oz-kn-water",
      type: "foreshadowing",
      name: "The Witch fears water",
      at: 12,
      stages: [],
      end: 12,
      boards: [MAIN, WITCH],
    }),
    knowledge({
      id: "oz-kn-humbug",
      type: "confession",
      name: "The Wizard is a humbug",
      at: 14,
      stages: [],
      end: 15,
      chars: ["The Wizard"],
      boards: [MAIN],
    }),
    knowledge({
      id: "oz-kn-forms",
      type: "misdirection",
      name: "Oz can take any form",
      at: 9,
      stages: [10],
      end: 14,
      boards: [MAIN],
      corrects: "oz-kn-humbug",
    }),
    knowledge({
      id: "oz-kn-brains",
      type: "reveal",
      name: "Brains are worth having, says a crow",
      at: 3,
      stages: [],
      end: 15,
      chars: ["Scarecrow"],
      boards: [MAIN],
    }),
  ],
  cmmState: matrix(
    ["Dorothy", "Scarecrow", "Tin Woodman", "Cowardly Lion", "The Wizard"],
    cast.charProfiles,
    [
      ["The same road", "Dorothy", 0, "Scarecrow", 0, "alliance"],
      ["Brains or heart", "Scarecrow", 0, "Tin Woodman", 0, "conflict"],
      ["The price of a wish", "Dorothy", 0, "The Wizard", 0, "opposition"],
      ["Courage found", "Cowardly Lion", 0, "Dorothy", 1, "mirror"],
    ],
  ),
  charRelTree: relTree(
    [
      ["Dorothy", "Scarecrow", "First friend", "friend"],
      ["Dorothy", "Tin Woodman", "Friend", "friend"],
      ["Dorothy", "Cowardly Lion", "Friend", "friend"],
      ["Dorothy", "Wicked Witch of the West", "Enemy", "antagonist"],
      ["Dorothy", "Glinda", "Protector", "mentor"],
      ["The Wizard", "Dorothy", "False helper", "mentor"],
    ],
    { Dorothy: "From Kansas", "The Wizard": "Oz the Great and Terrible" },
  ),
};
