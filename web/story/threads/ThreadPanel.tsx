"use client";
// One story-thread side panel: header, filters, the add button and the grouped list, with one
// element expanded for editing at a time.
import { memo, useEffect, useRef, useState, type ReactNode } from "react";
import type { ArcElement, ArcKind } from "@/story/model/records";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import { KINDS } from "./model/kinds";
import {
  NO_FILTERS,
  newKnowledge,
  newPlant,
  newQuestion,
  passesFilters,
  splitByCharacter,
  statusGroups,
  type ThreadFilters,
} from "./model/threadList";
import { cycleQuestionStatus } from "./model/threadEdits";
import { CharacterFilterDropdown } from "./CharacterFilterDropdown";
import { ThreadEditor, type BoardContext } from "./ThreadEditor";
import { ThreadRow } from "./ThreadRow";
import { selectStyle } from "./threadFields";

export interface ThreadPanelProps<T extends ArcElement> extends BoardContext {
  kind: ArcKind;
  open: boolean;
  list: T[];
  panelWidth?: number;
  activeId?: string | null;
  focusId?: string | null;
  arcReturn?: boolean;
  onChange: (list: T[]) => void;
  onClose: () => void;
  onBeforeAdd?: () => void;
  /** Called before a removal, so Undo brings the element back. */
  onBeforeRemove?: () => void;
  onAddOrphanScene?: (spec: OrphanSceneSpec) => number | null | undefined;
  onOpenArcMatrix?: () => void;
  onOpenPath?: (el: T) => void;
  onArcReturn?: () => void;
  onFocusConsumed?: () => void;
}

const NEW = { sq: newQuestion, pp: newPlant, kn: newKnowledge };
const GREEN = "#4ade80";

