// Checks the generated library against the counts, order and shapes it must have, so a row,
// a genre or a beat lost in a rebuild fails here.
import { describe, expect, it } from "vitest";
import {
  LEGACY_TEMPLATE_NAMES,
  STORY_TEMPLATES,
  findTemplate,
  searchableTemplates,
  type StoryTemplate,
} from "./storyTemplates";
import { templateResults } from "@/cards/library/librarySearch";

const of = (k: StoryTemplate["category"]) => STORY_TEMPLATES.filter((t) => t.category === k);
const structures = of("structure");
const scenes = of("scene");
const tropes = of("trope");
const count = <T extends PropertyKey>(list: T[]): Record<string, number> => {
  const m = new Map<T, number>();
  for (const x of list) m.set(x, (m.get(x) ?? 0) + 1);
  return Object.fromEntries(m);
};
const distinctInOrder = <T>(list: T[]) => [...new Set(list)];
const hasTitle = (b: string) => /^[^:]*\S[^:]*: \S/.test(b);

// name, slots, act markers, act labels, beats written "Title: explanation"
const STRUCTURES: [string, number, number[], string[], boolean][] = [
  ["Three-Act Structure", 12, [4, 8], ["Act I", "Act II", "Act III"], false],
  ["Four-Act Structure", 12, [3, 6, 9], ["Act I", "Act II", "Act III", "Act IV"], false],
  [
    "Five-Act Pyramid",
    10,
    [2, 4, 7, 9],
    ["Exposition", "Rising Action", "Climax", "Falling Action", "Dénouement"],
    false,
  ],
  ["Fifteen-Beat Structure", 15, [5, 12], ["Act One", "Act Two", "Act Three"], false],
  ["Hero's Journey (12 Stages)", 12, [4, 9], ["Departure", "Initiation", "Return"], false],
  ["Story Circle", 8, [4], ["Into the Unknown", "Back to Normal"], true],
  ["Seven-Point Story Structure", 7, [3, 5], ["Setup", "Confrontation", "Resolution"], false],
  ["Crisis Curve", 10, [1, 8], ["Opening Crisis", "Rising Action", "Climax & Resolution"], false],
  ["Kishōtenketsu", 8, [2, 4, 6], ["Ki", "Shō", "Ten", "Ketsu"], true],
  ["Tragedy Arc", 10, [3, 7], ["Rise", "Unravelling", "Fall"], true],
  ["Comedy Arc", 10, [3, 7], ["Disruption", "Escalation", "Resolution"], true],
  ["Mystery Structure", 10, [3, 7], ["Crime", "Investigation", "Resolution"], true],
  ["Romance Arc", 10, [3, 7], ["Meet", "Resistance", "Union"], true],
  ["Thriller Escalation Arc", 10, [3, 7], ["Threat", "Chase", "Climax"], true],
  ["Horror Descent Structure", 10, [3, 7], ["Normal", "Intrusion", "Confrontation"], true],
  ["In Medias Res", 10, [3, 7], ["Crisis", "Background", "Resolution"], true],
  ["Eight-Sequence Structure", 8, [2, 6], ["Act One", "Act Two", "Act Three"], false],
  ["Feminine Journey", 13, [4, 10], ["Act One", "Act Two", "Act Three"], false],
  ["Five-Unit Structure", 5, [1, 3], ["Beginning Hook", "Middle Build", "Ending Payoff"], false],
  ["Six Stage Plot Structure", 6, [2, 4], ["Act One", "Act Two", "Act Three"], false],
];

