// The boards of a Scrivener import: one per board name with groups routed to it.
import { newBoard, type Board } from "@/project/boardRecord";
import { flattenBinderGroup, type BinderNode } from "./binder";
import { buildImportedBoard, uniqueTagger, type ImportedEntry } from "./importedBoard";

export interface ScrivenerImportChoice {
  boards: { name: string; groups: { node: BinderNode; chapterUuids: string[] }[] }[];
}

export function buildScrivenerBoards(choice: ScrivenerImportChoice, storyName: string): Board[] {
  const tagOf = uniqueTagger();
  const boards: Board[] = [];
  for (const b of choice.boards) {
    const entries: ImportedEntry[] = [];
    const tracks: (string | null)[] = [];
    b.groups.forEach((g, gi) => {
      const flat = flattenBinderGroup(g.node, new Set(g.chapterUuids));
      flat.forEach((e, k) => {
        entries.push({
          title: e.title,
          note: e.html,
          beats: e.beats.map((x) => ({ title: x.title, note: x.html })),
        });
        tracks.push(
          b.groups.length > 1 && k === 0 ? g.node.title.trim() || `Track ${gi + 1}` : null,
        );
      });
    });
    if (entries.length) boards.push(buildImportedBoard(b.name, entries, tagOf, tracks));
  }
  return boards.length ? boards : [newBoard(storyName)];
}