function ThreadPanelInner<T extends ArcElement>(p: ThreadPanelProps<T>) {
  const k = KINDS[p.kind];
  const [expanded, setExpanded] = useState<string | null>(null);
  const [filters, setFilters] = useState<ThreadFilters>(NO_FILTERS);
  const [folded, setFolded] = useState<Record<string, boolean>>({ answered: false, dropped: true });
  const [foldedChars, setFoldedChars] = useState<Set<string>>(() => new Set());
  const [drafts, setDrafts] = useState<Record<string, string>>({});
  const latest = useRef(p);
  latest.current = p;
  const draftsRef = useRef(drafts);
  draftsRef.current = drafts;

  /** Stores the typed knowledge names (all, or one) and forgets them. */
  const commitDrafts = (only?: string) => {
    const d = draftsRef.current;
    const ids = Object.keys(d).filter((id) => only == null || id === only);
    if (!ids.length) return;
    const cur = latest.current;
    let changed = false;
    const next = cur.list.map((el) => {
      if (!ids.includes(el.id) || (el as { name?: string }).name === d[el.id]) return el;
      changed = true;
      return { ...el, name: d[el.id] };
    });
    if (changed) cur.onChange(next);
    setDrafts((x) => {
      const out = { ...x };
      for (const id of ids) delete out[id];
      return out;
    });
  };

  // Closing collapses the open element; a knowledge name still being typed is kept.
  useEffect(() => {
    if (p.open) return;
    commitDrafts();
    setExpanded(null);
  }, [p.open]);

  const { focusId, onFocusConsumed } = p;
  useEffect(() => {
    if (!focusId) return;
    setFilters(NO_FILTERS);
    setExpanded(focusId);
    onFocusConsumed?.();
  }, [focusId, onFocusConsumed]);

  const toggle = (id: string) => {
    commitDrafts();
    setExpanded((e) => (e === id ? null : id));
  };
  const put = (next: T) => p.onChange(p.list.map((el) => (el.id === next.id ? next : el)));
  const add = () => {
    commitDrafts();
    p.onBeforeAdd?.();
    const el = NEW[p.kind](p.activeId) as T;
    p.onChange([...p.list, el]);
    setExpanded(el.id);
  };
  const remove = (id: string) => {
    p.onBeforeRemove?.();
    setDrafts(({ [id]: _gone, ...rest }) => rest);
    p.onChange(p.list.filter((el) => el.id !== id));
    setExpanded(null);
  };

  const passing = p.list.filter((el) => passesFilters(el, filters));
  const openCount = (p.kind === "kn" ? passing : p.list).filter(
    (el) => el.status === "open",
  ).length;
  const width = p.open ? (p.panelWidth ?? 400) : 0;

  const row = (el: T) => (
    <div key={el.id} data-thread-row={el.id}>
      <ThreadRow
        kind={p.kind}
        el={el}
        expanded={expanded === el.id}
        onToggle={() => toggle(el.id)}
        onCycle={() => put(cycled(el))}
      />
      {expanded === el.id && (
        <ThreadEditor
          kind={p.kind}
          el={el}
          ctx={p}
          all={p.list}
          draft={drafts[el.id]}
          onDraft={(t) => setDrafts((d) => ({ ...d, [el.id]: t }))}
          onCommitDraft={() => commitDrafts(el.id)}
          put={put}
          onRemove={() => remove(el.id)}
          onViewPath={p.onOpenPath && (() => (commitDrafts(), p.onOpenPath!(el)))}
          onConfirm={() => {
            commitDrafts(el.id);
            if (p.arcReturn && p.onArcReturn) p.onArcReturn();
            else setExpanded(null);
          }}
          onAddOrphanScene={p.onAddOrphanScene}
        />
      )}
    </div>
  );

  const withCharacters = (items: T[], groupKey: string): ReactNode => {
    if (p.kind === "kn") return items.map(row);
    const split = splitByCharacter(items);
    return (
      <>
        {split.plain.map(row)}
        {split.charCount > 0 && (
          <>
            {split.plain.length > 0 && <hr style={{ border: 0, borderTop: "1px solid #1e293b" }} />}
            <div style={CAPTION}>
              By Character <span style={{ opacity: 0.7 }}>{split.charCount}</span>
            </div>
            {split.byChar.map((g) => {
              const key = `${groupKey}|${g.name}`;
              const shut = foldedChars.has(key);
              return (
                <div key={key} data-char-group={g.name}>
                  <button
                    type="button"
                    onClick={() =>
                      setFoldedChars((s) => {
                        const n = new Set(s);
                        if (n.has(key)) n.delete(key);
                        else n.add(key);
                        return n;
                      })
                    }
                    style={SUBGROUP}
                  >
                    <i
                      style={{ ...DOT, background: p.kind === "pp" ? "#5eead4" : k.filterAccent }}
                    />
                    <span style={{ flex: 1, textAlign: "left" }}>{g.name}</span>
                    <span style={{ opacity: 0.7 }}>{g.items.length}</span>
                    <span style={{ transform: shut ? "none" : "rotate(90deg)" }}>▸</span>
                  </button>
                  {!shut && g.items.map(row)}
                </div>
              );
            })}
          </>
        )}
      </>
    );
  };

  const groupKeyOf = (status: string) =>
    p.kind === "pp"
      ? filters.status !== "all"
        ? filters.status
        : `pp-${status === "paid-off" ? "paidoff" : status}`
      : status;

  let body: ReactNode;
  const sample = (
    <div style={{ padding: 16, textAlign: "center", opacity: 0.75 }}>
      <p style={{ fontStyle: "italic" }}>“{k.sample}”</p>
      <p style={{ fontSize: 12 }}>{k.sampleText}</p>
    </div>
  );
  if (p.kind === "kn" ? !passing.length : !p.list.length) body = sample;
  else if (!passing.length)
    body = <p style={{ padding: 16, opacity: 0.7 }}>No items match this filter.</p>;
  else if (p.kind === "pp" && filters.status !== "all")
    body = <div data-group="single">{withCharacters(passing, groupKeyOf(filters.status))}</div>;
  else
    body = statusGroups(
      passing,
      k.statuses.map((s) => s.value),
    ).map((g) => {
      const meta = k.statuses.find((s) => s.value === g.status)!;
      const foldable = p.kind === "sq" && g.status !== "open";
      const shut = foldable && !!folded[g.status];
      const color = g.status !== "open" && g.status !== "dropped" ? GREEN : undefined;
      const head = (
        <>
          <span style={{ flex: 1, textAlign: "left", color }}>{meta.group}</span>
          <span style={{ opacity: 0.7, color }}>{g.items.length}</span>
          {foldable && <span style={{ transform: shut ? "none" : "rotate(90deg)" }}>▸</span>}
        </>
      );
      return (
        <section key={g.status} data-group={g.status}>
          {foldable ? (
            <button
              type="button"
              onClick={() => setFolded((f) => ({ ...f, [g.status]: !f[g.status] }))}
              style={GROUP}
            >
              {head}
            </button>
          ) : (
            <div style={GROUP}>{head}</div>
          )}
          {!shut && withCharacters(g.items, groupKeyOf(g.status))}
        </section>
      );
    });

  return (
    <aside
      className="sticky-side-panel"
      data-tour={k.tour}
      data-thread-panel={p.kind}
      aria-label={k.title}
      aria-hidden={!p.open}
      style={{
        width,
        flexShrink: 0,
        position: "sticky",
        top: 10,
        height: "calc(100vh - 20px)",
        margin: p.open ? "0 6px" : 0,
        borderRadius: 10,
        overflow: "hidden",
        background: "#0f172a",
        color: "#e2e8f0",
        fontSize: 13,
        display: p.open ? "flex" : "none",
        flexDirection: "column",
      }}
    >
      <header style={{ display: "flex", alignItems: "center", gap: 6, padding: "10px 10px 6px" }}>
        <img src={k.icon} alt="" width={18} height={18} />
        <strong>{k.title}</strong>
        {openCount > 0 && (
          <span data-badge="" style={{ ...BADGE, background: k.accent }}>
            {openCount}
          </span>
        )}
        <span style={{ flex: 1 }} />
        {p.onOpenArcMatrix && (
          <button
            type="button"
            title="Open the Arcs matrix — every element's arc in one view"
            onClick={p.onOpenArcMatrix}
            style={SMALL}
          >
            View all Arcs
          </button>
        )}
        <button
          type="button"
          title={k.closeTitle}
          onClick={() => (commitDrafts(), p.onClose())}
          style={{ ...SMALL, border: "none" }}
        >
          ✕
        </button>
      </header>
      <div style={{ display: "flex", flexDirection: "column", gap: 6, padding: "0 10px 8px" }}>
        <div style={{ display: "flex", gap: 6 }}>
          <select
            aria-label="Type filter"
            value={filters.type}
            onChange={(e) => setFilters((f) => ({ ...f, type: e.target.value }))}
            style={{ ...selectStyle, flex: 1 }}
          >
            <option value="all">All types</option>
            {k.types.map((t) => (
              <option key={t.type} value={t.type}>
                {t.label}
              </option>
            ))}
          </select>
          <div style={{ flex: 1 }}>
            <CharacterFilterDropdown
              allChars={p.allChars}
              filterChars={filters.chars}
              accentColor={k.filterAccent}
              onToggle={(n) =>
                setFilters((f) => ({
                  ...f,
                  chars: f.chars.includes(n) ? f.chars.filter((x) => x !== n) : [...f.chars, n],
                }))
              }
              onClear={() => setFilters((f) => ({ ...f, chars: [] }))}
            />
          </div>
        </div>
        <div role="group" aria-label="Status filter" style={{ display: "flex", gap: 4 }}>
          {[{ value: "all", filter: "All" }, ...k.statuses].map((s) => (
            <button
              key={s.value}
              type="button"
              aria-pressed={filters.status === s.value}
              onClick={() => setFilters((f) => ({ ...f, status: s.value }))}
              style={{
                ...SMALL,
                flex: 1,
                background: filters.status === s.value ? k.accent : "transparent",
              }}
            >
              {s.filter}
            </button>
          ))}
        </div>
        <button type="button" onClick={add} style={{ ...ADD, background: ADD_BG[p.kind] }}>
          {k.add}
        </button>
      </div>
      <div
        className={p.kind === "kn" ? "kn-panel-scroll" : "sq-panel-scroll"}
        style={{ flex: 1, overflowY: "auto", scrollbarWidth: p.kind === "kn" ? "none" : undefined }}
      >
        {body}
      </div>
    </aside>
  );
}

