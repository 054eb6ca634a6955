"use client";
// The library panel's search box and its result list: tool cards, templates, techniques and
// psychology cards, with the hover preview of a row.
import { useEffect, useMemo, useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { fetchTechniqueCard } from "@/cards/model/cardCache";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { GlossaryHoverCard } from "./GlossaryHoverCard";
import {
  glossaryLeft,
  loadGlossaryDefinition,
  type GlossaryPreview,
  type GlossaryTerm,
  type GlossaryText,
} from "./glossary";
import { dot, PsychRow, rowStyle, smallButton, TechniqueRow } from "./SearchRows";
import {
  createLibrarySearch,
  searchResultCard,
  templateResults,
  toolCardMatches,
  type SearchableTemplate,
} from "./librarySearch";

type Rec = Record<string, unknown>;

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
        data-own-clear=""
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
                  style={rowStyle}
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
                  <span style={{ ...smallButton, cursor: "default" }}>Tool</span>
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
                  style={rowStyle}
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
          {searching && <div style={{ ...rowStyle, opacity: 0.6 }}>Searching…</div>}
          {nothing && <div style={{ ...rowStyle, opacity: 0.6 }}>No results found.</div>}
          {!searching &&
            techs.map((r) => (
              <TechniqueRow
                key={String(r.id)}
                record={r}
                query={q}
                favourite={isFavourite(Number(r.id))}
                onFavourite={(card) => (toggleFavourite(card.id), clear())}
                onTrack={(rec) => !afterDrag() && void addTechnique(rec)}
                onDragStart={(e, card) => {
                  p.onDraggingChange?.(card);
                  p.onSearchDragStart?.(e, card);
                }}
                onDragEnd={() => {
                  dragEnded.current = Date.now();
                  p.onDraggingChange?.(null);
                  p.onDragEnd?.();
                }}
                onHover={hover}
                onLeave={hidePreview}
              />
            ))}
          {!searching && psych.length > 0 && (
            <>
              <div style={section}>Psychology</div>
              {psych.map((r) => (
                <PsychRow
                  key={String(r.id)}
                  record={r}
                  query={q}
                  onSave={(id) => (togglePsychFavourite(id), clear())}
                  onHover={hover}
                  onLeave={hidePreview}
                />
              ))}
            </>
          )}
        </div>
      )}
      <GlossaryHoverCard preview={preview} />
    </div>
  );
}
