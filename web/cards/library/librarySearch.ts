// The library panel's search: tool cards and templates matched at once, catalogue searches
// debounced and answered only for the newest text.
import { latestOnly } from "@/frame/latestOnly";
import { STARTER_CARDS, BLANK_SCENE_CARD } from "@/cards/model/builtinCards";
import { normaliseCard, type Card } from "@/cards/model/card";
import { searchLists } from "./catalogueRequests";

type Rec = Record<string, unknown>;

/** The part of a story template the search reads. */
export interface SearchableTemplate {
  name: string;
  category: string;
  slots: number;
  genres?: readonly string[];
  sceneCategory?: string;
}

export interface TemplateResult<T extends SearchableTemplate = SearchableTemplate> {
  kind: string;
  name: string;
  subtitle: string;
  sceneCategory?: string;
  template: T;
}

export function templateResults<T extends SearchableTemplate>(
  templates: readonly T[],
  text: string,
): TemplateResult<T>[] {
  const q = text.trim().toLowerCase();
  if (!q) return [];
  return templates
    .filter((t) => t.name.toLowerCase().includes(q))
    .slice(0, 5)
    .map((t) => ({
      kind: t.category,
      name: t.name,
      subtitle:
        t.category === "structure"
          ? `${t.slots} beats`
          : `${t.genres?.[0] ?? ""} · ${t.slots} beats`,
      sceneCategory: t.sceneCategory,
      template: t,
    }));
}

/** Starter kinds other than the Blank Scene Card whose name holds the text. */
export function toolCardMatches(text: string): Card[] {
  const q = text.trim().toLowerCase();
  if (!q) return [];
  return STARTER_CARDS.filter(
    (c) => c.id !== BLANK_SCENE_CARD.id && c.name.toLowerCase().includes(q),
  );
}

/** The first alias holding the search text (any case), or null. */
export function matchingAlias(aliases: unknown, text: string): string | null {
  const q = text.trim().toLowerCase();
  if (!q || !Array.isArray(aliases)) return null;
  const hit = aliases.find((a) => typeof a === "string" && a.toLowerCase().includes(q));
  return typeof hit === "string" ? hit : null;
}

/** The card a technique result stands for until its full record arrives. */
export function searchResultCard(r: Rec): Card {
  return { ...normaliseCard({ ...r, definition: "" }), definition: "" };
}

export interface SearchAnswer {
  text: string;
  techniques: Rec[];
  psych: Rec[];
}

export interface LibrarySearch {
  /** A new text: cancels the pending search; a blank text answers at once with nothing. */
  setText(text: string): void;
  cancel(): void;
}

/**
 * One pending search at a time: 250 ms after the last change both catalogue searches go out
 * together; an answer for an older text than the newest sent is dropped.
 */
export function createLibrarySearch(opts: {
  onSearching: (on: boolean) => void;
  onAnswer: (a: SearchAnswer) => void;
  delayMs?: number;
  search?: (text: string) => Promise<{ techniques: Rec[]; psych: Rec[] }>;
}): LibrarySearch {
  const send = latestOnly(opts.search ?? searchLists);
  let timer: ReturnType<typeof setTimeout> | null = null;
  let live = 0;
  const cancel = () => {
    if (timer) clearTimeout(timer);
    timer = null;
    live++;
  };
  return {
    cancel,
    setText(text) {
      cancel();
      const mine = live;
      if (!text.trim()) {
        opts.onSearching(false);
        opts.onAnswer({ text, techniques: [], psych: [] });
        return;
      }
      opts.onSearching(true);
      timer = setTimeout(async () => {
        timer = null;
        let got: { techniques: Rec[]; psych: Rec[] };
        try {
          const r = await send(text);
          if (r.stale) return;
          got = r.value;
        } catch {
          got = { techniques: [], psych: [] };
        }
        if (mine !== live) return;
        opts.onSearching(false);
        opts.onAnswer({ text, ...got });
      }, opts.delayMs ?? 250);
    },
  };
}