const cycled = <T extends ArcElement>(el: T): T => ({
  ...el,
  status: cycleQuestionStatus(el.status),
});

export const ThreadPanel = memo(ThreadPanelInner) as typeof ThreadPanelInner;

const ADD_BG: Record<ArcKind, string> = { sq: "#365690", pp: "#0d736a", kn: "#a86e2d" };
const SMALL = {
  fontSize: 11,
  padding: "2px 6px",
  borderRadius: 4,
  border: "1px solid #334155",
  background: "transparent",
  color: "#e2e8f0",
  cursor: "pointer",
} as const;
const ADD = { ...SMALL, padding: "6px 8px", fontSize: 12, border: "none", color: "#fff" } as const;
const BADGE = { fontSize: 10, padding: "0 6px", borderRadius: 999, color: "#fff" } as const;
const GROUP = {
  display: "flex",
  gap: 6,
  width: "100%",
  padding: "6px 10px",
  fontSize: 11,
  fontWeight: 700,
  textTransform: "uppercase",
  letterSpacing: 0.5,
  background: "none",
  border: "none",
  color: "#94a3b8",
  cursor: "pointer",
} as const;
const CAPTION = { padding: "4px 10px", fontSize: 10, fontWeight: 700, color: "#94a3b8" } as const;
const SUBGROUP = { ...GROUP, textTransform: "none", fontWeight: 500, padding: "4px 14px" } as const;
const DOT = { width: 7, height: 7, borderRadius: "50%", display: "inline-block" } as const;
