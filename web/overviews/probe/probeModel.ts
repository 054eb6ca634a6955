// Probe: the planner's search over every board's scenes and the characters' entries. Scene text
// is matched and cut as plain text, so markup never matches and never shows in a snippet.
import type { BoardState } from "@/planner/model/boardTypes";
import type { StoryQuestion } from "@/story/model/records";
import { notePlainText } from "@/writer/format";

export type ProbeBoard = { id: string; name: string } & Pick<
  BoardState,
  | "chapterTitles"
  | "slotTitles"
  | "slotNotes"
  | "slotChars"
  | "slotLocations"
  | "slotBeatDescs"
  | "slotPovChars"
  | "slotColors"
  | "stackTitles"
  | "stackNotes"
  | "stackChars"
  | "slotPurposes"
  | "slotCharMotivations"
>;

export type ProbeField =
  | "title"
  | "characters"
  | "location"
  | "notes"
  | "beat"
  | "pov"
  | "type"
  | "stack"
  | "goal"
  | "motivation"
  | "question";

export const PROBE_FIELDS: Record<ProbeField, { label: string; color: string }> = {
  title: { label: "Title", color: "#5b6abf" },
  characters: { label: "Characters", color: "#14b8a6" },
  location: { label: "Location", color: "#f59e0b" },
  notes: { label: "Notes", color: "#94a3b8" },
  beat: { label: "Beat", color: "#94a3b8" },
  pov: { label: "POV", color: "#a78bfa" },
  type: { label: "Type", color: "#fb7185" },
  stack: { label: "Beat", color: "#64748b" },
  goal: { label: "Stack Goal", color: "#10b981" },
  motivation: { label: "Motivation", color: "#f97316" },
  question: { label: "Story Question", color: "#f59e0b" },
};

export const PROBE_SWEEP_COLORS = [
  "#5b6abf",
  "#14b8a6",
  "#10b981",
  "#f59e0b",
  "#f97316",
  "#fb7185",
];

export interface ProbeSceneResult {
  plannerId: string;
  plannerName: string;
  slotIndex: number;
  sceneLabel: string;
  trackTitle: string | null;
  title: string;
  matchedFields: ProbeField[];
  snippet: string;
}

export type ProbeDataType = "motivation" | "fact" | "backstory";

export interface ProbeCharacterResult {
  charName: string;
  dataType: ProbeDataType;
  entryText: string;
  snippet: string;
}

export interface ProbeGroup {
  chapterIdx: number | null;
  title: string | null;
  slotIndices: number[];
}

/** Runs of slots from one track title to the next; groups without slots are dropped. */
export function chapterGroups(chapterTitles: readonly (string | null)[], n: number): ProbeGroup[] {
  const out: ProbeGroup[] = [{ chapterIdx: null, title: null, slotIndices: [] }];
  for (let i = 0; i < n; i++) {
    const t = chapterTitles[i];
    if (t != null) out.push({ chapterIdx: i, title: t, slotIndices: [] });
    out[out.length - 1].slotIndices.push(i);
  }
  return out.filter((g) => g.slotIndices.length);
}

const pad2 = (n: number) => String(n).padStart(2, "0");
const LETTERS = ["", "b", "c", "d", "e", "f", "g", "h"];

/** Each slot's label and track title on a board. */
export function sceneLabels(
  groups: readonly ProbeGroup[],
  n: number,
): { label: string; track: string | null }[] {
  const out = Array.from({ length: n }, (_, i) => ({
    label: pad2(i + 1),
    track: null as string | null,
  }));
  const tracked = groups.length > 1 || (groups.length === 1 && groups[0].title != null);
  if (!tracked) return out;
  let titled = 0;
  for (const g of groups) {
    const letter =
      g.title == null ? "" : titled < LETTERS.length ? LETTERS[titled] : String(titled + 1);
    if (g.title != null) titled++;
    g.slotIndices.forEach(
      (s, k) => (out[s] = { label: `${pad2(k + 1)}${letter}`, track: g.title }),
    );
  }
  return out;
}

/** The text around the match: 20 characters before, 40 after, "…" where cut. */
export function probeSnippet(text: string, q: string): string {
  const at = text.toLowerCase().indexOf(q);
  if (at < 0) return text.length > 60 ? `${text.slice(0, 60)}…` : text;
  const from = Math.max(0, at - 20);
  const to = Math.min(text.length, at + q.length + 40);
  return `${from > 0 ? "…" : ""}${text.slice(from, to)}${to < text.length ? "…" : ""}`;
}

const joined = (xs: readonly (string | null | undefined)[] | null | undefined) =>
  (xs ?? []).filter((x): x is string => !!x).join(" ");

function questionTexts(
  board: ProbeBoard,
  first: boolean,
  qs: readonly StoryQuestion[],
  slot: number,
) {
  return qs
    .filter((q) => (q.plannerIds && q.plannerIds.length ? q.plannerIds.includes(board.id) : first))
    .filter((q) => q.raisedAt === slot || q.answeredAt === slot || (q.stages ?? []).includes(slot))
    .map((q) => q.text)
    .join(" ");
}

