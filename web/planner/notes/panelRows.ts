// The rows and groups of the manuscript view's sticky-notes panel.
import type { StickyNote } from "@/planner/model/boardTypes";
import { isAnchoredHere, noteArea, noteBoardId, noteVisibleOn } from "@/planner/model/stickyNotes";

export type PanelTab = "notes" | "tasks" | "stems";
export type PanelScope = "board" | "all";
export type DoneFilter = "all" | "open" | "done";

export interface PanelBeat {
  slotIdx: number;
  stackIdx: number | null;
  chapterName: string;
}

export interface PanelRow {
  note: StickyNote;
  kind: "here" | "unplaced" | "away";
  beat?: PanelBeat;
  boardName?: string;
}

export interface PanelGroup {
  key: string;
  label: string;
  dimmed: boolean;
  rows: PanelRow[];
}

const TAB_AREA: Record<PanelTab, ReturnType<typeof noteArea>> = {
  notes: "notes",
  tasks: "actions",
  stems: "stems",
};

export interface PanelQuery {
  tab: PanelTab;
  scope: PanelScope;
  bloomOnly: boolean;
  doneFilter: DoneFilter;
  activeBoardId: string;
  boards: readonly { id: string; name: string }[];
}

const stackKey = (s: number | null | undefined) => (s == null || s < 0 ? -1 : s);

export function panelRows(
  notes: readonly StickyNote[],
  beats: readonly PanelBeat[],
  q: PanelQuery,
): PanelRow[] {
  const rows: PanelRow[] = [];
  for (const n of notes) {
    if (noteArea(n) !== TAB_AREA[q.tab]) continue;
    if (q.tab === "stems" && q.bloomOnly && !n.bloom) continue;
    if (q.doneFilter === "open" && n.done) continue;
    if (q.doneFilter === "done" && !n.done) continue;
    if (noteVisibleOn(n, q.activeBoardId)) {
      const beat = isAnchoredHere(n, q.activeBoardId)
        ? beats.find(
            (b) => b.slotIdx === n.slotIndex && stackKey(b.stackIdx) === stackKey(n.stackPos),
          )
        : undefined;
      rows.push(beat ? { note: n, kind: "here", beat } : { note: n, kind: "unplaced" });
    } else if (q.scope === "all") {
      const id = noteBoardId(n, q.activeBoardId);
      rows.push({
        note: n,
        kind: "away",
        boardName: q.boards.find((b) => b.id === id)?.name ?? "Another board",
      });
    }
  }
  return rows;
}

/** Chapters in the order the view first shows them, then the unplaced notes, then other boards. */
export function panelGroups(rows: readonly PanelRow[], beats: readonly PanelBeat[]): PanelGroup[] {
  const chapters: string[] = [];
  for (const b of beats) if (!chapters.includes(b.chapterName)) chapters.push(b.chapterName);
  const groups: PanelGroup[] = chapters.map((c) => ({
    key: `ch:${c}`,
    label: c,
    dimmed: false,
    rows: rows.filter((r) => r.kind === "here" && r.beat!.chapterName === c),
  }));
  groups.push({
    key: "unplaced",
    label: "Not placed yet",
    dimmed: false,
    rows: rows.filter((r) => r.kind === "unplaced"),
  });
  const away: string[] = [];
  for (const r of rows)
    if (r.kind === "away" && !away.includes(r.boardName!)) away.push(r.boardName!);
  for (const name of away)
    groups.push({
      key: `b:${name}`,
      label: name,
      dimmed: true,
      rows: rows.filter((r) => r.kind === "away" && r.boardName === name),
    });
  return groups.filter((g) => g.rows.length > 0);
}

/** Open notes of each tab visible on the active board. */
export function panelCounts(notes: readonly StickyNote[], activeBoardId: string) {
  const out: Record<PanelTab, number> = { notes: 0, tasks: 0, stems: 0 };
  for (const n of notes) {
    if (n.done || !noteVisibleOn(n, activeBoardId)) continue;
    const a = noteArea(n);
    out[a === "actions" ? "tasks" : a]++;
  }
  return out;
}