// Scene categories in order of first appearance: name, number of templates, first template.
const CATEGORIES: [string, number, string][] = [
  ["MISUNDERSTANDING", 9, "Mistaken Identity"],
  ["SOCIAL AWKWARDNESS", 9, "Awkward Introduction"],
  ["DECEPTION", 9, "Pretending to Be Someone Else"],
  ["ESCALATION OF CHAOS", 8, "Small Problem Becomes Big Problem"],
  ["PHYSICAL COMEDY", 9, "Slapstick Accident"],
  ["CHARACTER CONTRAST", 7, "Odd Couple Interaction"],
  ["ABSURD LOGIC", 7, "Ridiculous Plan Proposed"],
  ["ATTEMPTED IMPRESSION", 6, "Trying to Impress Romantic Interest"],
  ["INTERRUPTION", 6, "Speech Interrupted Repeatedly"],
  ["REVERSAL", 6, "Hunter Becomes the Hunted"],
  ["REVEAL", 6, "Lie Exposed Publicly"],
  ["PANIC", 6, "Desperate Cover-Up Attempt"],
  ["PUBLIC HUMILIATION", 5, "Embarrassment in Front of Crowd"],
  ["RECONCILIATION", 11, "Characters Admit Mistakes"],
  ["FINAL IRONIC PAYOFF", 6, "Original Problem Resolved Accidentally"],
  ["PERSONAL CRISIS", 8, "Character Receives Devastating News"],
  ["FAMILY CONFLICT", 8, "Parent and Child Argument"],
  ["RELATIONSHIP STRAIN", 8, "Romantic Argument"],
  ["MORAL DILEMMA", 12, "Choosing Between Two Loved Ones"],
  ["REVELATION", 14, "Hidden Past Revealed"],
  ["BETRAYAL", 16, "Friend Breaks Trust"],
  ["EMOTIONAL CONFRONTATION", 7, "Character Demands the Truth"],
  ["LOSS", 6, "Death of Loved One"],
  ["SELF-REFLECTION", 6, "Character Alone Processing Events"],
  ["DECISION", 6, "Choosing Forgiveness or Revenge"],
  ["PERSONAL TRANSFORMATION", 6, "Character Breaks Old Behaviour Pattern"],
  ["FINAL CONFRONTATION", 8, "Character Faces the Person Who Hurt Them"],
  ["RESOLUTION", 12, "Character Finds Peace"],
  ["DISCOVERY", 16, "Hidden Magic Discovered"],
  ["PROPHECY AND DESTINY", 9, "Prophecy Revealed"],
  ["MAGICAL TRAINING", 8, "Learning First Spell"],
  ["QUEST INITIATION", 7, "Call to Adventure"],
  ["JOURNEY AND TRAVEL", 7, "Crossing Dangerous Wilderness"],
  ["ENCOUNTER WITH CREATURES", 7, "First Monster Encounter"],
  ["KINGDOM AND COURT", 7, "Royal Audience"],
  ["MAGICAL CONFLICT", 6, "Wizard Duel"],
  ["MORAL TEST", 6, "Temptation by Dark Power"],
  ["LOSS AND SETBACK", 5, "Artifact Lost"],
  ["DARK MAGIC ESCALATION", 4, "Dark Ritual Begins"],
  ["WAR AND BATTLE", 4, "Battle Preparation"],
  ["CLIMACTIC CONFRONTATION", 3, "Final Duel With Villain"],
  ["SACRIFICE", 6, "Hero Sacrifices Power"],
  ["RESTORATION", 4, "Kingdom Restored"],
  ["EPILOGUE AND LEGACY", 3, "Heroes Return Home"],
  ["THE CRIME", 6, "Body Discovered"],
  ["THE CALL TO INVESTIGATE", 5, "Detective Assigned to Case"],
  ["CRIME SCENE INVESTIGATION", 4, "Inspecting the Crime Scene"],
  ["INITIAL SUSPECTS", 5, "First Suspect Identified"],
  ["CLUE DISCOVERY", 4, "Hidden Document Found"],
  ["RED HERRING", 4, "Suspicious Character Appears Guilty"],
  ["FOLLOWING THE LEAD", 4, "Visiting a Key Location"],
  ["NEW REVELATION", 4, "Hidden Relationship Revealed"],
  ["ESCALATION", 7, "Second Crime Occurs"],
  ["THEORY FORMATION", 3, "Investigator Reconstructs Crime"],
  ["THE CRITICAL CLUE", 3, "Contradiction in Alibi Discovered"],
  ["THE REVEAL SETUP", 3, "Investigator Gathers All Suspects"],
  ["THE REVELATION", 4, "Culprit Revealed"],
  ["ENCOUNTER", 7, "Meet Cute"],
  ["DISRUPTION / ROMANTIC OBSTACLE", 6, "Professional Conflict"],
  ["SPARK / ATTRACTION", 6, "First Attraction"],
  ["FORCED PROXIMITY", 6, "Working Together"],
  ["GROWING CONNECTION", 6, "Bonding Activity"],
  ["INTIMACY MOMENT", 5, "Personal Story Shared"],
  ["FIRST SHIFT / CROSSING THE LINE", 5, "First Kiss"],
  ["DEEPENING ROMANCE", 4, "Tender Domestic Moment"],
  ["VULNERABILITY GAP", 5, "Emotional Withdrawal"],
  ["EXTERNAL THREAT", 4, "Ex-Lover Returns"],
  ["JEALOUSY AND RIVALRY", 3, "Jealousy Realisation"],
  ["BETRAYAL OR BREAK", 5, "Misunderstanding Breakup"],
  ["SEPARATION", 3, "Physical Separation"],
  ["REALISATION", 4, "Love Realisation"],
  ["GRAND GESTURE", 5, "Public Declaration of Love"],
  ["REUNION", 3, "Reconciliation Conversation"],
  ["COMMITMENT", 3, "Proposal Scene"],
  ["STABILITY / RESOLUTION", 4, "Domestic Harmony Scene"],
  ["SCIENTIFIC INVESTIGATION", 5, "Lab Analysis Scene"],
  ["EXPLORATION", 6, "First Landing on New Planet"],
  ["TECHNOLOGY FAILURE", 5, "System Malfunction"],
  ["FIRST CONTACT", 5, "Initial Alien Encounter"],
  ["ALIEN REVELATION", 4, "Alien Society Revealed"],
  ["COSMIC THREAT", 4, "Alien Invasion Begins"],
  ["SURVIVAL CRISIS", 4, "Oxygen Running Out"],
  ["POLITICAL CONFLICT", 5, "Interplanetary Diplomacy"],
  ["IDENTITY REVELATION", 4, "Character Is Not Fully Human"],
  ["RACE AGAINST TIME", 7, "Countdown to Catastrophe"],
  ["CONFRONTATION", 8, "Battle in Space"],
  ["COSMIC AFTERMATH", 2, "New Era for Humanity"],
  ["INCITING CRIME OR INCIDENT", 5, "Murder Discovered"],
  ["DISCOVERY OF THE THREAT", 4, "Suspicious Clue Found"],
  ["INVESTIGATION", 5, "Interrogating Witness"],
  ["SURVEILLANCE AND PURSUIT", 4, "Tail the Suspect"],
  ["DISCOVERY OF A SECRET", 5, "Secret Organisation Discovered"],
  ["ESCALATION OF DANGER", 4, "Investigator Targeted"],
  ["CHASE", 5, "Foot Chase Through City"],
  ["INFILTRATION", 4, "Breaking Into Secure Location"],
  ["TRAP OR AMBUSH", 4, "Protagonist Walks Into Trap"],
  ["CLIMACTIC SHOWDOWN", 4, "Final Standoff"],
  ["AFTERMATH", 4, "Arrests Made"],
];

