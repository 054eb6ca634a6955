// The seventeen views of the hub: ids, titles, rail groups and each view's "How this report
// works" texts.
export const REPORT_VIEW_IDS = [
  "health",
  "experience",
  "chars",
  "threads",
  "reader-debt",
  "relationships",
  "gravity",
  "craft",
  "sensory",
  "structure",
  "chapters",
  "locations",
  "chronology",
  "progress",
  "record",
  "dossier",
  "diff",
] as const;

export type ReportViewId = (typeof REPORT_VIEW_IDS)[number];

export const isReportView = (v: unknown): v is ReportViewId =>
  typeof v === "string" && (REPORT_VIEW_IDS as readonly string[]).includes(v);

/** The view a requested id opens: itself when it names a view, else Story Health. */
export const reportViewOf = (v: unknown): ReportViewId => (isReportView(v) ? v : "health");

export const REPORT_TITLES: Record<ReportViewId, string> = {
  health: "Story Health",
  experience: "Reader Experience",
  chars: "Character Presence & POV",
  threads: "Plot Threads",
  "reader-debt": "Reader Debt",
  relationships: "Undramatised Relationships",
  gravity: "Character Gravity & Absence",
  craft: "Craft Deployment",
  sensory: "Sensory Signature",
  structure: "Structure vs Template",
  chapters: "Chapters & Word Count",
  locations: "Location Usage",
  chronology: "Story Chronology",
  progress: "Draft Progress",
  record: "Writing Record",
  dossier: "Development Dossier",
  diff: "Draft Comparison",
};

export const REPORT_RAIL: readonly {
  group: string;
  items: { id: ReportViewId; label: string }[];
}[] = [
  { group: "Overview", items: [{ id: "health", label: "Story Health" }] },
  {
    group: "Craft",
    items: [
      { id: "experience", label: "Reader Experience" },
      { id: "chars", label: "Character Presence" },
      { id: "threads", label: "Plot Threads" },
    ],
  },
  {
    group: "Story analysis",
    items: [
      { id: "reader-debt", label: "Reader Debt" },
      { id: "relationships", label: "Undramatised Relationships" },
      { id: "gravity", label: "Character Gravity" },
      { id: "structure", label: "Structure vs Template" },
      { id: "craft", label: "Craft Deployment" },
      { id: "sensory", label: "Sensory Signature" },
    ],
  },
  {
    group: "Manuscript",
    items: [
      { id: "chapters", label: "Chapters & Words" },
      { id: "locations", label: "Location Usage" },
      { id: "chronology", label: "Story Chronology" },
      { id: "progress", label: "Draft Progress" },
    ],
  },
  { group: "Authorship", items: [{ id: "record", label: "Writing Record" }] },
  {
    group: "Export",
    items: [
      { id: "dossier", label: "Development Dossier" },
      { id: "diff", label: "Draft Comparison" },
    ],
  },
];

export interface ReportInfo {
  what: string;
  why: string;
  /** Hints as HTML fragments whose key words stand in `b` elements. */
  populate: string[];
}

const STRUCTURE_NAMES = "Fifteen-Beat, Hero's Journey, Story Circle";

