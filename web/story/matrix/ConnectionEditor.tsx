// One unfolded connection: its name, group, entries, notes and the scene it can become.
import { useEffect, useRef, useState } from "react";
import {
  linkEntries,
  type CmmGroup,
  type CmmLink,
  type MotivationEntry,
} from "@/story/model/records";
import { entriesOf, linkChars, motivationLabel, type LinkTypeRow } from "./matrixModel";
import { BTN, PLAIN, charColor } from "./matrixProps";
import { OrphanButton } from "./OrphanButton";

export function ConnectionEditor(p: {
  link: CmmLink;
  cfg: LinkTypeRow;
  charProfiles: Record<string, MotivationEntry[]>;
  charColors: Record<string, string>;
  groups: CmmGroup[];
  onUpdate: (fields: Partial<CmmLink>) => void;
  onGroupChange: (groupId: string | null) => void;
  onRemove: () => void;
  onCollapse: () => void;
  onAddOrphanScene: () => void;
  isNew: boolean;
}) {
  const { link } = p;
  const chars = linkChars(link);
  const hasName = typeof link.name === "string";
  const [name, setName] = useState(hasName ? link.name : chars.join(" & "));
  const [notes, setNotes] = useState(link.notes ?? "");
  const [confirmDelete, setConfirmDelete] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (!p.isNew) return;
    nameRef.current?.focus();
    nameRef.current?.scrollIntoView?.({ block: "nearest" });
  }, [p.isNew]);
  const dirty = p.isNew || name !== (link.name ?? "") || notes !== (link.notes ?? "");
  const save = () => {
    if (dirty) p.onUpdate({ name, notes });
    p.onCollapse();
  };
  const entries = linkEntries(link);
  return (
    <div
      data-connection={link.id}
      style={{
        border: `1px solid ${p.cfg.color}`,
        background: p.cfg.tint,
        borderRadius: 8,
        padding: 8,
        display: "grid",
        gap: 6,
      }}
    >
      <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
        <button
          type="button"
          style={{ ...PLAIN, color: p.cfg.color, fontWeight: 700, flex: 1, textAlign: "left" }}
          title={dirty ? "Save this connection and collapse it" : "Collapse"}
          onClick={save}
        >
          {p.cfg.label}
        </button>
        {dirty ? (
          <button type="button" style={BTN} onClick={save}>
            Confirm
          </button>
        ) : (
          <button type="button" style={PLAIN} title="Collapse" onClick={p.onCollapse}>
            ▴
          </button>
        )}
      </div>
      <input
        ref={nameRef}
        placeholder="Name this connection…"
        value={name}
        onChange={(e) => setName(e.target.value)}
        onBlur={() => name !== link.name && p.onUpdate({ name })}
      />
      {p.groups.length > 0 && (
        <select
          value={link.groupId ?? ""}
          onChange={(e) => p.onGroupChange(e.target.value || null)}
        >
          <option value="">— No group —</option>
          {p.groups.map((g) => (
            <option key={g.id} value={g.id}>
              {g.name}
            </option>
          ))}
        </select>
      )}
      {entries.map((e, i) => {
        const found = entriesOf(p.charProfiles, e.char).find((m) => m.id === e.entryId);
        return (
          <div key={i} style={{ fontSize: 12 }}>
            <strong style={{ color: charColor(e.char, p.charColors) }}>{e.char}</strong>{" "}
            <span style={{ opacity: 0.7 }}>{motivationLabel(e.type)}</span>{" "}
            {found ? found.text : "—"}
          </div>
        );
      })}
      <textarea
        rows={2}
        placeholder="Label this connection — what's the dramatic question or scene seed?"
        value={notes}
        onChange={(e) => setNotes(e.target.value)}
        onBlur={() => notes !== link.notes && p.onUpdate({ notes })}
      />
      <div style={{ display: "flex", gap: 6, flexWrap: "wrap", alignItems: "center" }}>
        <OrphanButton onAdd={p.onAddOrphanScene} />
        <button
          type="button"
          style={BTN}
          onClick={() => p.onUpdate({ isWritten: !link.isWritten })}
        >
          {link.isWritten ? "Written" : "Mark written"}
        </button>
        {confirmDelete ? (
          <>
            <button type="button" style={BTN} title="Delete for good" onClick={p.onRemove}>
              Delete
            </button>
            <button type="button" style={BTN} onClick={() => setConfirmDelete(false)}>
              Cancel
            </button>
          </>
        ) : (
          <button
            type="button"
            style={BTN}
            title="Delete connection"
            onClick={() => setConfirmDelete(true)}
          >
            Delete
          </button>
        )}
      </div>
    </div>
  );
}
