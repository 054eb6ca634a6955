// The guided tour's steps, in order. A step with a target spotlights the page element carrying
// that `data-tour` value; one without is shown centred. Titles and bodies may hold the group
// placeholders that `fillGroupWords` replaces with the writing style's words.

export type TourPlacement = "center" | "bottom" | "top" | "right" | "left";

export type TourAction =
  | "beat-writer"
  | "view-chapters"
  | "view-manuscript"
  | "view-glance"
  | "panel-char"
  | "panel-location"
  | "panel-cmm"
  | "panel-sq"
  | "panel-pp"
  | "panel-kn"
  | "panel-arcs"
  | "arc-timeframes"
  | "arc-heatmap"
  | "arc-debt"
  | "arc-load"
  | "panel-timeline"
  | "panel-filter"
  | "panel-notes"
  | "panel-wc"
  | "panel-sprint"
  | "templates-structure"
  | "templates-scene"
  | "templates-trope"
  | "export-modal"
  | "report-hub"
  | "writing-record";

export interface TourStep {
  id: string;
  placement: TourPlacement;
  title: string;
  body: string;
  /** Always `[data-tour='<name>']`. */
  target?: string;
  /** Pixels added around the target on every side; 10 when absent. */
  pad?: number;
  action?: TourAction;
  /** "/icons/<file>", shown beside the title. */
  icon?: string;
  /** The step opens a new part of the tour. */
  divider?: true;
  scrollToTop?: true;
}

export const DEFAULT_PAD = 10;

const at = (name: string) => `[data-tour='${name}']`;
const icon = (file: string) => `/icons/${file}`;

