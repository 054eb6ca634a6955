"use client";
// The library panel's search box and its result list: tool cards, templates, techniques and
// psychology cards, with the hover preview of a row.
import { useEffect, useMemo, useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { fetchTechniqueCard } from "@/cards/model/cardCache";
import { psychIdToCardId } from "@/cards/model/cardId";
import { safeCssColor } from "@/cards/model/cssColor";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { GlossaryHoverCard } from "./GlossaryHoverCard";
import {
  glossaryLeft,
  loadGlossaryDefinition,
  type GlossaryPreview,
  type GlossaryTerm,
  type GlossaryText,
} from "./glossary";
import {
  createLibrarySearch,
  matchingAlias,
  searchResultCard,
  templateResults,
  toolCardMatches,
  type SearchableTemplate,
} from "./librarySearch";

type Rec = Record<string, unknown>;
const s = (v: unknown) => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");

export interface LibrarySearchBoxProps<T extends SearchableTemplate> {
  onAdd: (card: Card) => void;
  templates?: readonly T[];
  onOpenTemplate?: (t: T) => void;
  /** A technique row dragged to the board (copy). */
  onSearchDragStart?: (e: DragEvent, card: Card) => void;
  onDragEnd?: () => void;
  /** Told which search card is being dragged, for the favourites grid's drop. */
  onDraggingChange?: (card: Card | null) => void;
}

const section = {
  fontSize: 10,
  fontWeight: 700,
  letterSpacing: "0.08em",
  textTransform: "uppercase" as const,
  opacity: 0.55,
  padding: "8px 12px 4px",
};
const row = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  padding: "6px 12px",
  cursor: "pointer",
  fontSize: 13,
};
const dot = (c: string) => ({ width: 8, height: 8, borderRadius: 4, background: c, flexShrink: 0 });
const small = {
  border: "1px solid #e2e8f0",
  background: "#fff",
  borderRadius: 6,
  padding: "2px 6px",
  fontSize: 11,
  cursor: "pointer",
};

