// The Story Bible's data read from the open project's active board and story records.
import type { PlannerState } from "@/planner/model/boardTypes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import { notesOfBoard } from "@/planner/model/stickyNotes";
import { exportDate } from "@/export/board/shared";
import type { StoryBibleData } from "./types";

export function storyBibleDataOf(p: PlannerState, now = new Date()): StoryBibleData {
  const b = p.board;
  const s = p.story;
  const n = b.slotTitles.length;
  const rows = <T>(list: readonly T[]): T[] =>
    Array.from({ length: n }, (_, i) => list[i] ?? (null as T));
  const locations = new Set([...allLocations(p), ...Object.keys(s.locationProfiles)]);
  return {
    storyName: b.name || "Story",
    generatedAt: exportDate(now),
    slotCount: n,
    slotTitles: rows(b.slotTitles),
    slotNotes: rows(b.slotNotes),
    slotSynopses: rows(b.slotSynopses),
    slotStatuses: rows(b.slotStatuses),
    slotChars: rows(b.slotChars),
    slotPovChars: rows(b.slotPovChars),
    slotLocations: rows(b.slotLocations),
    slotWordCounts: rows(b.slotWordCounts),
    stackTitles: rows(b.stackTitles),
    stackNotes: rows(b.stackNotes),
    stackStatuses: rows(b.stackStatuses),
    stackChars: rows(b.stackChars),
    stackPovChars: rows(b.stackPovChars),
    stackLocations: rows(b.stackLocations),
    actMarkers: [...b.actMarkers],
    actLabels: b.actLabels,
    chapterTitles: rows(b.chapterTitles),
    slotChapterTags: rows(b.slotChapterTags),
    chapterOrder: [...b.chapterOrder],
    storyQuestions: s.storyQuestions,
    plantPayoffs: s.plantPayoffs,
    knowledgeItems: s.knowledgeItems,
    allChars: allChars(p),
    charProfiles: s.charProfiles,
    charBios: s.charBios,
    charFacts: s.charFacts,
    charBackstory: s.charBackstory,
    charNotes: s.charNotes,
    charOrder: s.charOrder,
    allLocations: [...locations].filter(Boolean).sort(),
    locationProfiles: s.locationProfiles,
    cmmState: s.cmmState,
    plannerNotes: b.plannerNotes ?? "",
    stickyNotes: notesOfBoard(p.notes, p.activeId, p.activeId),
  };
}
