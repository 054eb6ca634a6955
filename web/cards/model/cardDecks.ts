/** A deck the card library opens: technique ids, or psychology record ids. */
export type CardDeck =
  | {
      kind: "starter" | "craft";
      id: string;
      name: string;
      emoji: string;
      description: string;
      ids: readonly number[];
    }
  | {
      kind: "psych";
      id: string;
      name: string;
      emoji: string;
      description: string;
      psychIds: readonly number[];
    };

const deck = (
  kind: "starter" | "craft",
  id: string,
  name: string,
  emoji: string,
  description: string,
  ids: number[],
): CardDeck => ({ kind, id, name, emoji, description, ids });
const psych = (
  id: string,
  name: string,
  emoji: string,
  description: string,
  psychIds: number[],
): CardDeck => ({ kind: "psych", id, name, emoji, description, psychIds });

export const CARD_DECKS: readonly CardDeck[] = [
  deck(
    "starter",
    "writer-basics",
    "Writer Basics",
    "✍️",
    "The fundamentals that appear in every story — structure, character, pacing, and scene. Start here.",
    [
      1, 2, 6, 7, 17, 21, 23, 88, 156, 180, 183, 194, 198, 208, 283, 337, 355, 365, 366, 368, 372,
      373, 375, 377, 510,
    ],
  ),
  deck(
    "starter",
    "contemporary",
    "Contemporary",
    "🏙️",
    "Character interiority, social dynamics, and the texture of modern life. Quiet tension, deep psychology.",
    [
      363, 364, 366, 367, 368, 370, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 176, 177,
      180, 185, 191, 194, 510,
    ],
  ),
  deck(
    "starter",
    "dark-romance",
    "Dark Romance",
    "🥀",
    "Forbidden desire, push-pull tension, wounds and obsession. The mechanics of love that costs something.",
    [
      4, 6, 7, 21, 22, 156, 170, 174, 175, 180, 181, 183, 186, 189, 195, 259, 366, 368, 370, 379,
      380, 436,
    ],
  ),
  deck(
    "starter",
    "thriller",
    "Thriller & Mystery",
    "🔦",
    "Suspense architecture, information control, and the slow tightening of threat. Tools for the unputdownable.",
    [1, 2, 6, 7, 9, 16, 17, 22, 38, 261, 265, 268, 283, 290, 294, 297, 298, 315, 317, 337],
  ),
  deck(
    "starter",
    "lit-fic",
    "Literary Fiction",
    "📖",
    "Symbol, subtext, structure, and interiority. Techniques that reward re-reading and reward precision.",
    [
      150, 152, 153, 154, 156, 158, 162, 163, 164, 176, 177, 180, 213, 215, 217, 218, 297, 366, 368,
      374, 379, 510,
    ],
  ),
  deck(
    "starter",
    "horror",
    "Horror",
    "🕯️",
    "Dread architecture, slow unease, and the mechanics of fear. From the ambient to the unbearable.",
    [
      1, 2, 6, 8, 12, 17, 22, 23, 150, 154, 156, 163, 182, 186, 192, 193, 196, 199, 203, 212, 265,
      315, 317, 319, 328,
    ],
  ),
  deck(
    "starter",
    "ya",
    "Young Adult",
    "🎒",
    "Voice, identity, first love, and the pressure to belong. The engine of coming-of-age stories.",
    [
      366, 368, 365, 390, 395, 377, 376, 378, 188, 273, 436, 523, 180, 370, 434, 551, 191, 186, 438,
      119,
    ],
  ),
  deck(
    "starter",
    "screenwriting",
    "Screenwriting",
    "🎬",
    "Scene turns, visual storytelling, and subtext. The tools screenwriters lean on.",
    [
      198, 239, 204, 203, 199, 208, 232, 377, 558, 553, 559, 544, 640, 242, 705, 706, 704, 712, 23,
      262,
    ],
  ),
  deck(
    "starter",
    "scifi-fantasy",
    "Sci-Fi & Fantasy",
    "🚀",
    "Worldbuilding, systems, and mythic scope. Make invented worlds feel inevitable.",
    [655, 654, 487, 90, 91, 95, 96, 97, 489, 491, 79, 155, 139, 493, 643, 257, 10, 3, 11, 94],
  ),
  deck(
    "starter",
    "crime-noir",
    "Crime & Noir",
    "🕵️",
    "Investigation, moral murk, secrets, and dread. Tools for the case and the cover-up.",
    [
      297, 289, 294, 35, 290, 709, 710, 279, 281, 286, 274, 251, 248, 190, 193, 275, 305, 105, 380,
      295,
    ],
  ),
  deck(
    "starter",
    "comedy",
    "Comedy",
    "😂",
    "Status play, timing, and misalignment. The mechanics under a laugh.",
    [
      621, 615, 612, 611, 619, 608, 614, 620, 617, 613, 616, 705, 377, 188, 192, 235, 546, 552, 559,
      545,
    ],
  ),
  deck(
    "starter",
    "action-adventure",
    "Action & Adventure",
    "💥",
    "Momentum, escalation, clocks, and stakes. Keep the pages turning fast.",
    [6, 2, 311, 14, 22, 253, 317, 330, 229, 231, 237, 243, 339, 421, 424, 647, 650, 7, 198, 260],
  ),
  deck(
    "craft",
    "openings-hooks",
    "Openings & Hooks",
    "🪝",
    "Start strong: curiosity, promise, and the pull of the first pages.",
    [349, 355, 352, 286, 361, 316, 302, 543, 9, 25, 347, 595, 602, 201, 300, 303, 301, 136],
  ),
  deck(
    "craft",
    "endings-payoffs",
    "Endings & Payoffs",
    "🎯",
    "Land it: reveals, reversals, and the satisfaction of a promise kept.",
    [348, 358, 354, 357, 359, 355, 37, 36, 115, 116, 163, 515, 527, 362, 119, 23, 113, 350],
  ),
  deck(
    "craft",
    "dialogue",
    "Dialogue",
    "💬",
    "Subtext, power, and silence. Make every line pull double duty.",
    [544, 622, 558, 557, 546, 553, 556, 550, 555, 559, 552, 545, 547, 551, 548, 549, 621, 623],
  ),
  deck(
    "craft",
    "pacing-momentum",
    "Pacing & Momentum",
    "⏱️",
    "Control the reader's heartbeat: tension, release, and speed.",
    [336, 337, 331, 335, 339, 340, 343, 346, 338, 332, 240, 238, 333, 49, 53, 344, 197, 208],
  ),
  deck(
    "craft",
    "structure-plotting",
    "Structure & Plotting",
    "🏗️",
    "The spine: cause and effect, turns, and escalation that holds.",
    [1, 6, 23, 14, 17, 11, 3, 4, 355, 208, 712, 711, 206, 200, 366, 22, 12, 246, 245, 118],
  ),
  psych(
    "wound-lie",
    "The Wound & The Lie",
    "🩹",
    "The backstory engine: the wound, the false belief, and the defences built around them.",
    [3124, 1896, 2, 217, 221, 220, 2983, 1929, 200, 1136, 5, 8, 3160, 197, 196, 199],
  ),
  psych(
    "villain-psych",
    "Villain Psychology",
    "😈",
    "What makes an antagonist compelling: manipulation, cruelty, and moral collapse.",
    [9, 4, 2981, 93, 1110, 222, 99, 106, 104, 2412, 2662, 2658, 2375, 2389, 1613, 596, 223, 2413],
  ),
  psych(
    "love-attachment",
    "Love & Attachment",
    "💘",
    "The psychology of bonds: attachment styles, desire, jealousy, and the push and pull.",
    [
      109, 110, 111, 112, 116, 1129, 1131, 1133, 1135, 117, 120, 1128, 1897, 1136, 119, 1132, 1130,
      118,
    ],
  ),
  psych(
    "grief-loss",
    "Grief & Loss",
    "🖤",
    "Mourning in all its forms: denial, despair, and the self that survives loss.",
    [205, 206, 207, 209, 210, 211, 212, 213, 214, 215, 216, 1912, 1913, 1914, 46, 1137, 208, 203],
  ),
  psych(
    "fear-anxiety",
    "Fear & Anxiety",
    "😰",
    "Dread, threat response, and avoidance. The nervous system under pressure.",
    [1610, 42, 41, 45, 195, 198, 196, 197, 201, 738, 1894, 44, 193, 116, 2682, 3123],
  ),
  psych(
    "power-control",
    "Power & Control",
    "♟️",
    "Dominance, status, coercion, and submission. Who holds the room and how.",
    [97, 98, 99, 100, 101, 106, 105, 104, 1110, 1111, 1107, 1108, 85, 1090, 102, 1112, 1113, 1106],
  ),
  psych(
    "guilt-shame",
    "Guilt, Shame & Conscience",
    "⚖️",
    "Moral weight, self-punishment, and the long road to repair.",
    [
      1, 1611, 1617, 2980, 1577, 467, 2408, 599, 2657, 2660, 2416, 213, 2411, 1576, 1574, 598, 2414,
      468,
    ],
  ),
  psych(
    "group-social",
    "Group & Social Dynamics",
    "👥",
    "Conformity, belonging, exclusion, and how crowds change a person.",
    [85, 90, 91, 92, 94, 95, 96, 1084, 1087, 1091, 1092, 1093, 89, 1089, 1088, 93, 86, 3058],
  ),
  psych(
    "desire-motivation",
    "Desire & Motivation",
    "🔥",
    "What drives a character: obsession, ambition, addiction, and hunger.",
    [
      337, 338, 339, 340, 341, 342, 343, 344, 2375, 2381, 2380, 2383, 2379, 2374, 2388, 2382, 2391,
      462,
    ],
  ),
  psych(
    "manipulation",
    "Manipulation & Persuasion",
    "🎭",
    "Influence without consent: deception, gaslighting, and quiet control.",
    [
      1110, 222, 218, 219, 3161, 1933, 1087, 87, 99, 3056, 3055, 1108, 1109, 1086, 1930, 223, 1591,
      1112,
    ],
  ),
];
