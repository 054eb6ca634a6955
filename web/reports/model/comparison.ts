// Draft Comparison: an earlier saved project file read as text and set against the open board.
import { readBoardRecord } from "@/project/boardRead";
import { isPlainObject } from "@/project/plainObject";
import { isTooLarge, validateProjectShape } from "@/project/projectLoad";
import type { ReportModel } from "./reportModel";
import { slotWordCounts, stackWordCounts } from "./sceneWords";

export const UNREADABLE_COMPARISON = "That file could not be read as a Talewright project (.tlwp).";

/** The card id of a Chapter Header slot; such slots are no scenes of the comparison. */
const CHAPTER_HEADER_ID = -2;

export interface ComparedScene {
  key: string;
  title: string;
  words: number;
}

export interface EarlierVersion {
  name: string;
  scenes: ComparedScene[];
  ppCount: number;
  sqCount: number;
  ppPaid: number;
  sqAns: number;
  words: number;
}

const len = (v: unknown) => (Array.isArray(v) ? v.length : 0);
const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const statusCount = (v: unknown, status: string) =>
  list(v).filter((x) => isPlainObject(x) && x.status === status).length;
const sum = (v: (number | null)[] | null) => (v ?? []).reduce<number>((t, w) => t + (w ?? 0), 0);

/** One entry per key: the last scene's title and words, at the first scene's place. */
function byKey(scenes: ComparedScene[]): ComparedScene[] {
  const m = new Map<string, ComparedScene>();
  for (const s of scenes) m.set(s.key, s);
  return [...m.values()];
}

/**
 * Reads the earlier file. Its board is the one with the open board's id, else its first board;
 * a bare board record is read as that board. Null when the text is no readable project.
 */
export function readEarlierVersion(
  text: string,
  name: string,
  activeBoardId: string,
): EarlierVersion | null {
  if (isTooLarge(text)) return null;
  let doc: unknown;
  try {
    doc = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isPlainObject(doc) || validateProjectShape(doc)) return null;
  const boards = list(doc.planners);
  const raw = boards.length
    ? (boards.find((b) => isPlainObject(b) && b.id === activeBoardId) ?? boards[0])
    : doc;
  if (!isPlainObject(raw) || !Array.isArray(raw.slotIds)) return null;
  const b = readBoardRecord(raw, "file") as unknown as Record<string, unknown>;
  const ids = list(b.slotIds);
  const titles = list(b.titles);
  const L = Math.max(ids.length, titles.length, len(b.slotWordCounts));
  const own = slotWordCounts(b, L);
  const stacks = stackWordCounts(b, L);
  const scenes: ComparedScene[] = [];
  for (let e = 0; e < L; e++) {
    if (ids[e] === CHAPTER_HEADER_ID) continue;
    const t = typeof titles[e] === "string" ? (titles[e] as string).trim() : "";
    scenes.push({
      key: t ? t.toLowerCase() : `scene-${e}`,
      title: t || `Untitled scene ${e + 1}`,
      words: (own[e] ?? 0) + sum(stacks[e]),
    });
  }
  return {
    name,
    scenes,
    ppCount: len(doc.plantPayoffs),
    sqCount: len(doc.storyQuestions),
    ppPaid: statusCount(doc.plantPayoffs, "paid-off"),
    sqAns: statusCount(doc.storyQuestions, "answered"),
    words: scenes.reduce((t, s) => t + s.words, 0),
  };
}

export interface Comparison {
  added: ComparedScene[];
  removed: ComparedScene[];
  grew: (ComparedScene & { delta: number })[];
  wordDelta: number;
  threadsDelta: number;
  newlyResolved: number;
  earlierScenes: number;
  currentScenes: number;
}

export function compareVersions(m: ReportModel, earlier: EarlierVersion): Comparison {
  const current: ComparedScene[] = m.scenes
    .filter((s) => s.tech?.id !== CHAPTER_HEADER_ID)
    .map((s) => {
      const t = (m.inputs.slotTitles[s.i] ?? "").trim();
      return { key: t ? t.toLowerCase() : `scene-${s.i}`, title: s.title, words: s.words };
    });
  const now = byKey(current);
  const then = byKey(earlier.scenes);
  const thenKeys = new Map(then.map((s) => [s.key, s]));
  const nowKeys = new Set(now.map((s) => s.key));
  const grew = now
    .flatMap((s) => {
      const old = thenKeys.get(s.key);
      return old && s.words !== old.words ? [{ ...s, delta: s.words - old.words }] : [];
    })
    .sort((a, b) => Math.abs(b.delta) - Math.abs(a.delta));
  const inp = m.inputs;
  return {
    added: now.filter((s) => !thenKeys.has(s.key)),
    removed: then.filter((s) => !nowKeys.has(s.key)),
    grew,
    wordDelta: current.reduce((t, s) => t + s.words, 0) - earlier.words,
    threadsDelta:
      inp.plantPayoffs.length - earlier.ppCount + (inp.storyQuestions.length - earlier.sqCount),
    newlyResolved:
      inp.plantPayoffs.filter((p) => p.status === "paid-off").length -
      earlier.ppPaid +
      (inp.storyQuestions.filter((q) => q.status === "answered").length - earlier.sqAns),
    earlierScenes: earlier.scenes.length,
    currentScenes: current.length,
  };
}