function motivationText(m: Record<string, unknown[]> | null | undefined): string {
  if (!m) return "";
  return Object.entries(m)
    .map(([name, list]) =>
      [
        name,
        ...(list ?? []).map((e) =>
          e && typeof e === "object" ? String((e as { text?: unknown }).text ?? "") : "",
        ),
      ]
        .filter(Boolean)
        .join(" "),
    )
    .join(" ");
}

export interface ProbeInputs {
  boards: readonly ProbeBoard[];
  storyQuestions: readonly StoryQuestion[];
  charProfiles: Record<string, readonly { text: string }[]>;
  charFacts: Record<string, readonly { text: string }[]>;
  charBackstory: Record<string, readonly { text: string }[]>;
}

interface IndexedSlot {
  slot: number;
  label: string;
  track: string | null;
  title: string;
  /** Each field's text, lower-cased beside it for the match. */
  fields: [ProbeField, string, string][];
}

export interface ProbeIndex {
  boards: { id: string; name: string; slots: IndexedSlot[] }[];
}

/** Every searchable text of every slot, read once per opening rather than per keystroke. */
export function probeIndex(inp: ProbeInputs): ProbeIndex {
  return {
    boards: inp.boards.map((b, bi) => {
      const n = b.slotTitles.length;
      const labels = sceneLabels(chapterGroups(b.chapterTitles, n), n);
      const slots: IndexedSlot[] = [];
      for (let s = 0; s < n; s++) {
        const purpose = b.slotPurposes[s];
        const texts: [ProbeField, string][] = [
          ["title", b.slotTitles[s] ?? ""],
          ["characters", joined(b.slotChars[s])],
          ["location", b.slotLocations[s] ?? ""],
          ["notes", notePlainText(b.slotNotes[s])],
          ["beat", notePlainText(b.slotBeatDescs[s])],
          ["pov", b.slotPovChars[s] ?? ""],
          ["type", b.slotColors[s] ?? ""],
          ["stack", joined(b.stackTitles[s])],
          ["stack", joined((b.stackNotes[s] ?? []).map((t) => notePlainText(t)))],
          ["stack", joined((b.stackChars[s] ?? []).map((c) => joined(c)))],
          ["goal", purpose ? joined([purpose.goal, purpose.conflict, purpose.outcome]) : ""],
          ["motivation", motivationText(b.slotCharMotivations[s])],
          ["question", questionTexts(b, bi === 0, inp.storyQuestions, s)],
        ];
        const fields = texts
          .filter(([, t]) => !!t)
          .map(([k, t]) => [k, t, t.toLowerCase()] as [ProbeField, string, string]);
        if (!fields.length) continue;
        slots.push({
          slot: s,
          label: labels[s].label,
          track: labels[s].track,
          title: b.slotTitles[s] || "(untitled)",
          fields,
        });
      }
      return { id: b.id, name: b.name, slots };
    }),
  };
}

export function searchScenes(index: ProbeIndex, query: string): ProbeSceneResult[] {
  const q = query.trim().toLowerCase();
  if (!q) return [];
  const out: ProbeSceneResult[] = [];
  for (const b of index.boards) {
    const titled: ProbeSceneResult[] = [];
    const rest: ProbeSceneResult[] = [];
    for (const e of b.slots) {
      const matched: ProbeField[] = [];
      let source = "";
      for (const [k, t, low] of e.fields) {
        if (!low.includes(q)) continue;
        if (!matched.length) source = t;
        if (!matched.includes(k)) matched.push(k);
      }
      if (!matched.length) continue;
      (matched[0] === "title" ? titled : rest).push({
        plannerId: b.id,
        plannerName: b.name,
        slotIndex: e.slot,
        sceneLabel: e.label,
        trackTitle: e.track,
        title: e.title,
        matchedFields: matched,
        snippet: probeSnippet(source, q),
      });
    }
    out.push(...titled, ...rest);
  }
  return out;
}

export const probeScenes = (query: string, inp: ProbeInputs) =>
  searchScenes(probeIndex(inp), query);

const ORDER: Record<ProbeDataType, number> = { backstory: 0, fact: 1, motivation: 2 };

export function probeCharacters(query: string, inp: ProbeInputs): ProbeCharacterResult[] {
  const q = query.trim().toLowerCase();
  if (!q) return [];
  const out: ProbeCharacterResult[] = [];
  const take = (map: ProbeInputs["charProfiles"], dataType: ProbeDataType) => {
    for (const [charName, list] of Object.entries(map ?? {}))
      for (const e of list ?? []) {
        const text = typeof e?.text === "string" ? e.text : "";
        if (!text.toLowerCase().includes(q)) continue;
        out.push({
          charName,
          dataType,
          entryText: text,
          snippet: text.length > 180 ? `${text.slice(0, 180)}…` : text,
        });
      }
  };
  take(inp.charProfiles, "motivation");
  take(inp.charFacts, "fact");
  take(inp.charBackstory, "backstory");
  return out
    .map((r, k) => ({ r, k }))
    .sort(
      (a, b) =>
        a.r.charName.localeCompare(b.r.charName) ||
        ORDER[a.r.dataType] - ORDER[b.r.dataType] ||
        a.k - b.k,
    )
    .map((x) => x.r);
}