const TROPES: Record<string, string[]> = {
  "CHARACTER ARC": [
    "Redemption Arc",
    "Corruption Arc",
    "Coming of Age",
    "Fall From Grace",
    "Disillusionment Arc",
    "Obsession Arc",
    "Identity Crisis Arc",
    "Reluctant Hero Arc",
    "Tragic Hero Arc",
    "Revenge Arc",
    "Grief Arc",
    "Self-Destruction Arc",
    "The Awakening Arc",
    "The Sacrifice Arc",
    "The Survivor Arc",
    "The Cynic's Journey",
    "The Chosen Burden",
    "The Underdog's Rise",
    "Descent Into Madness",
    "The Prodigal Return",
    "The Burned-Out Hero",
    "The Imposter Arc",
    "The False Redeemer",
    "The Power's Cost",
  ],
  "RELATIONSHIP ARC": [
    "Enemies to Lovers",
    "Found Family",
    "Mentor and Protégé",
    "Rivals to Allies",
    "Betrayal Arc",
    "Forbidden Love",
    "Estranged and Reconciled",
    "The Protective Bond",
    "Friends to Lovers",
    "Unrequited Love Arc",
    "Toxic Relationship Arc",
    "The Broken Fellowship",
    "Star-Crossed Lovers",
    "The Old Flame Returns",
    "Codependency Arc",
    "Love Triangle",
    "Second Chance Romance",
    "Grumpy × Sunshine",
    "Forced Proximity",
    "Forbidden Workplace Romance",
    "Best Friend's Sibling",
  ],
  "DARK ROMANCE": [
    "Captive and Captor",
    "Villain Falls for the Hero",
    "Anti-Hero's Redemption Through Love",
    "The Possessive Love Interest",
    "Monster and the Innocent",
    "Mafia / Criminal World Romance",
    "Obsessive Devotion",
    "The Dark Bargain",
  ],
  "CONTEMPORARY ROMANCE": [
    "Fake Dating Becomes Real",
    "Marriage of Convenience to Love",
    "Small Town, New Beginning",
    "Single Parent, New Love",
    "Rival Professionals Romance",
  ],
  "PARANORMAL ROMANCE": [
    "Fated Mates",
    "Beauty and the Beast",
    "Vampire and Mortal",
    "The Curse Broken by Love",
    "Reincarnated Lovers",
  ],
};
const SEVEN_BEAT_TROPES = [
  "Enemies to Lovers",
  "Love Triangle",
  "Captive and Captor",
  "Mafia / Criminal World Romance",
  "Fake Dating Becomes Real",
  "Vampire and Mortal",
];

