// The arc tropes: the shapes of a character or relationship arc (act labels and tension curve,
// one value per beat), and every trope by category with its shape and tile description. The
// beats themselves are in trope-beats.txt. Seven-beat shapes break their acts at 3 and 5.

export const TROPE_SHAPES = {
  redemption: {
    labels: ["Fall", "Reckoning", "Redemption"],
    wave: [0.5, 0.2, 0.3, 0.2, 0.5, 0.7],
  },
  descent: {
    labels: ["Temptation", "Slide", "Ruin"],
    wave: [0.8, 0.6, 0.45, 0.3, 0.1, 0.4],
  },
  growth: {
    labels: ["Before", "Trial", "Becoming"],
    wave: [0.9, 0.5, 0.4, 0.15, 0.1, 0.6],
  },
  bond: {
    labels: ["Meeting", "Testing", "Bond"],
    wave: [0.8, 0.6, 0.4, 0.2, 0.3, 0.7],
  },
  love: {
    labels: ["Spark", "Resistance", "Union"],
    wave: [0.7, 0.5, 0.4, 0.15, 0.3, 0.9],
  },
  longLove: {
    labels: ["Friction", "Turning", "Surrender"],
    wave: [0.6, 0.45, 0.35, 0.3, 0.2, 0.1, 0.8],
  },
  dark: {
    labels: ["Pull", "Entanglement", "Reckoning"],
    wave: [0.7, 0.5, 0.3, 0.2, 0.1, 0.5],
  },
};

