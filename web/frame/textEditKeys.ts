// Undo and redo of typing. The web view leaves Ctrl+Z and Ctrl+Shift+Z to the page, so the
// page hands them to the browser's own edit history of the focused field or editor; outside
// text fields the keys stay with the page (the planner's board undo).

interface KeyLike {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  defaultPrevented?: boolean;
  target?: unknown;
}

const TEXT_INPUT_TYPES = new Set([
  "",
  "text",
  "search",
  "url",
  "email",
  "tel",
  "password",
  "number",
]);

/** A text field or an editable region: where typing has an edit history. */
export function isTextTarget(target: unknown): boolean {
  const t = target as { isContentEditable?: boolean; tagName?: string; type?: string } | null;
  if (!t) return false;
  if (t.isContentEditable || t.tagName === "TEXTAREA") return true;
  return t.tagName === "INPUT" && TEXT_INPUT_TYPES.has((t.type ?? "").toLowerCase());
}

/** The edit command a keydown asks for in a text field, or null. */
export function textEditCommand(e: KeyLike): "undo" | "redo" | null {
  if (e.defaultPrevented || !(e.ctrlKey || e.metaKey) || e.altKey) return null;
  if (e.key.toLowerCase() !== "z" || !isTextTarget(e.target)) return null;
  return e.shiftKey ? "redo" : "undo";
}

/** Listens on the document for the rest of its life. */
export function installTextEditKeys(doc: Document): void {
  doc.addEventListener("keydown", (e) => {
    const command = textEditCommand(e);
    if (!command) return;
    e.preventDefault();
    doc.execCommand(command);
  });
}
