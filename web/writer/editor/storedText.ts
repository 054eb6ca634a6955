// From the editor's HTML to the text the writer hands back, and the rule for when it hands it.
import { extractBeatId, finalizeNoteHtml, stripBeatIdMarker } from "@/writer/format/beatId";
import { parseFragment, fragmentHtml } from "@/writer/format/dom";

const UNWRAP = "mark.find-hi, mark.find-hi-current, span.char-hi, span.sense-hi";

/**
 * The editor's HTML without the writer's working highlights, the beat-id marker and U+200B:
 * the beat's own text, as versions store it. Saving puts one marker back in front.
 */
export function cleanEditorHtml(editorHtml: string): string {
  const html = stripBeatIdMarker(editorHtml);
  if (!/find-hi|char-hi|sense-hi/.test(html)) return html.replace(/\u200B/g, "");
  const frag = parseFragment(html);
  for (let el = frag.querySelector(UNWRAP); el; el = frag.querySelector(UNWRAP)) {
    if (el.tagName === "MARK") el.replaceWith(document.createTextNode(el.textContent ?? ""));
    else el.replaceWith(...Array.from(el.childNodes));
  }
  return fragmentHtml(frag).replace(/\u200B/g, "");
}

/**
 * Decides what the writer passes to `onNoteChange` during one visit of a beat. The text is
 * passed only when it differs from what was last passed, and never merely because the beat was
 * opened: a plain-text or older note is rewritten only once the writer has changed something,
 * or once the beat must carry its id because versions of it are stored.
 */
export class BeatSaveGate {
  private lastPassed: string | null = null;
  private changed = false;

  constructor(
    private readonly stored: string,
    private readonly beatId: string,
    private readonly hadId: boolean,
  ) {}

  /** An edit, a draft or take switch: from now on the visit's text is the writer's. */
  markChanged(): void {
    this.changed = true;
  }

  /** After a draft or take switch the memory is cleared, so the next save always passes. */
  forget(): void {
    this.lastPassed = null;
    this.changed = true;
  }

  /**
   * The stored form to pass now, or null. `hasVersions`: versions of the beat exist (loaded or
   * stored in this session), so the id marker must stay even on an empty text.
   */
  next(cleanHtml: string, hasVersions: boolean): string | null {
    const out = finalizeNoteHtml(cleanHtml, this.beatId, this.hadId || hasVersions);
    if (!this.changed && !(hasVersions && extractBeatId(this.stored) !== this.beatId)) return null;
    if (out === this.lastPassed) return null;
    this.lastPassed = out;
    return out;
  }
}
