// The example stories' data checked against the registry table: boards, records, tag counts,
// structures, card ids and the safety of every note.
import { describe, expect, it } from "vitest";
import type { Board } from "@/project/boardRecord";
import { readBoardRecord } from "@/project/boardRead";
import { sanitizeNoteList, sanitizeStackNoteList } from "@/project/noteSanitizer";
import { builtinCard } from "@/cards/model/builtinCards";
import { findTemplate } from "@/templates/library/storyTemplates";
import { countNoteWords } from "@/writer/format";
import techniques from "@/cards/data/techniques.json";
import { DEMO_STORIES, demoBoard, exampleBoardById } from "./demoStories";
import { DEMO_TITLES, STORY_EXAMPLE_CARDS } from "./exampleCards";
import type { DemoStory } from "./demoTypes";
import { readdirSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { DEMO_IMAGE_BASE } from "./demoBuild";
import { KINDS } from "@/story/threads/model/kinds";

type BoardRow = [id: string, name: string, style: string, slots: number, tracks: string[] | number];
interface Row {
  title: string;
  medium: string;
  boards: BoardRow[];
  structure?: string;
  counts: Partial<Record<keyof DemoStory, number>>;
  /** [board id, "slot" | "beat", note tags, thread tags]. */
  tags: [string, "slot" | "beat", number, number][];
}

const TABLE: Row[] = [
  {
    title: "The Wizard of Oz",
    medium: "Books",
    boards: [
      ["demo-woz-main", "The Wonderful Wizard of Oz", "book", 24, ["The Road to Oz"]],
      ["demo-woz-witch", "The Witch's Counter-Campaign", "book", 8, ["The Campaign"]],
      ["demo-woz-chars", "Characters", "plain", 12, []],
      ["demo-woz-locs", "Locations and Themes", "plain", 15, []],
    ],
    structure: "Hero's Journey (12 Stages)",
    counts: {
      charProfiles: 7,
      charBios: 7,
      charFacts: 7,
      charBackstory: 5,
      charPhotos: 12,
      locationProfiles: 10,
      storyDateZones: 5,
      storyQuestions: 5,
      plantPayoffs: 6,
      knowledgeItems: 6,
    },
    tags: [["demo-woz-main", "slot", 26, 12]],
  },
  {
    title: "Hamlet",
    medium: "Theatre",
    boards: [
      ["demo-hamlet-play", "Hamlet", "play", 20, ["The Play"]],
      ["demo-ham-court", "The Court's Counter-Plot", "plain", 8, ["The Counter-Plot"]],
      ["demo-hamlet-chars", "Hamlet: Characters", "plain", 8, []],
      ["demo-hamlet-locs", "Hamlet: Locations and Themes", "plain", 9, []],
    ],
    structure: "Five-Act Pyramid",
    counts: {
      charProfiles: 9,
      charBios: 8,
      charFacts: 8,
      charBackstory: 8,
      charPhotos: 16,
      locationProfiles: 5,
      storyDateZones: 5,
      storyQuestions: 5,
      plantPayoffs: 5,
      knowledgeItems: 5,
    },
    tags: [["demo-hamlet-play", "beat", 32, 10]],
  },
  {
    title: "The Glass Key",
    medium: "Books",
    boards: [
      ["demo-tour-main", "The Glass Key", "book", 6, ["The Investigation"]],
      ["demo-tour-subplot", "Felix's Thread", "book", 6, ["Felix's Thread"]],
    ],
    counts: {
      charProfiles: 4,
      charBios: 4,
      charFacts: 4,
      charBackstory: 4,
      locationProfiles: 3,
      storyDateZones: 3,
      storyQuestions: 3,
      plantPayoffs: 3,
      knowledgeItems: 6,
    },
    tags: [
      ["demo-tour-main", "slot", 8, 5],
      ["demo-tour-subplot", "slot", 2, 1],
    ],
  },
  {
    title: "The Adventures of Sherlock Holmes",
    medium: "Books",
    boards: [
      ["demo-sh-season", "Season One", "book", 58, 7],
      ["demo-sh-chars", "Characters", "plain", 10, []],
      ["demo-sh-places", "London and the Cases", "plain", 13, []],
      ["demo-sh-dev", "Development", "plain", 12, 3],
    ],
    structure: "Mystery Structure",
    counts: {
      charProfiles: 4,
      charBios: 4,
      charFacts: 4,
      charBackstory: 4,
      charPhotos: 10,
      locationProfiles: 4,
      storyDateZones: 5,
      storyQuestions: 5,
      plantPayoffs: 5,
      knowledgeItems: 3,
    },
    tags: [["demo-sh-season", "slot", 13, 5]],
  },
  {
    title: "Dracula",
    medium: "Movies",
    boards: [
      ["demo-dracula-main", "Dracula", "script", 40, ["The Screenplay"]],
      ["demo-dracula-chars", "Dracula: Characters", "plain", 8, []],
      ["demo-dracula-locs", "Dracula: Locations and Themes", "plain", 16, ["Locations", "Themes"]],
    ],
    structure: "Fifteen-Beat Structure",
    counts: {
      charProfiles: 8,
      charBios: 8,
      charFacts: 8,
      charBackstory: 8,
      locationProfiles: 12,
      storyDateZones: 5,
      storyQuestions: 6,
      plantPayoffs: 10,
      knowledgeItems: 8,
    },
    tags: [["demo-dracula-main", "beat", 17, 7]],
  },
];

const size = (v: unknown) => (Array.isArray(v) ? v.length : Object.keys(v ?? {}).length);
const story = (title: string) => DEMO_STORIES.find((s) => s.title === title)!;
const spansOf = (html: string | null | undefined) => [
  ...new DOMParser().parseFromString(html ?? "", "text/html").querySelectorAll(".beat-marker"),
];
const beatTexts = (b: Board) => (b.stackNotes ?? []).flatMap((s) => s ?? []);
const THREAD_TYPES = new Set(["sq", "plant", "knowledge"]);
const techniqueIds = new Set((techniques as { id: number }[]).map((t) => t.id));

describe("example stories", () => {
  it("are registered in menu order, each checked below", () => {
    expect(DEMO_STORIES.map((s) => s.title)).toEqual([...DEMO_TITLES]);
    expect(DEMO_TITLES).toEqual([
      "The Wizard of Oz",
      "Hamlet",
      "The Glass Key",
      "The Adventures of Sherlock Holmes",
      "Dracula",
    ]);
    expect(TABLE.map((r) => r.title).sort()).toEqual([...DEMO_TITLES].sort());
    expect(DEMO_STORIES.every((s) => !s.hidden)).toBe(true);
  });

  it.each(TABLE)("$title holds the registry's boards", (row) => {
    const s = story(row.title);
    expect(s.medium).toBe(row.medium);
    expect(s.description.trim()).not.toBe("");
    const got = s.planners.map((b): BoardRow => {
      const tracks = (b.chapterTitles ?? []).filter((t): t is string => !!t);
      const want = row.boards.find((r) => r[0] === b.id)?.[4];
      return [
        b.id,
        b.name,
        b.writingStyle!,
        b.slotIds.length,
        typeof want === "number" ? tracks.length : tracks,
      ];
    });
    expect(got).toEqual(row.boards);
    for (const b of s.planners) expect(demoBoard(row.title, b.id)).toBe(b);
    for (const b of s.planners) expect(exampleBoardById(b.id)).toBe(b);
  });

  it.each(TABLE)("$title holds the registry's records", (row) => {
    const s = story(row.title);
    const counts = Object.fromEntries(
      Object.keys(row.counts).map((k) => [k, size(s[k as keyof DemoStory])]),
    );
    expect(counts).toEqual(row.counts);
    expect(s.cmmState.links.length).toBeGreaterThan(0);
    expect(s.cmmState.groups.length).toBeGreaterThan(0);
    expect(s.charRelTree.relationships.length).toBeGreaterThan(0);
  });

  it.each(TABLE)("$title carries its tags, each pointing at a note or a thread", (row) => {
    const s = story(row.title);
    const threads = new Set(
      [...s.storyQuestions, ...s.plantPayoffs, ...s.knowledgeItems].map((e) => e.id),
    );
    for (const [id, where, notes, threadTags] of row.tags) {
      const b = demoBoard(row.title, id);
      const stickies = new Set((b.stickyNotes as { id: string }[]).map((n) => n.id));
      const spans = (where === "slot" ? (b.notes ?? []) : beatTexts(b)).flatMap(spansOf);
      const types = spans.map((e) => e.getAttribute("data-bm-type")!);
      expect([
        types.filter((t) => !THREAD_TYPES.has(t)).length,
        types.filter((t) => THREAD_TYPES.has(t)).length,
      ]).toEqual([notes, threadTags]);
      expect(stickies.size).toBe(notes);
      for (const e of spans) {
        const ref = e.getAttribute("data-bm-id")!;
        expect(
          THREAD_TYPES.has(e.getAttribute("data-bm-type")!) ? threads.has(ref) : stickies.has(ref),
        ).toBe(true);
      }
    }
  });

  it.each(TABLE)(
    "$title's main board uses the structure and fields the tour and panels read",
    (row) => {
      const s = story(row.title);
      const main = s.planners[0];
      if (row.structure) {
        expect(findTemplate(row.structure)).toBeTruthy();
        expect(main.structureMarkers?.length).toBeGreaterThan(0);
      }
      expect(main.slotDates!.some(Boolean)).toBe(true);
      expect(main.beatDescs!.some(Boolean)).toBe(true);
      expect(main.sceneChars!.some((c) => c?.length)).toBe(true);
      expect(beatTexts(main).length).toBeGreaterThan(0);
      expect(main.actLabels?.length).toBeGreaterThan(1);
      const zones = new Set((s.storyDateZones as { id: string }[]).map((z) => z.id));
      for (const b of s.planners)
        for (const d of b.slotDates ?? []) if (d) expect(zones.has(d)).toBe(true);
    },
  );

  it.each(TABLE)("$title's boards read back unchanged and their cards resolve", (row) => {
    for (const b of story(row.title).planners) {
      const read = readBoardRecord(structuredClone(b) as never, "file");
      expect(read.id).toBe(b.id);
      expect(read.notes).toEqual(b.notes);
      expect(read.stackNotes).toEqual(b.stackNotes);
      expect(read.chapterTitles).toEqual(b.chapterTitles);
      expect(sanitizeNoteList(structuredClone(b.notes))).toEqual(b.notes);
      expect(sanitizeStackNoteList(structuredClone(b.stackNotes))).toEqual(b.stackNotes);
      const ids = [...b.slotIds, ...(b.slotStacks ?? []).flatMap((x) => x ?? [])];
      for (const id of ids)
        expect(
          id != null && (builtinCard(id) != null || techniqueIds.has(id)),
          `${b.id} card ${id}`,
        ).toBe(true);
    }
  });

  it.each(TABLE)(
    "$title's main texts are condensed retellings of 140 to 420 words a slot",
    (row) => {
      const main = story(row.title).planners[0];
      for (const [i, n] of (main.notes ?? []).entries())
        expect(countNoteWords(n), `${main.id} slot ${i}`).toBeGreaterThanOrEqual(140);
      for (const [i, n] of (main.notes ?? []).entries())
        expect(countNoteWords(n), `${main.id} slot ${i}`).toBeLessThanOrEqual(420);
    },
  );

  it("give every thread a status its panel groups and filters by", () => {
    const known = (kind: "sq" | "pp" | "kn") => KINDS[kind].statuses.map((x) => x.value);
    for (const s of DEMO_STORIES) {
      for (const [kind, list] of [
        ["sq", s.storyQuestions],
        ["pp", s.plantPayoffs],
        ["kn", s.knowledgeItems],
      ] as const)
        for (const t of list ?? []) expect(known(kind), `${s.title}: ${t.id}`).toContain(t.status);
    }
    // Paid-off plants carry their payoff scene.
    const glass = story("The Glass Key").plantPayoffs ?? [];
    expect(glass.some((p) => p.status === "paid-off" && p.payoffAt != null)).toBe(true);
  });

  it("The Glass Key opens with a scene card on its first slot", () => {
    const first = story("The Glass Key").planners[0].slotIds[0];
    expect(first === -1 || techniqueIds.has(first!)).toBe(true);
  });
});

describe("example photos", () => {
  const root = join(__dirname, "..", "..", "public", "demo story images");
  const files = (dir: string): string[] =>
    readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
      e.isDirectory() ? files(join(dir, e.name)) : [join(dir, e.name)],
    );
  const onDisk = files(root).map((f) => relative(root, f));
  const used = new Set<string>();
  const use = (url: unknown) => {
    if (typeof url !== "string") return;
    expect(url.startsWith(`${DEMO_IMAGE_BASE}/`), url).toBe(true);
    used.add(decodeURIComponent(url.slice(DEMO_IMAGE_BASE.length + 1)));
  };
  for (const s of DEMO_STORIES) {
    Object.values(s.charPhotos ?? {}).forEach(use);
    Object.values(s.locationProfiles).forEach((l) => use(l.photo));
    for (const b of s.planners) {
      (b.slotPhotos ?? []).forEach((p) => use(p?.dataUrl));
      (b.stackPhotos ?? []).flat().forEach((p) => use(p?.dataUrl));
    }
  }
  STORY_EXAMPLE_CARDS.forEach((c) => use(c.image));

  it("name only files that exist, and every file is used", () => {
    expect([...used].filter((u) => !onDisk.includes(u))).toEqual([]);
    expect(onDisk.filter((f) => !used.has(f))).toEqual([]);
  });

  it("are WebP files under 40 KB, as many per story as the registry lists", () => {
    const per: Record<string, number> = {};
    for (const f of onDisk) {
      expect(f.endsWith(".webp"), f).toBe(true);
      expect(statSync(join(root, f)).size, f).toBeLessThan(40 * 1024);
      const folder = f.split("/")[0];
      per[folder] = (per[folder] ?? 0) + 1;
    }
    expect(per).toEqual({
      Oz: 22,
      hamlet: 21,
      "sherlock-holmes": 18,
      dracula: 20,
      "the-glass-key": 1,
    });
    expect(onDisk).toContain("the-glass-key/the-glass-key.webp");
  });
});

