// The grid: a column per visible character, a row per motivation type.
import { useState } from "react";
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";
import { timedId, type CmmLinkEntry, type MotivationEntry } from "@/story/model/records";
import { hasName } from "@/story/model/rename";
import { entriesOf, type CharFilter } from "./matrixModel";
import { PLAIN, charColor } from "./matrixProps";

const EMPTY_TEXT: Record<CharFilter | "group", string> = {
  group: "Add characters to this group using the bar above",
  content: "No characters have motivations yet — switch to “All” above, or start filling a column.",
  needswork: "Every visible character has the core motivations filled.",
  inscenes: "No characters appear in scenes yet.",
  all: "All characters hidden — use the toggles above to show some",
};

const HINTS = [
  "Click a motivation cell, then another on a different character, to connect them.",
  "Select a cell on one more character, then press Make Connection above.",
  "Ready — press Make Connection above to link these characters.",
];

export function MatrixGrid(p: {
  columns: string[];
  emptyReason: CharFilter | "group";
  charProfiles: Record<string, MotivationEntry[]>;
  charColors: Record<string, string>;
  charPhotos: Record<string, string>;
  connections: (name: string) => number;
  selected: CmmLinkEntry[];
  onToggleCell: (cell: CmmLinkEntry) => void;
  onAddEntry: (name: string, entry: MotivationEntry) => void;
  onDeleteEntry: (name: string, entryId: string) => void;
  onPhotoClick: (name: string) => void;
}) {
  const [adding, setAdding] = useState<{ char: string; type: string } | null>(null);
  const [confirm, setConfirm] = useState<{ char: string; id: string } | null>(null);
  const [draft, setDraft] = useState("");
  if (!p.columns.length)
    return <div style={{ padding: 30, opacity: 0.75 }}>{EMPTY_TEXT[p.emptyReason]}</div>;
  const selectedChars = new Set(p.selected.map((c) => c.char)).size;
  const finish = (keep: boolean) => {
    const t = draft.trim();
    if (keep && t && adding)
      p.onAddEntry(adding.char, { id: timedId(), type: adding.type, text: t });
    setAdding(null);
    setDraft("");
  };
  const cell = (name: string, type: string) => {
    const list = entriesOf(p.charProfiles, name).filter((e) => e.type === type);
    return (
      <td key={name} data-cell={`${name}|${type}`} style={{ verticalAlign: "top", padding: 4 }}>
        {list.map((e) => {
          const on = p.selected.some((c) => c.char === name && c.entryId === e.id);
          const asking = confirm?.char === name && confirm.id === e.id;
          return (
            <div key={e.id} style={{ display: "flex", gap: 2, marginBottom: 3 }}>
              <button
                type="button"
                data-entry={e.id}
                aria-pressed={on}
                onClick={() => p.onToggleCell({ char: name, type, entryId: e.id })}
                style={{
                  ...PLAIN,
                  flex: 1,
                  textAlign: "left",
                  padding: "3px 6px",
                  borderRadius: 5,
                  background: on ? charColor(name, p.charColors) : "rgba(255,255,255,0.06)",
                  color: on ? "#fff" : "inherit",
                }}
              >
                {e.text}
              </button>
              {asking ? (
                <span style={{ fontSize: 11 }}>
                  Delete?{" "}
                  <button
                    type="button"
                    style={PLAIN}
                    onClick={() => {
                      p.onDeleteEntry(name, e.id);
                      setConfirm(null);
                    }}
                  >
                    Yes
                  </button>{" "}
                  <button type="button" style={PLAIN} onClick={() => setConfirm(null)}>
                    No
                  </button>
                </span>
              ) : (
                <button
                  type="button"
                  style={{ ...PLAIN, opacity: 0.6 }}
                  onClick={() => setConfirm({ char: name, id: e.id })}
                >
                  ×
                </button>
              )}
            </div>
          );
        })}
        {adding?.char === name && adding.type === type ? (
          <input
            autoFocus
            placeholder="Add…"
            value={draft}
            onChange={(e) => setDraft(e.target.value)}
            onBlur={() => finish(true)}
            onKeyDown={(e) => {
              if (e.key === "Enter") finish(true);
              if (e.key === "Escape") finish(false);
            }}
            style={{ width: "100%" }}
          />
        ) : (
          <button
            type="button"
            title="Add motivation"
            style={{ ...PLAIN, opacity: 0.5 }}
            onClick={() => {
              setDraft("");
              setAdding({ char: name, type });
            }}
          >
            +
          </button>
        )}
      </td>
    );
  };
  return (
    <div style={{ overflow: "auto", flex: 1, padding: 10 }}>
      <div style={{ fontSize: 12, opacity: 0.75, marginBottom: 8 }}>
        {HINTS[Math.min(2, selectedChars)]}
      </div>
      <table style={{ borderCollapse: "collapse", fontSize: 12 }}>
        <thead>
          <tr>
            <th />
            {p.columns.map((name) => {
              const n = p.connections(name);
              const photo = hasName(p.charPhotos, name) ? p.charPhotos[name] : null;
              return (
                <th key={name} data-column={name} style={{ minWidth: 160, padding: 4 }}>
                  <button
                    type="button"
                    title="Upload character photo"
                    onClick={() => p.onPhotoClick(name)}
                    style={{
                      ...PLAIN,
                      width: 32,
                      height: 32,
                      borderRadius: 16,
                      background: photo
                        ? `center/cover url(${photo})`
                        : charColor(name, p.charColors),
                    }}
                  >
                    {photo ? "" : name.charAt(0).toUpperCase()}
                  </button>
                  <div>{name}</div>
                  {n > 0 && (
                    <span
                      style={{ fontSize: 10, opacity: 0.7 }}
                      title={`${n} connection${n === 1 ? "" : "s"}`}
                    >
                      {n}
                    </span>
                  )}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {BW_MOTIV_CATS.map((t) => (
            <tr key={t.type} style={{ borderTop: "1px solid #1e293b" }}>
              <th style={{ textAlign: "left", color: t.color, padding: 4, whiteSpace: "nowrap" }}>
                {t.label}
              </th>
              {p.columns.map((name) => cell(name, t.type))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