export const REPORT_INFO: Record<ReportViewId, ReportInfo> = {
  health: {
    what: "A single readiness read for the whole book, combining draft progress, scene purpose, thread resolution and pacing into one score.",
    why: "It tells you at a glance how close to finished the manuscript really is, and which one factor is holding the score back.",
    populate: [
      "Draft your scenes and set each scene's <b>status</b> on the board.",
      "Fill in each scene's <b>Purpose</b> (goal, conflict, outcome).",
      "Track <b>Plants & Payoffs</b> and <b>Story Questions</b> so threads can resolve.",
      "Shape the <b>pacing guide curve</b>.",
    ],
  },
  experience: {
    what: "What each scene does to the reader, read down one shared axis: dramatic intensity, Speed, Demand, Tension and sensory texture.",
    why: "Where the tracks agree you have a real signal, a genuine peak or a genuine lull, rather than a feeling.",
    populate: [
      "Shape the <b>pacing guide curve</b> on the board.",
      "Set each scene's <b>Speed</b>, <b>Demand</b> and <b>Tension</b> on its technique card.",
      "Write scene prose in the <b>Beat Writer</b> so sensory texture can be read.",
    ],
  },
  chars: {
    what: "Who is on the page, scene by scene, with the point-of-view character marked.",
    why: "It shows the shape of your ensemble and catches a character who quietly drops out of the book.",
    populate: [
      "Tag <b>characters</b> to each scene they appear in.",
      "Set the <b>POV character</b> on each scene.",
    ],
  },
  threads: {
    what: "Every setup and its pay-off, from your Plants & Payoffs and Story Questions, plotted against the scene axis.",
    why: "It exposes dangling threads and setups that pay off too far from where they were planted.",
    populate: [
      "Add <b>Plants & Payoffs</b> and mark where each is planted and paid off.",
      "Add <b>Story Questions</b> and mark where each is raised and answered.",
    ],
  },
  "reader-debt": {
    what: "How many unresolved promises the reader is carrying at every scene: open plants plus unanswered questions, as each is raised and paid off.",
    why: "A flat middle with no new promises is a sagging middle; a late spike of fresh promises risks confusing the reader right before the end.",
    populate: [
      "Add <b>Plants & Payoffs</b> and mark the scene where each is planted and where it pays off.",
      "Add <b>Story Questions</b> and mark where each is raised and answered.",
    ],
  },
  relationships: {
    what: "Every character relationship you designed in the Character Motivation Matrix, checked against the scenes where those characters actually share the page.",
    why: "A rivalry or bond you planned but never put in a scene together is an undramatised relationship: intent that never reached the page.",
    populate: [
      "Build <b>links between characters</b> in the Character Motivation Matrix (clash, complement, mirror, trigger).",
      "Tag <b>both characters</b> to the scenes where their dynamic plays out.",
    ],
  },
  gravity: {
    what: "Each character's share of scene presence, their point-of-view time, and the longest stretch they vanish from the page.",
    why: "It surfaces a lead who disappears for a third of the book, or a POV monopoly that flattens everyone else in the ensemble.",
    populate: [
      "Tag <b>characters</b> to the scenes they appear in.",
      "Set the <b>POV character</b> on each scene.",
    ],
  },
  craft: {
    what: "How your scene techniques and their categories are distributed across the book, and where the same technique clusters together.",
    why: "It reveals over-reliance on one move and long stretches of the book running on a single note.",
    populate: ["Assign a <b>technique card</b> to each scene on the board."],
  },
  sensory: {
    what: "Which of the five senses your prose leans on, book-wide and scene by scene, with the scenes that run sensory-dry.",
    why: "Most drafts over-index on sight and go quiet on sound, smell, taste and touch; this shows the imbalance so you can vary the texture.",
    populate: [
      "Write scene prose in the <b>Beat Writer</b>. Sensory texture is read automatically from what you write, so no tagging is needed.",
    ],
  },
  structure: {
    what: `Your book measured against a chosen story template (${STRUCTURE_NAMES}), with a fit score and any missing beats.`,
    why: "It shows where your structure follows or departs from a proven shape, and which expected beats have no scene yet.",
    populate: [
      "Place your <b>scenes</b> and <b>act markers</b> on the board.",
      "Give scenes <b>titles</b> or <b>purposes</b> so beats can be matched.",
    ],
  },
  chapters: {
    what: "The everyday numbers: words and reading time per chapter and per act, what is drafted, and how the book balances.",
    why: "It is the fastest way to spot a bloated chapter or an act that is running long.",
    populate: [
      "Write scene prose in the <b>Beat Writer</b> so word counts accrue.",
      "Organise scenes into <b>chapters</b> on the board.",
    ],
  },
  locations: {
    what: "Where the book spends its time: how often each location is used and the emotional weight of the scenes set there.",
    why: "It catches a setting you introduced once and never returned to, and shows which places carry the story.",
    populate: ["Assign a <b>location</b> to each scene on the board."],
  },
  chronology: {
    what: "The story's in-world timeline against its reading order, so flashbacks and time jumps are visible.",
    why: "It catches timeline gaps and ordering that could confuse the reader.",
    populate: ["Set the <b>in-world date</b> on each scene."],
  },
  progress: {
    what: "How the draft is advancing: scene statuses and your word count over time against any target.",
    why: "It shows momentum and whether the deadline is realistic at the current pace.",
    populate: [
      "Set each scene's <b>status</b> as you draft and revise.",
      "Set a <b>target word count</b> and deadline.",
      "Keep writing so <b>word history</b> accumulates.",
    ],
  },
  record: {
    what: "A private, on-device record of how this project was written and developed, built to help you evidence human authorship.",
    why: "As AI detection grows unreliable, a verifiable record of your own process says more: it shows the work, not a guess about the output.",
    populate: [
      "Turn on <b>tracking</b> in this report.",
      "Write in the <b>Beat Writer</b> and develop the story on the board; the record fills itself.",
    ],
  },
  dossier: {
    what: "A single assembled document of your whole project: overview, characters and their motivations, plot threads, chronology and locations, ready to print or save as a PDF.",
    why: "It is the story bible you actually hand to an agent, editor, collaborator or adaptation team, built from your own data instead of retyped by hand.",
    populate: [
      "Fill in <b>characters</b>, <b>Plants & Payoffs</b>, <b>Story Questions</b>, <b>locations</b> and scene <b>purposes</b>.",
      "Use <b>Save as PDF</b> to export the assembled bible.",
    ],
  },
  diff: {
    what: "A comparison between this project and an earlier saved version: which scenes were added, cut, retitled or moved, and which threads opened or resolved.",
    why: "It turns two drafts into a readable change report, so you can see and evidence exactly how the manuscript evolved between versions.",
    populate: [
      "Keep dated <b>.tlwp</b> saves of your drafts.",
      "Choose an earlier <b>.tlwp</b> to compare against the open project.",
    ],
  },
};
