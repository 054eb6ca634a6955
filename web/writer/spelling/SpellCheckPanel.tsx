"use client";
// The "Spell Check" panel of the beat writer: walks the misspellings of the open beat one by
// one. Its buttons act on mouse-down so the editor keeps its selection; while it is open it takes
// Escape, Enter and the arrow keys ahead of the editor.
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
} from "react";
import {
  addPersonalWord,
  getChecker,
  storedSpellLang,
  storeSpellLang,
  suggestionsFor,
  type SpellLang,
} from "./dictionaryStore";
import { misspellings, replaceOccurrence } from "./marks";
import { firstAtOrAfter, nextUnignored, stepChoice } from "./panelModel";
import { occurrenceRange, type WordOccurrence } from "./scanner";

export const PANEL_WIDTH = 260;
export const DICTIONARY_FAILED = "The dictionary could not be loaded, so nothing was checked.";

export interface SpellCheckPanelProps {
  editor: () => HTMLElement | null;
  /** The writer window the panel floats over. */
  frame: () => HTMLElement | null;
  dark?: boolean;
  onClose: () => void;
}

type Phase = "loading" | "failed" | "walking" | "done";

function selectAndReveal(editor: HTMLElement | null, o: WordOccurrence) {
  const range = occurrenceRange(o);
  const sel = window.getSelection();
  sel?.removeAllRanges();
  sel?.addRange(range);
  // A range has no box where nothing is laid out.
  if (!editor || !range.getBoundingClientRect) return;
  const box = range.getBoundingClientRect();
  const scroller = editor.parentElement ?? editor;
  const ed = scroller.getBoundingClientRect();
  if (box.top - ed.top < 64 || ed.bottom - box.bottom < 64)
    scroller.scrollTop += box.top - ed.top - scroller.clientHeight / 2;
}

