// The writer's custom-template library in the working copy. On the desktop a template's board
// (`plannerData`, JSON text) lives in its own app-data file and the stored list goes without it.
import { IS_DESKTOP } from "../bridge/isDesktop";
import type { StoredCustomTemplate } from "../projectFileTypes";
import { isSafeId } from "../safeIds";
import { readMirror, removeMirror, writeMirror } from "./mirrorFiles";
import { isPlainObject } from "../plainObject";
import { readStored, writeJsonKey } from "./store";
import { CUSTOM_TEMPLATES_KEY, StorageKeys } from "./storageKeys";

/** Stores the library; returns the list as stored. Errors are ignored. */
export function saveCustomTemplates(list: readonly StoredCustomTemplate[]): StoredCustomTemplate[] {
  const stored = list.map((t) => {
    // A template whose id cannot name a file keeps its board inline.
    if (!IS_DESKTOP || typeof t.plannerData !== "string" || !isSafeId(t.id)) return t;
    writeMirror(StorageKeys.templateFile(t.id), t.plannerData);
    const { plannerData: _moved, ...rest } = t;
    return rest as StoredCustomTemplate;
  });
  writeJsonKey(CUSTOM_TEMPLATES_KEY, stored);
  return stored;
}

/** The library as stored; a missing or unreadable value gives []. */
export const readCustomTemplates = (): StoredCustomTemplate[] =>
  readStored<unknown[]>(CUSTOM_TEMPLATES_KEY, "list", () => []).filter(
    (t): t is StoredCustomTemplate => isPlainObject(t) && typeof t.id === "string",
  );

/** The copy for the project file: templates with cards get their board back from its file. */
export async function templatesWithBoards(
  list: readonly StoredCustomTemplate[],
): Promise<StoredCustomTemplate[]> {
  return Promise.all(
    list.map(async (t) => {
      if (!t.includesCards || typeof t.plannerData === "string" || !isSafeId(t.id)) return t;
      const data = await readMirror<unknown>(StorageKeys.templateFile(t.id));
      return typeof data === "string" ? { ...t, plannerData: data } : t;
    }),
  );
}

/** After a load on the desktop: boards still inline move into their files. */
export function moveTemplateBoardsToFiles(
  list: readonly StoredCustomTemplate[],
): StoredCustomTemplate[] {
  if (!IS_DESKTOP || !list.some((t) => typeof t.plannerData === "string")) return list.slice();
  return saveCustomTemplates(list);
}

/** Deleting a template removes its file. */
export function removeTemplateFile(templateId: string): void {
  if (isSafeId(templateId)) removeMirror(StorageKeys.templateFile(templateId));
}
