// One profile entry: a one-line summary that opens into its editor.
import { useEffect, useRef, useState } from "react";
import { relativeDateLabel } from "@/story/model/entryDates";
import type { SceneRefs } from "@/story/model/records";
import { DatePopover } from "./DatePopover";
import { BTN } from "./DatePopover";
import { LinkedSceneChips, LinkSceneSelect, type BoardTitles } from "./LinkScene";

export interface CategoryGroup {
  label?: string;
  options: { value: string; label: string }[];
}

export interface EntryEditorRowProps extends SceneRefs {
  entryId: string;
  text: string;
  tagLabel?: string;
  tagColor?: string;
  date?: string | null;
  ageAtEvent?: number | null;
  ageEnabled?: boolean;
  expanded: boolean;
  onToggle: () => void;
  onTextChange?: (text: string) => void;
  onDateChange?: (date: string | null) => void;
  onAgeChange?: (age: number | null, date: string | null) => void;
  onAddSceneRef?: (slot: number, stack: number | null) => void;
  onRemoveSceneRef?: (i: number) => void;
  onAddOrphan?: () => void;
  onDelete?: () => void;
  bioAge?: number;
  onSetBioAge?: (age: number) => void;
  charLabel?: string;
  titles: BoardTitles;
  onNavigateToSlot?: (slot: number) => void;
  categoryGroups?: CategoryGroup[];
  category?: string;
  onCategoryChange?: (value: string) => void;
}

export function EntryEditorRow(p: EntryEditorRowProps) {
  const refs: SceneRefs = p;
  const links = p.sceneRefs?.length ?? 0;
  const chip =
    p.ageAtEvent != null ? `Age ${p.ageAtEvent}` : p.date ? relativeDateLabel(p.date) : null;
  const color = p.tagColor ?? "rgba(255,255,255,0.5)";
  const tag = (
    <span style={{ width: 104, flexShrink: 0, color, fontSize: 10, fontWeight: 700 }}>
      {(p.tagLabel ?? "")
        .toUpperCase()
        .split("/")
        .map((part, i) => (
          <span key={i} style={{ display: "block" }}>
            {part}
          </span>
        ))}
    </span>
  );
  if (!p.expanded)
    return (
      <div
        className="qx-entry-row"
        data-entry={p.entryId}
        onClick={p.onToggle}
        style={{ ...ROW, cursor: "pointer" }}
      >
        {tag}
        <span style={{ flex: 1, whiteSpace: "pre-wrap" }}>
          {p.text || <i style={{ opacity: 0.6 }}>Empty</i>}
        </span>
        {chip && <span style={PILL}>{chip}</span>}
        {links > 0 && <span style={PILL}>{links} ↗</span>}
        <span aria-hidden>▶</span>
      </div>
    );
  return <OpenRow {...p} refs={refs} chip={chip} tag={tag} />;
}