export function SpellCheckPanel(p: SpellCheckPanelProps) {
  const [lang, setLang] = useState<SpellLang>(storedSpellLang);
  const [phase, setPhase] = useState<Phase>("loading");
  const [list, setList] = useState<WordOccurrence[]>([]);
  const [index, setIndex] = useState(0);
  const [suggestions, setSuggestions] = useState<string[]>([]);
  const [chosen, setChosen] = useState(0);
  const [saving, setSaving] = useState(false);
  const ignored = useRef(new Set<string>());
  const pRef = useRef(p);
  pRef.current = p;
  const run = useRef(0);

  const show = useCallback(
    (all: WordOccurrence[], at: number) => {
      const mine = run.current;
      if (at < 0) return setPhase("done");
      setList(all);
      setIndex(at);
      setPhase("walking");
      setSuggestions([]);
      setChosen(0);
      selectAndReveal(pRef.current.editor(), all[at]);
      void suggestionsFor(all[at].word, lang)
        .then((s) => mine === run.current && setSuggestions(s))
        .catch(() => {});
    },
    [lang],
  );

  const scan = useCallback(async () => {
    const ed = pRef.current.editor();
    const c = await getChecker(lang);
    return ed
      ? misspellings([ed], c).filter((o) => !ignored.current.has(o.word.toLowerCase()))
      : [];
  }, [lang]);

  useEffect(() => {
    const mine = ++run.current;
    setPhase("loading");
    ignored.current = new Set();
    scan()
      .then((all) => mine === run.current && show(all, all.length ? 0 : -1))
      .catch(() => mine === run.current && setPhase("failed"));
  }, [scan, show]);

  const current = phase === "walking" ? list[index] : undefined;
  const skipTo = (from: number) => show(list, nextUnignored(list, from, ignored.current));

  const change = () => {
    const word = suggestions[chosen];
    if (!current || !word) return;
    replaceOccurrence(current, word);
    const sel = window.getSelection();
    const caret = sel?.rangeCount ? sel.getRangeAt(0) : null;
    const node = caret?.endContainer ?? current.node;
    const offset = caret ? caret.endOffset : current.offset + word.length;
    const mine = ++run.current;
    void scan().then((all) => {
      if (mine !== run.current) return;
      show(all, firstAtOrAfter(all, node, offset));
    });
  };
  const ignoreAll = () => {
    if (!current) return;
    ignored.current.add(current.word.toLowerCase());
    skipTo(index + 1);
  };
  const addWord = () => {
    if (!current) return;
    setSaving(true);
    ignored.current.add(current.word.toLowerCase());
    void addPersonalWord(current.word).finally(() => {
      setSaving(false);
      skipTo(index + 1);
    });
  };

  const keys = useRef({ change, phase, count: suggestions.length });
  keys.current = { change, phase, count: suggestions.length };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const k = keys.current;
      const walking = k.phase === "walking";
      if (e.key === "Escape") pRef.current.onClose();
      else if (walking && e.key === "Enter" && !e.shiftKey) k.change();
      else if (walking && (e.key === "ArrowDown" || e.key === "ArrowUp"))
        setChosen((c) => stepChoice(c, e.key === "ArrowDown" ? 1 : -1, k.count));
      else return;
      e.preventDefault();
      e.stopPropagation();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);

  const [pos, setPos] = useState<CSSProperties>({ left: 24, bottom: 24 });
  useLayoutEffect(() => {
    const place = () => {
      const r = pRef.current.frame()?.getBoundingClientRect();
      setPos(r && r.width > 0 ? { left: r.left + 8, top: r.top + 8 } : { left: 24, bottom: 24 });
    };
    place();
    window.addEventListener("resize", place);
    return () => window.removeEventListener("resize", place);
  }, []);

  const btn = (primary = false, disabled = false): CSSProperties => ({
    font: "inherit",
    fontSize: 12,
    padding: "5px 8px",
    borderRadius: 6,
    border: "1px solid rgba(127,127,127,0.35)",
    background: primary ? "#3b82f6" : "transparent",
    color: primary ? "#fff" : "inherit",
    opacity: disabled ? 0.45 : 1,
    cursor: disabled ? "default" : "pointer",
  });
  const act = (fn: () => void) => (e: React.MouseEvent) => {
    e.preventDefault();
    fn();
  };
  const pickLang = (l: SpellLang) => {
    if (l === lang) return;
    storeSpellLang(l);
    setLang(l);
  };

  return (
    <div
      role="dialog"
      aria-label="Spell Check"
      data-testid="spell-check-panel"
      style={{
        position: "fixed",
        ...pos,
        width: PANEL_WIDTH,
        zIndex: 10040,
        background: p.dark ? "#1e1e28" : "#fff",
        color: p.dark ? "#e4e4ec" : "#1f2937",
        border: "1px solid rgba(127,127,127,0.3)",
        borderRadius: 10,
        boxShadow: "0 12px 32px rgba(0,0,0,0.22)",
        padding: 12,
        fontSize: 13,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6, marginBottom: 8 }}>
        <b style={{ flex: 1 }}>Spell Check</b>
        {(["en_GB", "en_US"] as const).map((l) => (
          <button
            key={l}
            title={l === "en_GB" ? "British English" : "American English"}
            aria-pressed={lang === l}
            style={{ ...btn(lang === l), padding: "2px 6px", fontSize: 11 }}
            onMouseDown={act(() => pickLang(l))}
          >
            {l === "en_GB" ? "GB" : "US"}
          </button>
        ))}
        <button
          title="Close (Esc)"
          style={{ ...btn(), border: "none" }}
          onMouseDown={act(p.onClose)}
        >
          ×
        </button>
      </div>
      {phase === "loading" && <div style={{ opacity: 0.7 }}>Loading dictionary…</div>}
      {phase === "failed" && <div role="alert">{DICTIONARY_FAILED}</div>}
      {phase === "done" && (
        <div style={{ textAlign: "center", padding: "8px 0" }}>
          <div style={{ fontSize: 22, color: "#10b981" }}>✓</div>
          <b>All done</b>
          <div style={{ opacity: 0.7, margin: "4px 0 10px" }}>No spelling issues found.</div>
          <button style={btn(true)} onMouseDown={act(p.onClose)}>
            Close
          </button>
        </div>
      )}
      {current && (
        <>
          <div style={{ fontSize: 11, opacity: 0.6 }}>Misspelled word</div>
          <div style={{ display: "flex", alignItems: "baseline", gap: 8, marginBottom: 8 }}>
            <b data-testid="spell-word" style={{ color: "#ef4444", fontSize: 16, flex: 1 }}>
              {current.word}
            </b>
            <span style={{ fontSize: 11, opacity: 0.6 }}>
              {index + 1} of {list.length}
            </span>
          </div>
          <div style={{ fontSize: 11, opacity: 0.6 }}>Suggestions</div>
          {suggestions.length ? (
            <div role="listbox" style={{ maxHeight: 160, overflowY: "auto", margin: "4px 0 8px" }}>
              {suggestions.map((s, i) => (
                <div
                  key={s}
                  role="option"
                  aria-selected={i === chosen}
                  onMouseDown={act(() => setChosen(i))}
                  style={{
                    padding: "3px 6px",
                    borderRadius: 4,
                    cursor: "pointer",
                    background: i === chosen ? "rgba(59,130,246,0.18)" : "transparent",
                  }}
                >
                  {s}
                </div>
              ))}
            </div>
          ) : (
            <div style={{ opacity: 0.6, margin: "4px 0 8px" }}>No suggestions found.</div>
          )}
          <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 6 }}>
            <button
              style={btn(true, !suggestions.length)}
              disabled={!suggestions.length}
              onMouseDown={act(change)}
            >
              Change
            </button>
            <button style={btn()} onMouseDown={act(() => skipTo(index + 1))}>
              Ignore once
            </button>
            <button style={btn()} onMouseDown={act(ignoreAll)}>
              Ignore all
            </button>
            <button style={btn(false, saving)} disabled={saving} onMouseDown={act(addWord)}>
              {saving ? "Saving…" : "Add to dictionary"}
            </button>
          </div>
        </>
      )}
    </div>
  );
}
