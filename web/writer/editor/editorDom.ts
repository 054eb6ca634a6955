// Caret and block helpers over the live content-editable editor.
import { SCRIPT_CYCLE, scriptElOf, SCRIPT_CLASSES } from "@/writer/format/writingStyles";

export function caretRange(root: HTMLElement): Range | null {
  const sel = window.getSelection();
  if (!sel || sel.rangeCount === 0) return null;
  const r = sel.getRangeAt(0);
  return root.contains(r.startContainer) ? r : null;
}

/** The top-level block of the editor that holds a node. */
export function topBlockOf(root: HTMLElement, node: Node | null): HTMLElement | null {
  let n: Node | null = node;
  while (n && n.parentNode !== root) n = n.parentNode;
  return n && n.nodeType === 1 ? (n as HTMLElement) : null;
}

/** The text from `from` (the editor or a block) to a collapsed caret; null otherwise. */
export function textBeforeCaret(root: HTMLElement, from: Node = root): string | null {
  const r = caretRange(root);
  if (!r || !r.collapsed) return null;
  const pre = document.createRange();
  pre.selectNodeContents(from);
  pre.setEnd(r.startContainer, r.startOffset);
  return pre.toString();
}

export function blockTextBeforeCaret(root: HTMLElement): string | null {
  const r = caretRange(root);
  if (!r) return null;
  const block = topBlockOf(root, r.startContainer);
  return textBeforeCaret(root, block ?? root);
}

/** Replaces `remove` characters before the caret with `insert`, as one undoable edit. */
export function replaceBeforeCaret(root: HTMLElement, remove: number, insert: string): void {
  const sel = window.getSelection();
  if (!sel) return;
  for (let i = 0; i < remove; i++) sel.modify("extend", "backward", "character");
  document.execCommand("insertText", false, insert);
}

/** Gives the caret's top-level block a script class, or steps it through the cycle. */
export function setBlockScriptClass(root: HTMLElement, cls: string | { step: 1 | -1 }): boolean {
  const r = caretRange(root);
  let block = r ? topBlockOf(root, r.startContainer) : null;
  if (!block) {
    if (root.childNodes.length) return false;
    document.execCommand("formatBlock", false, "p");
    block = root.firstElementChild as HTMLElement | null;
    if (!block) return false;
  }
  const current = scriptElOf(block) ?? "";
  let next: string;
  if (typeof cls === "string") next = current === cls ? "" : cls;
  else {
    const i = Math.max(0, SCRIPT_CYCLE.indexOf(current as (typeof SCRIPT_CYCLE)[number]));
    next = SCRIPT_CYCLE[(i + cls.step + SCRIPT_CYCLE.length) % SCRIPT_CYCLE.length];
  }
  for (const c of SCRIPT_CLASSES) block.classList.remove(c);
  if (next) block.classList.add(next);
  if (!block.className) block.removeAttribute("class");
  return true;
}

/** Keeps the caret's line at the vertical centre of the scrolling editor. */
export function centreCaret(scroller: HTMLElement): void {
  const sel = window.getSelection();
  if (!sel || sel.rangeCount === 0) return;
  const rects = sel.getRangeAt(0).getClientRects();
  const rect =
    rects[rects.length - 1] ?? (sel.focusNode as Element | null)?.getBoundingClientRect?.();
  if (!rect) return;
  const box = scroller.getBoundingClientRect();
  scroller.scrollTop += rect.top + rect.height / 2 - (box.top + box.height / 2);
}