export const TOUR_STEPS: readonly TourStep[] = [
  {
    id: "welcome",
    placement: "center",
    title: "Welcome to Talewright",
    body: "A structural planning tool built for writers. This tour walks through the main features of the planner, using a demo story as the example and grouped into short sections. It does not cover everything: tools like the Atlas and the finer craft settings are left for you to explore. Use the arrows to step through, or press Escape to exit at any time.",
  },
  {
    id: "part-1",
    placement: "center",
    title: "Part 1 · Building the Arc",
    divider: true,
    body: "First, the cards. Everything in Talewright starts as scene beat cards on tracks, so we begin with the different kinds of card you can place and the writing space inside each one.",
  },
  {
    id: "starter-beats-bar",
    placement: "bottom",
    title: "Starter Beat Cards",
    target: at("starter-beats-bar"),
    pad: 8,
    body: "The starter bar under the toolbar holds the kinds of card you make yourself. Drag one into a gap on a track, or click it to add it to the board. The links beside them open the Story Atlas of techniques and psychology cards, and the heart jumps to your favourites below the board.",
  },
  {
    id: "starter-blank",
    placement: "bottom",
    title: "Blank Scene Card",
    target: at("starter-beat-0"),
    pad: 6,
    body: "The Blank Scene Card is a plain scene with nothing decided yet: a title, a note of what happens, and the characters, location and stage you give it. Use it for any scene that does not need a technique. Its writing space opens from the card when you are ready to draft.",
  },
  {
    id: "starter-timecraft",
    placement: "bottom",
    title: "Time Craft",
    target: at("starter-beat-1"),
    pad: 6,
    body: "A Time Craft card marks a move in time: a flashback, a flash forward, a time jump, a retrospective frame or a timeframe. Pick its type, set the dates it spans and add notes of its own. The story timeline and the stacks read the same dates.",
  },
  {
    id: "starter-photo",
    placement: "bottom",
    title: "Photo Card",
    target: at("starter-beat-2"),
    pad: 6,
    body: "A Photo Card keeps a picture on the board: a face, a place, a mood you want in sight while you plan. Drop an image on it, frame it and give it a subtitle. A Photo Card that names a character gives that character its picture while it has none.",
  },
  {
    id: "starter-notes",
    placement: "bottom",
    title: "Note / List",
    target: at("starter-beat-3"),
    pad: 6,
    body: "The Note / List card holds loose material beside the scenes it concerns: a free note, or a list of items. Use it for research, reminders or things still to fix. It sits on the track like any card and moves with it.",
  },
  {
    id: "starter-marker",
    placement: "bottom",
    title: "Timeline Marker",
    target: at("starter-marker"),
    pad: 6,
    body: "A Timeline Marker is a slim divider between cards that marks a turn in the story: the end of a day, a change of season, the close of a {group}. Drag it into the gap where it belongs, or click it to add one at the end. Give it a label and a colour so the turn stands out.",
  },
  {
    id: "scene-cards",
    placement: "top",
    title: "Technique Cards",
    target: at("in-track-grid"),
    body: "Below the board sits the card library. Its In Track tab lists the technique cards this board already uses, Favourites holds the cards you have marked with a heart, and the search and decks find the rest. Each technique card carries its Speed, Demand and Tension, and dragging one onto a track makes it a scene.",
  },
  {
    id: "scene-notes",
    placement: "right",
    title: "Scene Notes",
    target: at("scene-note"),
    scrollToTop: true,
    body: "Every scene card carries a note of what happens in the scene. Type straight into it on the board; the text scrolls inside the card. It is the same text the beat writer and the Manuscript view show, so a note can grow into the scene itself.",
  },
  {
    id: "beat-writer",
    placement: "bottom",
    title: "The Beat Writer",
    target: at("beat-writer-modal"),
    pad: 0,
    action: "beat-writer",
    icon: icon("book.png"),
    body: "The beat writer opens one beat across the whole window for writing its prose or script. It keeps drafts, takes and snapshots of every beat, checks spelling, finds and replaces, and steps to the previous or next beat without closing. What you write goes back to the card a moment after you stop typing.",
  },
  {
    id: "scene-status",
    placement: "right",
    title: "Scene Status",
    target: at("scene-status"),
    pad: 8,
    body: "The stage marker on each card shows how far the scene has come: work in progress, one of eight drafts, or done. Click it to choose the stage the scene has reached. The Draft Progress report counts the stages across the story.",
  },
  {
    id: "part-2",
    placement: "center",
    title: "Part 2 · Reading the Story",
    divider: true,
    body: "Now the shape of the story. The waveform, the three views and Glance let you read the whole arc at once and see where it quickens, where it rests and where it sags.",
  },
  {
    id: "waveform",
    placement: "bottom",
    title: "The Story Waveform",
    target: at("waveform-chart"),
    pad: 6,
    body: "The waveform draws the story's Speed, Demand and Tension across every scene, from each card's scores. Peaks show where pressure builds and troughs where the reader rests, with the acts and each {group} marked along it. Switch the lines on and off to read one at a time.",
  },
  {
    id: "waveform-toggle",
    placement: "bottom",
    title: "Show and Hide the Waveform",
    target: at("waveform-toggle"),
    pad: 8,
    body: "This button folds the waveform away when you want the room for cards, and brings it back when you want to read the shape. The same switch is in the View menu.",
  },
  {
    id: "view-controls",
    placement: "bottom",
    title: "Three Ways to View Your Story",
    target: at("view-controls"),
    body: "Develop is the default arc view and best for building your story. {Groups} groups scenes under named {group} headings and is best for reviewing the order of your story. Manuscript lets you read your story in the flow of a manuscript.",
  },
  {
    id: "chapter-mode",
    placement: "bottom",
    title: "{Groups}",
    target: at("view-controls"),
    action: "view-chapters",
    body: "{Groups} are a finer-grained layer than acts, letting you organise scenes into named narrative groups that you can rearrange, label, and colour independently from the act structure. Switch here to review and reorder your story {group} by {group}.",
  },
  {
    id: "document-mode",
    placement: "bottom",
    title: "Manuscript",
    target: at("manuscript-toolbar"),
    pad: 4,
    action: "view-manuscript",
    body: "The Manuscript view lays the board out as one document, {group} by {group}, so you can read the story in order and edit it where it stands. Its toolbar switches between reviewing and editing, finds and replaces text and exports what you see. Changes made here go straight back to the cards.",
  },
  {
    id: "glance",
    placement: "bottom",
    title: "Glance",
    target: at("btn-glance"),
    action: "view-glance",
    icon: icon("index.png"),
    body: "Glance turns the whole story into rows of slim spine cards, so a long board fits on one screen. Each spine keeps its colour and stage, and opens its scene in the beat writer. Press Glance again to return to the full cards.",
  },
  {
    id: "compact-view",
    placement: "bottom",
    title: "Compact and Full View",
    target: at("btn-compact"),
    body: "The View menu sets how tall the cards stand: full cards with every field, mini cards, or compact ones that show little more than the title. It also fans each stack out beside its scene or keeps it stacked. Smaller cards show more of the board at once.",
  },
  {
    id: "part-3",
    placement: "center",
    title: "Part 3 · Analysis Panels",
    divider: true,
    body: "Next, the panels that keep the story's people, places and threads. Each opens beside or over the board and stays tied to the scenes it describes.",
  },
  {
    id: "panel-icons",
    placement: "bottom",
    title: "Analysis Panels",
    target: at("panel-icons"),
    pad: 12,
    body: "This row of icons opens the panels: characters, motivations and arcs, locations and the three kinds of story thread, the timeline, and the writing tools. Two side panels can stay open together; opening a third closes the oldest.",
  },
  {
    id: "char-engine",
    placement: "bottom",
    title: "The Character Engine",
    target: at("btn-char-engine"),
    action: "panel-char",
    icon: icon("charcaters.png"),
    body: "The Character Engine lists every character named on your cards, each with a colour. Open one to keep the profile: biography, motivations, facts, backstory, notes and a photo, with the scenes the character appears in. Tick characters to filter the board down to their scenes.",
  },
  {
    id: "loc-engine",
    placement: "right",
    title: "The Location Engine",
    target: at("le-panel"),
    pad: 0,
    action: "panel-location",
    icon: icon("locations.png"),
    body: "The Location Engine does the same for places: every location named on a card, with the number of scenes set there. Open one to keep its notes, photo and details, and tick it to show only the scenes set there.",
  },
  {
    id: "cmm",
    placement: "bottom",
    title: "Character Motivation Matrix",
    target: at("cmm-panel"),
    pad: 0,
    action: "panel-cmm",
    icon: icon("cmm.png"),
    body: "The motivation matrix sets the characters against one another and records what each wants, and the scenes where it plays out. Its character map, shown here, draws the relationships as a web you can arrange. Perceptions shows how one character sees each of the others.",
  },
  {
    id: "plants",
    placement: "right",
    title: "Plants & Payoffs",
    target: at("pp-panel"),
    pad: 0,
    action: "panel-pp",
    icon: icon("plants.png"),
    body: "Plants & Payoffs keeps every set-up the reader should remember and the scene where it pays off. The path pop-up follows one plant across the board, from where it is planted to where it pays off, with a note at each scene. Each plant keeps a status, so those still waiting for their payoff are easy to find.",
  },
  {
    id: "story-questions",
    placement: "right",
    title: "Story Questions",
    target: at("sq-panel"),
    pad: 0,
    action: "panel-sq",
    icon: icon("story-questions.png"),
    body: "Story questions are what the reader wants answered: who did it, will she go, what is in the box. Each is raised in one scene, kept alive in others and answered later, and the path pop-up shows that journey scene by scene. Open questions are the pull that keeps a reader turning pages.",
  },
  {
    id: "knowledge",
    placement: "right",
    title: "Story Knowledge",
    target: at("kn-panel"),
    pad: 0,
    action: "panel-kn",
    icon: icon("knowledge.png"),
    body: "Story Knowledge tracks who knows what, and when: secrets, clues and revelations as they pass between characters and reach the reader. Each item has a path across the scenes where it is learned or revealed. Use it to keep secrets and reveals in the order you mean them.",
  },
  {
    id: "arcs",
    placement: "bottom",
    title: "The Arc Matrix",
    target: at("arc-matrix-panel"),
    pad: 0,
    action: "panel-arcs",
    icon: icon("arc.png"),
    body: "The arcs overview puts every story question, plant and knowledge item in one place. The Matrix shows each thread's steps with their scenes and notes, and offers to build a missing start or end. Filter by kind, character or status, and open any thread in its panel to edit it.",
  },
  {
    id: "arc-timeframes",
    placement: "bottom",
    title: "Arcs · Timeframes",
    target: at("arc-matrix-panel"),
    pad: 0,
    action: "arc-timeframes",
    icon: icon("arc.png"),
    body: "Timeframes draws each thread as a line from its set-up to its pay-off across the scenes, coloured by the temperature of its steps. A thread that is never resolved trails off dashed to the end of the book. Long lines are threads the reader carries a long way.",
  },
  {
    id: "arc-heatmap",
    placement: "bottom",
    title: "Arcs · Heatmap",
    target: at("arc-matrix-panel"),
    pad: 0,
    action: "arc-heatmap",
    icon: icon("arc.png"),
    body: "The Heatmap gives every thread a row and every scene a cell, filled with the temperature of the thread's note at that scene. Hot runs show where a thread is pressing hardest, cold gaps where it has gone quiet.",
  },
  {
    id: "arc-debt",
    placement: "bottom",
    title: "Arcs · Debt",
    target: at("arc-matrix-panel"),
    pad: 0,
    action: "arc-debt",
    icon: icon("arc.png"),
    body: "Debt counts the promises still open at every scene: the questions raised and plants set but not yet paid. The chart rises as the story borrows the reader's attention and falls as it pays it back, and the figures beside it suggest where to look.",
  },
  {
    id: "arc-load",
    placement: "bottom",
    title: "Arcs · Load",
    target: at("arc-matrix-panel"),
    pad: 0,
    action: "arc-load",
    icon: icon("arc.png"),
    body: "Load counts the threads live at each scene, so you can see where the reader is juggling too many at once and where the story runs thin. Hover the chart for a scene's figures and click to go to it.",
  },
  {
    id: "timeline",
    placement: "right",
    title: "Story Timeline",
    target: at("timeline-panel"),
    pad: 0,
    action: "panel-timeline",
    icon: icon("timeline.png"),
    body: "The story timeline orders the scenes by when they happen in the story rather than where they sit on the board. Group them into date zones to see the days, seasons or years the story spans, and where it jumps back or forward.",
  },
  {
    id: "filter-matrix",
    placement: "bottom",
    title: "Filter Matrix",
    target: at("filter-matrix-panel"),
    pad: 0,
    action: "panel-filter",
    icon: icon("filter.png"),
    body: "The filter matrix narrows the board to the beats you want to see, by character, location, act, colour or status. The count shows how many beats match as you choose. Clear the filter to see the whole board again.",
  },
  {
    id: "part-4",
    placement: "center",
    title: "Part 4 · Structure and Tracks",
    divider: true,
    body: "Now the board itself: the tracks that carry the scenes and the boards that hold them. A story can run along several tracks at once, and a project can hold several boards.",
  },
  {
    id: "active-track",
    placement: "top",
    title: "The Active Track",
    target: at("track-lane-title"),
    pad: 10,
    body: "Each track is a lane of scenes under its own title: the main plot, a subplot, one character's line. Select a track in its header to make it the active one: new cells go at its end, and Clear Track empties it. The same header folds the track away, renames it, sets its writing style or removes it.",
  },
  {
    id: "add-track",
    placement: "bottom",
    title: "Adding new Tracks",
    target: at("btn-add-track"),
    pad: 8,
    body: "Add Track starts a new lane under the others with an empty cell ready for its first card. Use tracks for subplots, parallel timelines or a character's own line, and drag cards between them as the story settles.",
  },
  {
    id: "multiple-threads",
    placement: "bottom",
    title: "Multiple Boards",
    target: at("board-btn"),
    body: "A project can hold several boards: the main story, a counter-plot, a board for characters or research. The board button switches between them, adds new ones and renames them. The story panels see the threads and characters of every board.",
  },
  {
    id: "part-5",
    placement: "center",
    title: "Part 5 · Writing Tools",
    divider: true,
    body: "Then the tools for the writing itself: search, sprints, word counts and goals, and notes. They help you find your way around a long story and keep the words coming.",
  },
  {
    id: "probe-search",
    placement: "bottom",
    title: "Probe Search",
    target: at("btn-probe"),
    icon: icon("probe.png"),
    body: "Probe searches every board at once: scene titles and notes, and the characters' entries. Press Ctrl+K anywhere on the board, type a word and jump straight to the scene that holds it.",
  },
  {
    id: "sprint-timer",
    placement: "bottom",
    title: "Sprint Timer",
    target: at("sprint-bar"),
    pad: 6,
    action: "panel-sprint",
    icon: icon("timer.png"),
    body: "The sprint timer runs timed writing sessions with breaks between them. Pick a mode or set your own minutes and a word goal; the bar counts the words you write during the sprint and chimes when time is up. Your sprints are logged with your average words per minute.",
  },
  {
    id: "word-count",
    placement: "bottom",
    title: "Advanced Word Count",
    target: at("btn-wordcount"),
    action: "panel-wc",
    icon: icon("word-count.png"),
    body: "The word-count panel adds up what you have written in every scene and stack against the length each one is meant to reach. It shows the story's total against its target and lists the scenes, so you can see which are running long and which are still thin.",
  },
  {
    id: "writing-goals",
    placement: "bottom",
    title: "Writing Goals",
    target: at("btn-wordcount"),
    action: "panel-wc",
    icon: icon("word-count.png"),
    body: "Set a target for the whole project and a deadline, and the panel works out how many words a day will get you there. It keeps the words you write each day and your streak of days on target.",
  },
  {
    id: "story-notes",
    placement: "bottom",
    title: "Story Notes",
    target: at("btn-notes"),
    action: "panel-notes",
    icon: icon("notes.png"),
    body: "Story notes are sticky notes for the whole project. Tag a note with characters and locations or pin it to a card, and find it again in the notes tray, which filters by the same tags.",
  },
  {
    id: "templates",
    placement: "bottom",
    title: "Story Templates",
    target: at("templates-panel"),
    pad: 0,
    action: "templates-structure",
    icon: icon("templates.png"),
    body: "The templates browser holds whole-story structures, each with its stages and the curve it expects the waveform to follow. Apply one to lay its stages out on your board, or save your own board as a template to start from next time.",
  },
  {
    id: "templates-stacks",
    placement: "bottom",
    title: "Templates · Stacks",
    target: at("templates-panel"),
    pad: 0,
    action: "templates-scene",
    icon: icon("templates.png"),
    body: "Stack templates are patterns for a single scene: a run of beats from the opening move to the turn that ends it. Apply one to a scene to build its stack of beat cards in order.",
  },
  {
    id: "templates-tropes",
    placement: "bottom",
    title: "Templates · Tropes",
    target: at("templates-panel"),
    pad: 0,
    action: "templates-trope",
    icon: icon("templates.png"),
    body: "Arc tropes are familiar shapes for one thread rather than a whole story, such as a slow-burn romance or a betrayal. Browse them by genre and apply one to give a thread its beats.",
  },
  {
    id: "story-examples",
    placement: "center",
    title: "Story Examples",
    body: "Five example stories come with the program, The Glass Key among them, each a worked plan with tracks, characters, threads and notes. Open one from Story Examples in the File menu or from the welcome screen to see how the tools fit together. An example never overwrites a file: saving one asks for a new name.",
  },
  {
    id: "part-6",
    placement: "center",
    title: "Part 6 · Export and Reports",
    divider: true,
    body: "Last, getting the story out of the program and looking at it whole. Exports of the board, the compiled manuscript and the story bible come first, then the reports that read your plan back to you.",
  },
  {
    id: "file-export",
    placement: "center",
    title: "The Export Menu",
    body: "The File menu gathers every way out of the program: Export for the board, Compile Manuscript for the finished text, Story Bible for your reference notes, and a collaboration copy to share a project for editing. Each opens its own dialog.",
  },
  {
    id: "export-overview",
    placement: "left",
    title: "Export Options",
    target: at("export-dialog"),
    pad: 8,
    action: "export-modal",
    body: "The export dialog writes the board as plain text, an OPML outline, PDF pages, or an SVG or image of the board. With several boards you choose the active board or all of them.",
  },
  {
    id: "export-compile",
    placement: "left",
    title: "Compile Manuscript",
    target: at("export-compile"),
    pad: 6,
    action: "export-modal",
    body: "Compile turns the beats into a manuscript in Word, EPUB, Final Draft, Fountain or plain text. Choose which {groups} and scenes go in, how each {group} heading looks and how the pages are set.",
  },
  {
    id: "export-bible",
    placement: "left",
    title: "Story Bible",
    target: at("export-bible"),
    pad: 6,
    action: "export-modal",
    body: "The story bible gathers what you know about the story into one reference: characters, locations, story questions, plants and knowledge, {groups} and relationships. Save it as a PDF or as a folder of Markdown files.",
  },
  {
    id: "report-hub",
    placement: "bottom",
    title: "The Report Hub",
    target: at("report-hub-panel"),
    pad: 0,
    action: "report-hub",
    body: "The report hub reads your plan back to you in seventeen reports, from story health and reader debt to character presence, sensory signature and draft progress. Each report points to the scenes behind what it finds, and any of them can be printed.",
  },
  {
    id: "writing-record",
    placement: "bottom",
    title: "The Writing Record",
    target: at("report-hub-panel"),
    pad: 0,
    action: "writing-record",
    body: "The writing record logs your writing sessions: when you wrote, for how long and how many words. Each entry is chained to the one before it, so the record shows the work growing over time. You can switch tracking off whenever you like.",
  },
  {
    id: "scriv-import",
    placement: "center",
    title: "Bring in Existing Work",
    body: "Already writing elsewhere? The File menu imports a Scrivener project and Markdown or OPML outlines, turning their {groups} and sections into tracks and cards. A Word file sent out for review can come back with its changes into the beats it came from.",
  },
  {
    id: "dashboard",
    placement: "bottom",
    title: "The Global Dashboard",
    target: at("btn-dash"),
    icon: icon("dash.png"),
    body: "The dashboard opens the story panels in a window of their own: questions, plants, knowledge, characters, locations and the word count. Put it on a second screen and it stays in step with the board as you work.",
  },
  {
    id: "done",
    placement: "center",
    title: "That's the tour",
    body: "The Glass Key closes with the tour and you return to your recent projects. You can open it again from Story Examples in the File menu, and start a story of your own with New Project.",
  },
];

/** The `data-tour` value a target selector names, or null. */
export function targetName(step: TourStep): string | null {
  const m = step.target?.match(/^\[data-tour='([^']+)'\]$/);
  return m ? m[1] : null;
}