/** Every trope by category: name, shape and description. */
export const TROPES = [
  [
    "CHARACTER ARC",
    [
      [
        "Redemption Arc",
        "redemption",
        "A character who did wrong earns a way back. The arc runs from the harm done, through reckoning, to a costly act of repair.",
      ],
      [
        "Corruption Arc",
        "descent",
        "A decent character is worn down step by step until they become what they once opposed.",
      ],
      [
        "Coming of Age",
        "growth",
        "A young character leaves childhood certainties behind and finds who they will be.",
      ],
      [
        "Fall From Grace",
        "descent",
        "Someone admired loses standing, trust and self-respect through their own choices.",
      ],
      [
        "Disillusionment Arc",
        "growth",
        "A believer learns that the cause, person or world they trusted is not what it seemed, and must build a new footing.",
      ],
      [
        "Obsession Arc",
        "descent",
        "A goal grows until it crowds out everything else the character once loved.",
      ],
      [
        "Identity Crisis Arc",
        "growth",
        "A character loses their sense of who they are and must rebuild it from new truths.",
      ],
      [
        "Reluctant Hero Arc",
        "growth",
        "Someone who wants no part of the fight is pushed into it and comes to own the role.",
      ],
      [
        "Tragic Hero Arc",
        "descent",
        "A great character is brought down by a flaw they cannot or will not see.",
      ],
      [
        "Revenge Arc",
        "descent",
        "A wrong sets a character on a path of vengeance that costs more than it pays.",
      ],
      [
        "Grief Arc",
        "growth",
        "A character moves through loss, from numbness and anger to carrying it with grace.",
      ],
      [
        "Self-Destruction Arc",
        "descent",
        "A character turns their pain inward and tears down their own life.",
      ],
      [
        "The Awakening Arc",
        "growth",
        "A character wakes to a truth about the world or themselves and cannot go back to sleep.",
      ],
      [
        "The Sacrifice Arc",
        "growth",
        "A character learns what they value most by giving something up for it.",
      ],
      [
        "The Survivor Arc",
        "growth",
        "A character endures what should have broken them and learns to live beyond surviving.",
      ],
      [
        "The Cynic's Journey",
        "growth",
        "A character who believes in nothing is slowly given a reason to hope.",
      ],
      [
        "The Chosen Burden",
        "growth",
        "A character is handed a role they never wanted and must decide to carry it.",
      ],
      [
        "The Underdog's Rise",
        "growth",
        "An overlooked character climbs against the odds and proves the doubters wrong.",
      ],
      [
        "Descent Into Madness",
        "descent",
        "A character's grip on reality loosens until they can no longer trust their own mind.",
      ],
      [
        "The Prodigal Return",
        "redemption",
        "A character who left comes home and must face those they hurt.",
      ],
      [
        "The Burned-Out Hero",
        "redemption",
        "A hero who has given too much finds a reason to rise one more time.",
      ],
      [
        "The Imposter Arc",
        "growth",
        "A character pretending to be more than they are either grows into the role or is exposed by it.",
      ],
      [
        "The False Redeemer",
        "descent",
        "A character who claims to have changed is revealed, step by step, to be the same underneath.",
      ],
      [
        "The Power's Cost",
        "descent",
        "A character gains power and pays for it with the things that made them human.",
      ],
    ],
  ],
  [
    "RELATIONSHIP ARC",
    [
      [
        "Enemies to Lovers",
        "longLove",
        "Two characters who start as adversaries are drawn together until the hostility turns to love.",
      ],
      ["Found Family", "bond", "Strangers and misfits become the family they never had."],
      [
        "Mentor and Protégé",
        "bond",
        "A teacher and a student change each other, until the student must stand alone.",
      ],
      [
        "Rivals to Allies",
        "bond",
        "Competitors discover that they need each other more than they need to win.",
      ],
      [
        "Betrayal Arc",
        "bond",
        "A trusted bond breaks, and both sides live with what the betrayal made of them.",
      ],
      [
        "Forbidden Love",
        "love",
        "Two people fall for each other across a line their world will not let them cross.",
      ],
      [
        "Estranged and Reconciled",
        "bond",
        "A relationship broken long ago is slowly and painfully mended.",
      ],
      [
        "The Protective Bond",
        "bond",
        "One character vows to shield another and learns what protection really costs.",
      ],
      [
        "Friends to Lovers",
        "love",
        "A long friendship tips over into love and both must risk what they already have.",
      ],
      [
        "Unrequited Love Arc",
        "love",
        "One loves and the other does not, until the lover finds a way to let go or be seen.",
      ],
      [
        "Toxic Relationship Arc",
        "bond",
        "A relationship that feels like love is revealed as harm, and one must find the way out.",
      ],
      [
        "The Broken Fellowship",
        "bond",
        "A tight group fractures under pressure and must decide whether it can be whole again.",
      ],
      ["Star-Crossed Lovers", "love", "Two lovers are doomed by forces larger than themselves."],
      [
        "The Old Flame Returns",
        "love",
        "A past love reappears and stirs up what was left unfinished.",
      ],
      [
        "Codependency Arc",
        "bond",
        "Two characters who cannot live without each other learn to stand on their own.",
      ],
      [
        "Love Triangle",
        "longLove",
        "One heart is pulled between two others, and the choice reshapes all three.",
      ],
      [
        "Second Chance Romance",
        "love",
        "Former lovers meet again and get another chance to get it right.",
      ],
      [
        "Grumpy × Sunshine",
        "love",
        "A closed-off grump and a relentless optimist soften and brighten each other.",
      ],
      [
        "Forced Proximity",
        "love",
        "Circumstance traps two people together until distance is no longer possible.",
      ],
      [
        "Forbidden Workplace Romance",
        "love",
        "Two colleagues fall for each other where rules and reputations forbid it.",
      ],
      [
        "Best Friend's Sibling",
        "love",
        "Falling for the sibling of a best friend puts both love and friendship at stake.",
      ],
    ],
  ],
  [
    "DARK ROMANCE",
    [
      [
        "Captive and Captor",
        "longLove",
        "A prisoner and the one who holds them are bound by power before anything else grows.",
      ],
      [
        "Villain Falls for the Hero",
        "dark",
        "The antagonist's desire for the hero unsettles everything they stand for.",
      ],
      [
        "Anti-Hero's Redemption Through Love",
        "dark",
        "A hardened anti-hero is changed, slowly and unwillingly, by love.",
      ],
      [
        "The Possessive Love Interest",
        "dark",
        "A love that wants to own is tested until its limits are drawn.",
      ],
      [
        "Monster and the Innocent",
        "dark",
        "A fearsome being and a gentle soul find an unlikely tenderness.",
      ],
      [
        "Mafia / Criminal World Romance",
        "longLove",
        "Love blooms inside a criminal world where loyalty is life and death.",
      ],
      [
        "Obsessive Devotion",
        "dark",
        "A devotion that borders on obsession is both the danger and the bond.",
      ],
      [
        "The Dark Bargain",
        "dark",
        "A deal made out of need binds two people who should never have met.",
      ],
    ],
  ],
  [
    "CONTEMPORARY ROMANCE",
    [
      [
        "Fake Dating Becomes Real",
        "longLove",
        "A pretend relationship, taken on for convenience, becomes real without either planning it.",
      ],
      [
        "Marriage of Convenience to Love",
        "love",
        "A practical marriage slowly turns into the real thing.",
      ],
      [
        "Small Town, New Beginning",
        "love",
        "Someone arrives in a small town to start over and finds love there.",
      ],
      [
        "Single Parent, New Love",
        "love",
        "A single parent risks a new love while protecting a child's heart too.",
      ],
      [
        "Rival Professionals Romance",
        "love",
        "Two competitors in the same field fall for each other while fighting to win.",
      ],
    ],
  ],
  [
    "PARANORMAL ROMANCE",
    [
      [
        "Fated Mates",
        "love",
        "Two people are bound by destiny and must decide whether to choose what was chosen for them.",
      ],
      [
        "Beauty and the Beast",
        "love",
        "Someone sees past a monstrous surface to the person within.",
      ],
      [
        "Vampire and Mortal",
        "longLove",
        "A mortal and an immortal love across the gulf of time and hunger.",
      ],
      [
        "The Curse Broken by Love",
        "love",
        "Only love can lift a curse, and it must be real to work.",
      ],
      [
        "Reincarnated Lovers",
        "love",
        "Lovers meet again across lifetimes, half-remembering what they were.",
      ],
    ],
  ],
];