export function LibrarySearchBox<T extends SearchableTemplate>(p: LibrarySearchBoxProps<T>) {
  const [text, setText] = useState("");
  const [open, setOpen] = useState(false);
  const [searching, setSearching] = useState(false);
  const [techs, setTechs] = useState<Rec[]>([]);
  const [psych, setPsych] = useState<Rec[]>([]);
  const [preview, setPreview] = useState<GlossaryPreview | null>(null);
  const previewCache = useRef(new Map<string, GlossaryText>());
  const hoverTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const hoverSeq = useRef(0);
  const dragEnded = useRef(0);
  const box = useRef<HTMLDivElement>(null);
  const { isFavourite, toggleFavourite } = useFavourites();
  const { togglePsychFavourite } = usePsychFavourites();

  const search = useMemo(
    () =>
      createLibrarySearch({
        onSearching: setSearching,
        onAnswer: (a) => {
          setTechs(a.techniques);
          setPsych(a.psych);
        },
      }),
    [],
  );
  useEffect(() => () => search.cancel(), [search]);

  const hidePreview = () => {
    if (hoverTimer.current) clearTimeout(hoverTimer.current);
    hoverTimer.current = null;
    hoverSeq.current++;
    setPreview(null);
  };
  const close = () => {
    setOpen(false);
    hidePreview();
  };
  const clear = () => {
    setText("");
    search.setText("");
    close();
  };

  useEffect(() => {
    if (!open) return;
    const away = (e: MouseEvent) => {
      if (box.current && !box.current.contains(e.target as Node)) close();
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [open]);

  const change = (v: string) => {
    setText(v);
    setOpen(true);
    search.setText(v);
  };

  const hover = (el: HTMLElement, term: GlossaryTerm) => {
    hidePreview();
    const mine = hoverSeq.current;
    hoverTimer.current = setTimeout(async () => {
      if (!el.isConnected) return;
      const got = await loadGlossaryDefinition(term, previewCache.current);
      if (mine !== hoverSeq.current || !el.isConnected) return;
      const r = el.getBoundingClientRect();
      setPreview({ ...term, ...got, top: r.top, left: glossaryLeft(r, window.innerWidth) });
    }, 1000);
  };

  const q = text.trim();
  const tools = toolCardMatches(q);
  const tpls = templateResults(p.templates ?? [], q);
  const nothing = !searching && !tools.length && !tpls.length && !techs.length && !psych.length;
  const afterDrag = () => Date.now() - dragEnded.current < 300;

  const addTechnique = async (r: Rec) => {
    const base = searchResultCard(r);
    const full = await fetchTechniqueCard(base.id);
    p.onAdd(full ?? base);
    clear();
  };

  return (
    <div ref={box} style={{ position: "relative", width: 448, maxWidth: "100%" }}>
      <input
        type="search"
        aria-label="Search techniques"
        placeholder="Search techniques…"
        value={text}
        onChange={(e) => change(e.target.value)}
        onFocus={(e) => {
          setOpen(true);
          const r = e.currentTarget.getBoundingClientRect();
          if (window.innerHeight - r.bottom < 380)
            e.currentTarget.scrollIntoView?.({ behavior: "smooth", block: "center" });
        }}
        onKeyDown={(e) => e.key === "Escape" && close()}
        style={{
          width: "100%",
          boxSizing: "border-box",
          padding: "8px 30px 8px 12px",
          borderRadius: 10,
          border: "1px solid #cbd5e1",
          fontSize: 13,
        }}
      />
      {text && (
        <button
          type="button"
          aria-label="Clear search"
          onClick={clear}
          style={{
            position: "absolute",
            right: 8,
            top: 7,
            border: "none",
            background: "none",
            cursor: "pointer",
          }}
        >
          ✕
        </button>
      )}
      {open && q && (
        <div
          role="listbox"
          data-search-results=""
          style={{
            position: "absolute",
            top: "100%",
            left: 0,
            right: 0,
            marginTop: 4,
            maxHeight: 320,
            overflowY: "auto",
            background: "#fff",
            borderRadius: 10,
            boxShadow: "0 10px 30px rgba(15,23,42,0.18)",
            zIndex: 60,
            color: "#1f2937",
          }}
        >
          {tools.length > 0 && (
            <>
              <div style={section}>Tool Cards</div>
              {tools.map((c) => (
                <div
                  key={c.id}
                  role="option"
                  aria-selected={false}
                  style={row}
                  draggable
                  onDragStart={(e) => {
                    p.onSearchDragStart?.(e, c);
                  }}
                  onDragEnd={() => ((dragEnded.current = Date.now()), p.onDragEnd?.())}
                  onClick={() => {
                    if (afterDrag()) return;
                    p.onAdd(c);
                    clear();
                  }}
                >
                  <i style={dot(c.lensColor ?? "#94a3b8")} />
                  <span style={{ flex: 1 }}>
                    <b>{c.name}</b>
                    <div style={{ fontSize: 11, opacity: 0.6 }}>Structural · Tool Card</div>
                  </span>
                  <span style={{ ...small, cursor: "default" }}>Tool</span>
                </div>
              ))}
              {(tpls.length > 0 || techs.length > 0 || psych.length > 0 || searching) && (
                <hr style={{ margin: 0, border: "none", borderTop: "1px solid #e2e8f0" }} />
              )}
            </>
          )}
          {tpls.length > 0 && (
            <>
              <div style={section}>Templates</div>
              {tpls.map((t, i) => (
                <div
                  key={i}
                  role="option"
                  aria-selected={false}
                  style={row}
                  onClick={() => (p.onOpenTemplate?.(t.template), clear())}
                >
                  <b style={{ width: 22, fontSize: 11 }}>{t.kind === "structure" ? "S" : "Sc"}</b>
                  <span style={{ flex: 1 }}>
                    {t.name}
                    <div style={{ fontSize: 11, opacity: 0.6 }}>{t.subtitle}</div>
                  </span>
                  <span style={{ fontSize: 11, opacity: 0.6 }}>
                    {t.kind === "structure" ? "Story Structure" : "Stack Template"}
                  </span>
                </div>
              ))}
            </>
          )}
          {(searching || techs.length > 0 || nothing) && <div style={section}>Techniques</div>}
          {searching && <div style={{ ...row, opacity: 0.6 }}>Searching…</div>}
          {nothing && <div style={{ ...row, opacity: 0.6 }}>No results found.</div>}
          {!searching &&
            techs.map((r) => {
              const card = searchResultCard(r);
              const alias = matchingAlias(r.aliases, q);
              const fav = isFavourite(card.id);
              const color = safeCssColor(r.lensColor, "#94a3b8");
              const term: GlossaryTerm = {
                kind: "technique",
                id: card.id,
                name: card.name,
                sub: [card.techniqueNumber, card.categoryName].filter(Boolean).join(" · "),
                lead: "",
                aliases: Array.isArray(r.aliases)
                  ? r.aliases.filter((a): a is string => typeof a === "string")
                  : [],
                color,
              };
              return (
                <div
                  key={card.id}
                  role="option"
                  aria-selected={false}
                  data-technique-row={card.id}
                  className="qx-lib-tile"
                  style={row}
                  draggable
                  onDragStart={(e) => {
                    e.dataTransfer.effectAllowed = "copy";
                    p.onDraggingChange?.(card);
                    p.onSearchDragStart?.(e, card);
                  }}
                  onDragEnd={() => {
                    dragEnded.current = Date.now();
                    p.onDraggingChange?.(null);
                    p.onDragEnd?.();
                  }}
                  onMouseEnter={(e) => hover(e.currentTarget, term)}
                  onMouseLeave={hidePreview}
                >
                  <i style={dot(color)} />
                  <span style={{ flex: 1, minWidth: 0 }}>
                    <b>{card.name}</b>
                    <div style={{ fontSize: 11, opacity: 0.65 }}>
                      {card.techniqueNumber} · {alias ? <i>aka {alias}</i> : card.categoryName}
                    </div>
                  </span>
                  <span style={{ fontSize: 10, opacity: 0.6 }}>Add to:</span>
                  <button
                    type="button"
                    style={small}
                    onClick={() => (toggleFavourite(card.id), clear())}
                  >
                    {fav ? "♥ Saved" : "♡ Favourites"}
                  </button>
                  <button
                    type="button"
                    style={small}
                    onClick={() => !afterDrag() && void addTechnique(r)}
                  >
                    + Track
                  </button>
                  <span className="qx-lib-hover" style={{ fontSize: 10, opacity: 0.5 }}>
                    or drag
                  </span>
                </div>
              );
            })}
          {!searching && psych.length > 0 && (
            <>
              <div style={section}>Psychology</div>
              {psych.map((r) => {
                const id = Number(r.id);
                const alias = matchingAlias(r.aliases, q);
                const color = safeCssColor(r.lensColor, "#0369a1");
                const term: GlossaryTerm = {
                  kind: "psych",
                  id,
                  name: s(r.title),
                  sub: [s(r.cardNum), s(r.lensName)].filter(Boolean).join(" · "),
                  lead: s(r.subtitle),
                  aliases: Array.isArray(r.aliases)
                    ? r.aliases.filter((a): a is string => typeof a === "string")
                    : [],
                  color,
                };
                return (
                  <div
                    key={id}
                    role="option"
                    aria-selected={false}
                    data-psych-row={psychIdToCardId(id)}
                    style={row}
                    onMouseEnter={(e) => hover(e.currentTarget, term)}
                    onMouseLeave={hidePreview}
                    onClick={() => (togglePsychFavourite(id), clear())}
                  >
                    <i style={dot(color)} />
                    <span style={{ flex: 1 }}>
                      <b>{s(r.title)}</b>
                      <div style={{ fontSize: 11, opacity: 0.65 }}>
                        {s(r.cardNum)} · {alias ? <i>aka {alias}</i> : s(r.lensName)}
                      </div>
                    </span>
                    <span style={{ fontSize: 11, color: "#e11d48" }}>♥ save</span>
                  </div>
                );
              })}
            </>
          )}
        </div>
      )}
      <GlossaryHoverCard preview={preview} />
    </div>
  );
}
