// Each board's e-book cover, kept outside the project in the application's data folder.
import { nativeReadJson, nativeWriteJson } from "@/project/bridge/desktopBridge";
import { isSafeId } from "@/project/safeIds";

/** The cover file of a board; none for an id that could leave the data folder. */
export const coverFileName = (boardId: string): string | null =>
  isSafeId(boardId) ? `qx-compile-cover-v1-${boardId}.json` : null;

export async function loadCompileCover(boardId: string): Promise<string | null> {
  const name = boardId ? coverFileName(boardId) : null;
  if (!name) return null;
  const v = await nativeReadJson<unknown>(name);
  return typeof v === "string" && v.startsWith("data:") ? v : null;
}

/** Stores the cover; an empty text removes it. */
export async function saveCompileCover(boardId: string, dataUrl: string): Promise<void> {
  const name = boardId ? coverFileName(boardId) : null;
  if (name) await nativeWriteJson(name, dataUrl);
}