describe("story template library", () => {
  it("holds 659 rows: 20 structures, 576 stack templates, 63 arc tropes, in that order", () => {
    expect(STORY_TEMPLATES).toHaveLength(659);
    expect(STORY_TEMPLATES.map((t) => t.category)).toEqual([
      ...Array(20).fill("structure"),
      ...Array(576).fill("scene"),
      ...Array(63).fill("trope"),
    ]);
  });

  it("gives every row consistent acts and beats, and only the fields of its kind", () => {
    const fields: Record<string, string[]> = {
      structure: ["beatDescriptions", "beatSpeed", "guideWave", "description"],
      scene: ["sceneCategory", "genres"],
      trope: ["guideWave", "description", "sceneCategory"],
    };
    const optional = ["subgenres"];
    const all = [
      "beatDescriptions",
      "beatSpeed",
      "guideWave",
      "description",
      "sceneCategory",
      "genres",
      "subgenres",
    ];
    for (const t of STORY_TEMPLATES) {
      const where = `${t.category} ${t.name}`;
      expect(t.beats.length, where).toBe(t.slots);
      expect(t.actLabels.length, where).toBe(t.actMarkers.length + 1);
      t.actMarkers.forEach((m, i) => {
        expect(m, where).toBeGreaterThan(i ? t.actMarkers[i - 1] : 0);
        expect(m, where).toBeLessThan(t.slots);
      });
      for (const f of all) {
        const want = fields[t.category].includes(f);
        if (!want && !(t.category === "scene" && optional.includes(f)))
          expect(t[f as keyof StoryTemplate], `${where} ${f}`).toBeUndefined();
        if (want) expect(t[f as keyof StoryTemplate], `${where} ${f}`).toBeDefined();
      }
      for (const f of ["beatDescriptions", "beatSpeed", "guideWave"] as const)
        if (t[f]) expect(t[f]!.length, `${where} ${f}`).toBe(t.slots);
      for (const g of t.guideWave ?? []) {
        expect(g).toBeGreaterThanOrEqual(0);
        expect(g).toBeLessThanOrEqual(1);
        expect(Math.abs(g * 20 - Math.round(g * 20)), where).toBeLessThan(1e-9);
      }
      for (const s of t.beatSpeed ?? [])
        expect(["Acceleration", "Deceleration", "Static"]).toContain(s);
      for (const d of [...(t.beatDescriptions ?? []), t.description ?? "x."])
        expect(d.trim(), where).not.toBe("");
      if (t.description)
        expect(t.description.match(/[.!?](\s|$)/g)?.length, where).toBeLessThanOrEqual(2);
    }
  });

  it("carries the twenty structures as tabled, 196 beats in all", () => {
    expect(
      structures.map((t) => [t.name, t.slots, t.actMarkers, t.actLabels, t.beats.every(hasTitle)]),
    ).toEqual(STRUCTURES);
    for (const [name, , , , titled] of STRUCTURES)
      if (!titled)
        expect(
          findTemplate(name)!.beats.some((b) => b.includes(": ")),
          name,
        ).toBe(false);
    expect(structures.reduce((n, t) => n + t.slots, 0)).toBe(196);
  });

  it("gives the Three-Act Structure its beats, wave and speeds", () => {
    const t = findTemplate("Three-Act Structure")!;
    expect(t.beats).toEqual([
      "Opening Image",
      "Inciting Incident",
      "Rising Action",
      "Plot Point I",
      "Complication",
      "Midpoint",
      "Raising Stakes",
      "Plot Point II",
      "Crisis",
      "Climax",
      "Falling Action",
      "Resolution",
    ]);
    expect(t.guideWave).toEqual([1, 0, 0.5, 0, 0.5, 0, 0.5, 0, 0, 0, 0.5, 1]);
    const [A, D, S] = ["Acceleration", "Deceleration", "Static"];
    expect(t.beatSpeed).toEqual([D, A, S, A, S, A, S, A, D, A, D, D]);
  });

  it("names the beats the structure report expects", () => {
    const titles = (n: string) => findTemplate(n)!.beats.map((b) => b.split(": ")[0]);
    expect(titles("Fifteen-Beat Structure")).toEqual([
      "Opening Image",
      "Theme Stated",
      "Set-Up",
      "Catalyst",
      "Debate",
      "Break into Two",
      "B Story",
      "Fun and Games",
      "Midpoint",
      "Bad Guys Close In",
      "All Is Lost",
      "Dark Night of the Soul",
      "Break into Three",
      "Finale",
      "Final Image",
    ]);
    expect(titles("Hero's Journey (12 Stages)")).toEqual([
      "Ordinary World",
      "Call to Adventure",
      "Refusal of the Call",
      "Meeting the Mentor",
      "Crossing the Threshold",
      "Tests, Allies, Enemies",
      "Approach",
      "The Ordeal",
      "Reward",
      "The Road Back",
      "Resurrection",
      "Return with the Elixir",
    ]);
    expect(titles("Story Circle")).toEqual([
      "You (comfort)",
      "Need",
      "Go (cross)",
      "Search",
      "Find",
      "Take (pay)",
      "Return",
      "Change",
    ]);
  });

  it("files the stack templates under the 98 categories in order of first appearance", () => {
    const cats = scenes.map((t) => t.sceneCategory!);
    expect(distinctInOrder(cats)).toEqual(CATEGORIES.map((c) => c[0]));
    const n = count(cats);
    for (const [cat, size, first] of CATEGORIES) {
      expect(n[cat], cat).toBe(size);
      expect(scenes.find((t) => t.sceneCategory === cat)!.name, cat).toBe(first);
    }
    const names = count(scenes.map((t) => t.name));
    expect(
      Object.keys(names)
        .filter((k) => names[k] > 1)
        .sort(),
    ).toEqual([
      "Accusation Scene",
      "Cultural Misunderstanding",
      "Emotional Withdrawal",
      "Fake Relationship",
      "Investigator Targeted",
      "Secret Relationship Exposed",
    ]);
    expect(Object.values(names).every((v) => v <= 2)).toBe(true);
  });

  it("comes in blocks by first genre, grouped by category within a block", () => {
    const firsts = scenes.map((t) => t.genres![0]);
    expect(distinctInOrder(firsts)).toEqual([
      "Comedy",
      "Drama",
      "Fantasy",
      "Mystery",
      "Romance",
      "Sci-Fi",
      "Thriller",
    ]);
    const keys = scenes.map((t) => `${t.genres![0]}/${t.sceneCategory}`);
    const runStarts = keys.filter((k, i) => i === 0 || k !== keys[i - 1]);
    expect(runStarts).toEqual(distinctInOrder(keys));
  });

  it("tags the stack templates with one to three genres in the fixed totals", () => {
    expect(count(scenes.map((t) => t.genres!.length))).toEqual({ 1: 340, 2: 162, 3: 74 });
    expect(count(scenes.flatMap((t) => t.genres!))).toEqual({
      Drama: 198,
      Thriller: 137,
      Comedy: 104,
      Fantasy: 101,
      Romance: 100,
      Action: 90,
      Mystery: 79,
      "Sci-Fi": 73,
      Horror: 4,
    });
    for (const t of scenes) expect(new Set(t.genres).size, t.name).toBe(t.genres!.length);
  });

  it("writes stack templates as five beats in three acts, or fifteen of four beats in two", () => {
    const shapes = count(
      scenes.map((t) => `${t.slots}:${t.actMarkers.join(",")}:${t.actLabels.length}`),
    );
    expect(shapes).toEqual({ "5:2,4:3": 561, "4:2:2": 15 });
    for (const t of scenes)
      for (const b of t.beats) expect(hasTitle(b), `${t.name}: ${b}`).toBe(true);
  });

  it("gives seven romance templates sub-genres, Second Chance on two", () => {
    const withSub = scenes.filter((t) => t.subgenres);
    expect(withSub).toHaveLength(7);
    for (const t of withSub) expect(t.genres, t.name).toContain("Romance");
    const subs = count(withSub.flatMap((t) => t.subgenres!));
    expect(Object.keys(subs).sort()).toEqual([
      "Contemporary",
      "Enemies to Lovers",
      "Forced Proximity",
      "Friends to Lovers",
      "Holiday",
      "Second Chance",
      "Small Town",
    ]);
    expect(subs["Second Chance"]).toBe(2);
  });

  it("keeps Mistaken Identity as written", () => {
    const t = findTemplate("Mistaken Identity")!;
    expect([t.category, t.genres, t.sceneCategory, t.actMarkers, t.actLabels]).toEqual([
      "scene",
      ["Comedy"],
      "MISUNDERSTANDING",
      [2, 4],
      ["Setup", "Tangle", "Fallout"],
    ]);
    expect(t.beats.map((b) => b.split(": ")[0])).toEqual([
      "Resemblance established",
      "First swap",
      "Deepening tangle",
      "Escalation",
      "Unmasking",
    ]);
  });

  it("carries the 63 arc tropes by category, six beats or seven for the named six", () => {
    const byCat: Record<string, string[]> = {};
    for (const t of tropes) (byCat[t.sceneCategory!] ??= []).push(t.name);
    expect(byCat).toEqual(TROPES);
    expect(Object.keys(byCat)).toEqual(Object.keys(TROPES));
    for (const t of tropes) {
      const seven = SEVEN_BEAT_TROPES.includes(t.name);
      expect([t.slots, t.actMarkers, t.actLabels.length], t.name).toEqual(
        seven ? [7, [3, 5], 3] : [6, [2, 4], 3],
      );
      for (const b of t.beats) expect(hasTitle(b), `${t.name}: ${b}`).toBe(true);
    }
    const r = findTemplate("Redemption Arc")!;
    expect([r.sceneCategory, r.slots, r.actMarkers, r.actLabels, r.guideWave]).toEqual([
      "CHARACTER ARC",
      6,
      [2, 4],
      ["Fall", "Reckoning", "Redemption"],
      [0.5, 0.2, 0.3, 0.2, 0.5, 0.7],
    ]);
  });

  it("mentions a wedding in two stack templates only", () => {
    const text = (t: StoryTemplate) =>
      [t.name, t.description ?? "", ...(t.genres ?? []), ...t.beats, ...(t.beatDescriptions ?? [])]
        .join("\n")
        .toLowerCase();
    const hits = STORY_TEMPLATES.filter((t) => text(t).includes("wedding"));
    expect(hits.map((t) => [t.category, t.name])).toEqual([
      ["scene", "Interrupting a Wedding"],
      ["scene", "Wedding Scene"],
    ]);
  });

  it("maps the earlier fifteen-beat name to the current one", () => {
    expect(LEGACY_TEMPLATE_NAMES).toEqual({ "Fifteen-Beat Outline": "Fifteen-Beat Structure" });
    expect(findTemplate("Fifteen-Beat Structure")).toBeDefined();
  });
});

describe("the library search's templates", () => {
  it("are the structures and stack templates, in library order, and no tropes", () => {
    const got = searchableTemplates(STORY_TEMPLATES);
    expect(got.length).toBe(structures.length + of("scene").length);
    expect(got.every((t) => t.category !== "trope")).toBe(true);
    // "arc" names structures, stack templates and tropes; only the first two are rows.
    const rows = templateResults(got, "arc");
    expect(rows.map((r) => [r.name, r.kind])).toEqual([
      ["Tragedy Arc", "structure"],
      ["Comedy Arc", "structure"],
      ["Romance Arc", "structure"],
      ["Thriller Escalation Arc", "structure"],
      ["Searching a Suspect's Home", "scene"],
    ]);
    expect(rows[0].template).toBe(findTemplate("Tragedy Arc"));
  });
});