describe("example cards", () => {
  it("join the stories by title, Hamlet first, claiming no complete text", () => {
    expect(STORY_EXAMPLE_CARDS.map((c) => c.title)).toEqual([
      "Hamlet",
      "The Wizard of Oz",
      "The Adventures of Sherlock Holmes",
      "Dracula",
      "The Glass Key",
    ]);
    for (const c of STORY_EXAMPLE_CARDS) {
      expect(c.byline).not.toMatch(/Complete text|Feature film/);
      expect(`${c.footer} ${c.lead}`).not.toMatch(/\bcomplete\b/i);
      expect(c.explore).toHaveLength(4);
      expect(DEMO_TITLES).toContain(c.title);
    }
    expect(STORY_EXAMPLE_CARDS.at(-1)!.image).toBe(
      "/demo%20story%20images/the-glass-key/the-glass-key.webp",
    );
  });

  it("carry their story's counts: boards; the first board's tracks, scenes, acts; characters", () => {
    const worded = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
    const countsOf = (st: DemoStory) => {
      const first = st.planners[0];
      const tracks = (first.chapterTitles ?? []).filter((t) => typeof t === "string" && t.trim());
      const acts = first.actLabels?.length ?? 0;
      const chars = Object.keys(st.charProfiles).length;
      return [
        worded(st.planners.length, "board"),
        ...(tracks.length > 1 ? [worded(tracks.length, "track")] : []),
        worded(first.slotIds.length, "scene"),
        ...(acts > 1 ? [worded(acts, "act")] : []),
        ...(chars ? [worded(chars, "character")] : []),
      ];
    };
    for (const c of STORY_EXAMPLE_CARDS)
      expect(c.counts, c.title).toEqual(countsOf(story(c.title)));
    expect(STORY_EXAMPLE_CARDS.find((c) => c.title === "The Glass Key")!.counts).toEqual([
      "2 boards",
      "6 scenes",
      "3 acts",
      "4 characters",
    ]);
  });
});
