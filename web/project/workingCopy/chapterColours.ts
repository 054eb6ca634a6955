// Completing a restored board's chapter colours: each chapter without a "#" colour gets the
// first palette colour no "#" colour of the map uses yet, or, once all are used, the palette
// colour at the chapter's position.
import { CHAPTER_PALETTE } from "@/writer/format";
import type { Board } from "../boardRecord";

export function completeChapterColours(
  board: Pick<Board, "chapterOrder" | "slotChapterTags" | "chapterColorMap">,
  palette: readonly string[] = CHAPTER_PALETTE,
): Record<string, string> {
  const names: string[] = [];
  const seen = new Set<string>();
  const add = (n: unknown) => {
    if (typeof n === "string" && n && !seen.has(n)) {
      seen.add(n);
      names.push(n);
    }
  };
  (board.chapterOrder ?? []).forEach(add);
  (board.slotChapterTags ?? []).forEach(add);
  const map: Record<string, string> = { ...(board.chapterColorMap ?? {}) };
  const isHex = (c: unknown): c is string => typeof c === "string" && c.startsWith("#");
  names.forEach((name, i) => {
    if (isHex(map[name])) return;
    const used = new Set(
      Object.values(map)
        .filter(isHex)
        .map((c) => c.toLowerCase()),
    );
    const free = palette.find((c) => !used.has(c.toLowerCase()));
    map[name] = free ?? palette[i % palette.length];
  });
  return map;
}