function OpenRow(
  p: EntryEditorRowProps & { refs: SceneRefs; chip: string | null; tag: React.ReactNode },
) {
  const [draft, setDraft] = useState(p.text);
  const [confirm, setConfirm] = useState(false);
  const [pop, setPop] = useState<DOMRect | null>(null);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const t = setTimeout(
      () => box.current?.scrollIntoView?.({ block: "nearest", behavior: "smooth" }),
      50,
    );
    return () => clearTimeout(t);
  }, []);
  useEffect(() => setDraft(p.text), [p.text]);
  const commit = () => {
    const t = draft.trim();
    if (t && t !== p.text) p.onTextChange?.(t);
    else setDraft(p.text);
  };
  return (
    <div ref={box} className="qx-entry-row qx-entry-open" data-entry={p.entryId} style={OPEN}>
      <div style={{ display: "flex", gap: 6 }}>
        {p.tag}
        <textarea
          autoFocus
          spellCheck
          rows={Math.max(1, draft.split("\n").length)}
          value={draft}
          onMouseDown={(e) => e.stopPropagation()}
          onChange={(e) => setDraft(e.target.value)}
          onBlur={commit}
          onKeyDown={(e) => {
            if (e.key === "Escape") {
              setDraft(p.text);
              p.onToggle();
            }
          }}
          style={AREA}
        />
      </div>
      {p.categoryGroups && p.onCategoryChange && (
        <label style={{ display: "flex", gap: 6, alignItems: "center" }}>
          Category
          <select value={p.category} onChange={(e) => p.onCategoryChange!(e.target.value)}>
            {p.categoryGroups.map((g, i) => {
              const opts = g.options.map((o) => (
                <option key={o.value} value={o.value}>
                  {o.label}
                </option>
              ));
              return g.label ? (
                <optgroup key={i} label={g.label}>
                  {opts}
                </optgroup>
              ) : (
                opts
              );
            })}
          </select>
        </label>
      )}
      <LinkedSceneChips
        refs={p.refs}
        titles={p.titles}
        onOpen={p.onNavigateToSlot}
        onRemoveIndex={p.onRemoveSceneRef}
      />
      <div style={{ display: "flex", gap: 6, flexWrap: "wrap", alignItems: "center" }}>
        <button
          type="button"
          className="qx-date-button"
          data-pop={`entry-pop-${p.entryId}`}
          style={BTN}
          onClick={(e) => {
            const r = (e.currentTarget as HTMLElement).getBoundingClientRect();
            setPop((cur) => (cur ? null : r));
          }}
        >
          {p.chip ?? "📅"}
        </button>
        {p.onAddSceneRef && (
          <LinkSceneSelect refs={p.refs} titles={p.titles} onAdd={p.onAddSceneRef} />
        )}
        {p.onAddOrphan && (
          <button
            type="button"
            style={BTN}
            title="Generate new orphan scene"
            onClick={p.onAddOrphan}
          >
            + New Orphan Scene
          </button>
        )}
      </div>
      {pop && (
        <DatePopover
          entryId={p.entryId}
          date={p.date ?? null}
          ageAtEvent={p.ageAtEvent ?? null}
          ageEnabled={p.ageEnabled ?? true}
          bioAge={p.bioAge ?? NaN}
          charLabel={p.charLabel}
          anchor={pop}
          onDateChange={p.onDateChange}
          onAgeChange={p.onAgeChange}
          onSetBioAge={p.onSetBioAge}
          onClose={() => setPop(null)}
        />
      )}
      <div style={{ display: "flex", justifyContent: "space-between" }}>
        {confirm ? (
          <span style={{ display: "flex", gap: 6 }}>
            <button type="button" style={BTN} onClick={() => setConfirm(false)}>
              Cancel
            </button>
            <button type="button" style={{ ...BTN, color: "#f87171" }} onClick={p.onDelete}>
              Confirm delete
            </button>
          </span>
        ) : (
          <button type="button" style={BTN} onClick={() => setConfirm(true)}>
            Remove
          </button>
        )}
        <button type="button" style={BTN} onClick={p.onToggle}>
          Done
        </button>
      </div>
    </div>
  );
}

const ROW = {
  display: "flex",
  gap: 6,
  alignItems: "flex-start",
  padding: "6px 4px",
  borderBottom: "1px solid rgba(255,255,255,0.06)",
  fontSize: 13,
} as const;
const OPEN = {
  display: "flex",
  flexDirection: "column",
  gap: 8,
  padding: 8,
  margin: "4px 0",
  borderRadius: 8,
  background: "rgba(255,255,255,0.05)",
  fontSize: 13,
} as const;
const PILL = {
  fontSize: 10,
  padding: "1px 6px",
  borderRadius: 8,
  background: "rgba(255,255,255,0.1)",
  whiteSpace: "nowrap",
} as const;
const AREA = {
  flex: 1,
  resize: "none",
  background: "rgba(0,0,0,0.25)",
  color: "inherit",
  border: "1px solid rgba(255,255,255,0.15)",
  borderRadius: 5,
  padding: 4,
  font: "inherit",
} as const;
