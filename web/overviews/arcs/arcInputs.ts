// What the arcs overview reads of the board beyond the story records: act boundaries from the
// chapters' act tags, and the arc-note edit it hands back.
import type { BoardState } from "@/planner/model/boardTypes";
import type { ArcElement, ArcKind, ArcNote, StoryRecords } from "@/story/model/records";

/**
 * Acts from the chapters' act tags (first slot of each tagged chapter, a boundary where the act
 * changes) when two or more acts are tagged; otherwise the board's own markers and labels.
 */
export function arcActs(
  b: Pick<BoardState, "slotChapterTags" | "actMarkers" | "actLabels">,
  chapterActMap: Record<string, string>,
): { actMarkers: number[]; actLabels: string[] | null } {
  const firsts: { slot: number; act: string }[] = [];
  const seen = new Set<string>();
  b.slotChapterTags.forEach((c, slot) => {
    if (!c || seen.has(c)) return;
    seen.add(c);
    const act = chapterActMap[c];
    if (act) firsts.push({ slot, act });
  });
  if (new Set(firsts.map((f) => f.act)).size < 2)
    return { actMarkers: b.actMarkers, actLabels: b.actLabels };
  const markers: number[] = [];
  const labels: string[] = [];
  for (const f of firsts) {
    if (labels[labels.length - 1] === f.act) continue;
    if (labels.length) markers.push(f.slot);
    labels.push(f.act);
  }
  return { actMarkers: markers, actLabels: labels };
}

const LIST = { sq: "storyQuestions", pp: "plantPayoffs", kn: "knowledgeItems" } as const;

/** The element's note at a slot replaced, or removed for null; no notes left stores none. */
export function withArcNote(
  story: StoryRecords,
  kind: ArcKind,
  id: string,
  slot: number,
  note: ArcNote | null,
): StoryRecords {
  const list = story[LIST[kind]] as ArcElement[];
  const next = list.map((el) => {
    if (el.id !== id) return el;
    const notes = { ...(el.arcNotes ?? {}) };
    if (note) notes[String(slot)] = note;
    else delete notes[String(slot)];
    const out = { ...el, arcNotes: notes };
    if (!Object.keys(notes).length) delete (out as Partial<ArcElement>).arcNotes;
    return out;
  });
  return { ...story, [LIST[kind]]: next };
}
