// The full-window character view: one character's four columns side by side.
import { useState } from "react";
import { characterColor } from "@/templates/characterPalette";
import { SECTION_HELP } from "@/story/model/vocabularies";
import type { AnyEntry } from "@/story/entries/EntrySection";
import { BTN } from "@/story/entries/DatePopover";
import type { CharacterEngineProps } from "./characterEngineProps";
import { CharacterEntries, type EntriesUi } from "./CharacterEntries";
import { BioFields } from "./CharacterProfile";

type Used = "all" | "unused" | "used";

export function CharacterView(
  p: CharacterEngineProps & {
    selected: string | null;
    onSelect: (name: string) => void;
    ui: EntriesUi;
    onPhotoClick: (name: string) => void;
    onClose: () => void;
  },
) {
  const [filter, setFilter] = useState("");
  const [used, setUsed] = useState<Used>("all");
  const [drag, setDrag] = useState<string | null>(null);
  const name = p.selected;
  const visible = (e: AnyEntry) => {
    const n = e.sceneRefs?.length ?? 0;
    if (used === "used" && !n) return false;
    if (used === "unused" && n) return false;
    return !filter || e.text.toLowerCase().includes(filter.toLowerCase());
  };
  const dropPill = (target: string, after: boolean) => {
    if (!drag || drag === target) return;
    const rest = p.allChars.filter((n) => n !== drag);
    rest.splice(rest.indexOf(target) + (after ? 1 : 0), 0, drag);
    p.onCharPillOrderChange?.(rest);
  };
  const photo = name ? p.charPhotos?.[name] : undefined;
  return (
    <div className="qx-char-view" role="dialog" style={VIEW}>
      <div style={{ display: "flex", gap: 6, alignItems: "center", flexWrap: "wrap" }}>
        {p.allChars.map((n) => (
          <button
            key={n}
            type="button"
            draggable
            onDragStart={() => setDrag(n)}
            onDragOver={(e) => e.preventDefault()}
            onDrop={(e) => {
              const r = (e.currentTarget as HTMLElement).getBoundingClientRect();
              dropPill(n, e.clientX > r.left + r.width / 2);
              setDrag(null);
            }}
            onClick={() => p.onSelect(n)}
            style={{
              ...PILL,
              background: characterColor(n, p.charColors),
              border: n === name ? "2px solid #fff" : "2px solid transparent",
              opacity: n === name ? 1 : 0.62,
            }}
          >
            {n}
          </button>
        ))}
        <span style={{ flex: 1 }} />
        <input
          placeholder="Filter entries…"
          value={filter}
          onChange={(e) => setFilter(e.target.value)}
        />
        {filter && (
          <button type="button" style={BTN} onClick={() => setFilter("")}>
            ✕
          </button>
        )}
        {(["all", "unused", "used"] as const).map((u) => (
          <button
            key={u}
            type="button"
            title="Filter all three columns by whether an entry is linked to a scene"
            style={{ ...BTN, fontWeight: used === u ? 700 : 400 }}
            onClick={() => setUsed(u)}
          >
            {u}
          </button>
        ))}
        <button type="button" style={BTN} onClick={p.onClose}>
          ✕
        </button>
      </div>
      {!name ? (
        <p style={{ textAlign: "center", marginTop: 80, opacity: 0.7 }}>
          Select a character above to begin
        </p>
      ) : (
        <div
          style={{ display: "grid", gridTemplateColumns: "repeat(4, 1fr)", gap: 16, marginTop: 16 }}
        >
          <section title={SECTION_HELP.bio}>
            <h3>Character</h3>
            <button
              type="button"
              onClick={() => p.onPhotoClick(name)}
              style={{
                width: 120,
                height: 120,
                borderRadius: 8,
                border: "none",
                cursor: "pointer",
                background: photo
                  ? `center/cover url(${photo})`
                  : characterColor(name, p.charColors),
              }}
            >
              {!photo && "Tap photo to replace"}
            </button>
            <h2>{name}</h2>
            {p.renderNotesStrip?.({
              notes: (p.stickyNotes ?? []).filter((s) => !s.stem && s.chars.includes(name)),
              emptyHint: "No notes tagged to this character yet.",
              onAdd: () => p.onAddTaggedNote?.(name),
            })}
            <h4>Bio</h4>
            <BioFields {...p} name={name} />
          </section>
          {(["facts", "backstory", "motivations"] as const).map((s) => (
            <section key={s} title={SECTION_HELP[s]}>
              <h3>{s === "facts" ? "Facts" : s === "backstory" ? "Backstory" : "Motivations"}</h3>
              <CharacterEntries {...p} name={name} section={s} ui={p.ui} visible={visible} />
            </section>
          ))}
        </div>
      )}
    </div>
  );
}

const VIEW = {
  position: "fixed",
  inset: 0,
  top: 28,
  zIndex: 200,
  background: "#0b1120",
  color: "#e2e8f0",
  padding: 20,
  overflowY: "auto",
  fontSize: 13,
} as const;
const PILL = {
  color: "#fff",
  borderRadius: 14,
  padding: "3px 10px",
  cursor: "pointer",
  font: "inherit",
} as const;
