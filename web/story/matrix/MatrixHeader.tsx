// The overlay's header: back, title, view switch, the selection or the filters and sorts.
import type { ReactNode } from "react";
import type { CmmLinkEntry } from "@/story/model/records";
import type { RelSort } from "@/story/charmap/mapModel";
import {
  motivationLabel,
  selectionNeed,
  selectMoreText,
  type CharFilter,
  type CharSort,
} from "./matrixModel";
import { BTN, type CmmView } from "./matrixProps";

const VIEWS: [CmmView, string, string][] = [
  ["matrix", "Matrix", "#365690"],
  ["tree", "Character Map", "#0d736a"],
  ["focus", "Perceptions", "#2c3e50"],
];
const FILTERS: [CharFilter, string][] = [
  ["content", "With content"],
  ["all", "All"],
  ["needswork", "Needs work"],
  ["inscenes", "In scenes"],
];
const SORTS: [CharSort, string][] = [
  ["az", "A–Z"],
  ["connections", "Connections"],
  ["developed", "Most developed"],
];
const REL_SORTS: [RelSort, string][] = [
  ["hierarchy", "Hierarchy"],
  ["type", "Link type"],
  ["scenes", "Scenes"],
  ["az", "A–Z"],
];

function Choice<T extends string>(p: {
  options: [T, string][];
  value: T;
  onPick: (v: T) => void;
  title: (label: string) => string;
}) {
  return (
    <>
      {p.options.map(([v, label]) => (
        <button
          key={v}
          type="button"
          aria-pressed={v === p.value}
          title={p.title(label)}
          onClick={() => p.onPick(v)}
          style={{ ...BTN, background: v === p.value ? "rgba(255,255,255,0.22)" : BTN.background }}
        >
          {label}
        </button>
      ))}
    </>
  );
}

export function MatrixHeader(p: {
  /** The matrix's icon, drawn when the page supplies one. */
  icon?: string;
  view: CmmView;
  onView: (v: CmmView) => void;
  selected: CmmLinkEntry[];
  entryText: (c: CmmLinkEntry) => string;
  onDropCell: (c: CmmLinkEntry) => void;
  onClear: () => void;
  onMake: () => void;
  filter: CharFilter;
  onFilter: (f: CharFilter) => void;
  sort: CharSort;
  onSort: (s: CharSort) => void;
  relSort: RelSort;
  onRelSort: (s: RelSort) => void;
  showReset: boolean;
  onReset: () => void;
  barOn: boolean;
  onBar: () => void;
  onClose: () => void;
}) {
  const need = selectionNeed(p.selected);
  let middle: ReactNode = null;
  if (p.selected.length)
    middle = (
      <>
        {need ? (
          <span style={{ opacity: 0.8 }}>{selectMoreText(need)}</span>
        ) : (
          <button type="button" style={{ ...BTN, background: "#365690" }} onClick={p.onMake}>
            Make Connection
          </button>
        )}
        {p.selected.map((c) => (
          <span key={`${c.char}|${c.entryId}`} style={{ ...BTN, cursor: "default" }}>
            {c.char} · {motivationLabel(c.type)} · {p.entryText(c) || "—"}{" "}
            <button
              type="button"
              style={{ ...BTN, padding: "0 4px" }}
              onClick={() => p.onDropCell(c)}
            >
              ×
            </button>
          </span>
        ))}
        <button type="button" style={BTN} onClick={p.onClear}>
          Clear
        </button>
      </>
    );
  else if (p.view === "matrix")
    middle = (
      <>
        <Choice options={FILTERS} value={p.filter} onPick={p.onFilter} title={(l) => l} />
        <Choice options={SORTS} value={p.sort} onPick={p.onSort} title={(l) => `Sort by ${l}`} />
        {p.showReset && (
          <button
            type="button"
            style={BTN}
            title="Show every character you've manually hidden"
            onClick={p.onReset}
          >
            Reset
          </button>
        )}
      </>
    );
  else if (p.view === "tree")
    middle = (
      <>
        <span style={{ opacity: 0.7 }}>Sort links</span>
        <Choice
          options={REL_SORTS}
          value={p.relSort}
          onPick={p.onRelSort}
          title={(l) =>
            `Order the sidebar list by ${l.toLowerCase()} — the map itself does not change`
          }
        />
      </>
    );
  return (
    <header
      style={{
        display: "flex",
        alignItems: "center",
        gap: 8,
        padding: "8px 12px",
        borderBottom: "1px solid #1e293b",
        flexWrap: "wrap",
      }}
    >
      <button type="button" style={BTN} onClick={p.onClose}>
        Planner
      </button>
      {p.icon && <img src={p.icon} alt="" width={22} height={22} />}
      <div>
        <strong>Character Motivation Matrix</strong>
        {!p.selected.length && (
          <div style={{ fontSize: 11, opacity: 0.7 }}>
            Select motivations · link characters · generate scenes
          </div>
        )}
      </div>
      {VIEWS.map(([v, label, color]) => (
        <button
          key={v}
          type="button"
          aria-pressed={p.view === v}
          onClick={() => p.onView(v)}
          style={{ ...BTN, background: p.view === v ? color : BTN.background }}
        >
          {label}
        </button>
      ))}
      <div style={{ display: "flex", gap: 6, alignItems: "center", flexWrap: "wrap", flex: 1 }}>
        {middle}
      </div>
      <button
        type="button"
        style={BTN}
        disabled={p.view === "focus"}
        title={
          p.view === "focus"
            ? "Perceptions always shows the focal-character bar"
            : p.barOn
              ? "Hide the character bar"
              : "Show the character bar"
        }
        onClick={p.onBar}
      >
        Characters
      </button>
      <button type="button" style={BTN} title="Close" onClick={p.onClose}>
        ×
      </button>
    </header>
  );
}
