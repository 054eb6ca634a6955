// The list of characters: filter ticks, photos, zones or A-Z, counts and colours.
import { useEffect, useRef, useState } from "react";
import { CHARACTER_PALETTE, characterColor } from "@/templates/characterPalette";
import {
  cycleZone,
  dropInZone,
  orderedCharacters,
  ZONE_CAPTION,
  ZONE_COLOR,
  type Zone,
} from "@/story/model/charOrder";
import type { CharOrder } from "@/story/model/records";
import { AddNameField } from "@/story/entries/panelFrame";
import type { CharacterEngineProps } from "./characterEngineProps";

const DEFAULT_ORDER: CharOrder = { mode: "alpha", zones: { main: [], secondary: [], extras: [] } };
const NEXT: Record<Zone, string> = { main: "secondary", secondary: "extras", extras: "main" };

export function CharacterList(
  p: CharacterEngineProps & {
    selected: string | null;
    onRowClick: (name: string) => void;
    onPhotoClick: (name: string) => void;
  },
) {
  const order = p.charOrder ?? DEFAULT_ORDER;
  const rows = orderedCharacters(p.allChars, order);
  const [colourFor, setColourFor] = useState<string | null>(null);
  const [drag, setDrag] = useState<string | null>(null);
  const count = (name: string) =>
    (p.charProfiles[name]?.length ?? 0) +
    p.slotMotivations.reduce((n, m) => n + (m?.[name]?.length ?? 0), 0);
  const manual = order.mode === "manual";
  return (
    <div className="qx-char-list" style={{ padding: "0 8px" }}>
      <div style={{ display: "flex", alignItems: "center", gap: 6, marginBottom: 6 }}>
        <strong style={{ flex: 1 }}>Characters</strong>
        {p.activeFilters.length > 0 && (
          <button type="button" style={SMALL} onClick={p.onClearFilters}>
            Clear filter
          </button>
        )}
        {p.allChars.length > 0 && p.onCharOrderChange && (
          <>
            <button
              type="button"
              style={{ ...SMALL, fontWeight: manual ? 400 : 700 }}
              onClick={() => p.onCharOrderChange!({ ...order, mode: "alpha" })}
            >
              A-Z
            </button>
            <button
              type="button"
              style={{ ...SMALL, fontWeight: manual ? 700 : 400 }}
              onClick={() => p.onCharOrderChange!({ ...order, mode: "manual" })}
            >
              Hierarchy
            </button>
          </>
        )}
      </div>
      {rows.map(({ name, zone }, i) => {
        const filtered = p.activeFilters.includes(name);
        const photo = p.charPhotos?.[name];
        const n = count(name);
        const colour = characterColor(name, p.charColors);
        return (
          <div key={name}>
            {zone && rows[i - 1]?.zone !== zone && (
              <div style={{ color: ZONE_COLOR[zone], fontSize: 11, margin: "8px 0 2px" }}>
                {ZONE_CAPTION[zone]}
              </div>
            )}
            <div
              className="qx-char-row"
              data-char={name}
              draggable={manual}
              onDragStart={() => setDrag(name)}
              onDragOver={(e) => manual && drag && e.preventDefault()}
              onDrop={(e) => {
                if (!drag || !p.onCharOrderChange) return;
                const r = (e.currentTarget as HTMLElement).getBoundingClientRect();
                const after = e.clientY > r.top + r.height / 2;
                p.onCharOrderChange(dropInZone(p.allChars, order, drag, name, after));
                setDrag(null);
              }}
              onClick={() => p.onRowClick(name)}
              style={{
                ...ROW,
                background: p.selected === name ? "rgba(255,255,255,0.08)" : undefined,
              }}
            >
              <input
                type="checkbox"
                checked={filtered}
                title={filtered ? "Remove from filter" : "Add to filter"}
                onClick={(e) => e.stopPropagation()}
                onChange={() => p.onToggleFilter?.(name)}
              />
              <button
                type="button"
                title="Upload character photo"
                onClick={(e) => {
                  e.stopPropagation();
                  p.onPhotoClick(name);
                }}
                style={{ ...AVATAR, background: photo ? `center/cover url(${photo})` : colour }}
              >
                {!photo && name.charAt(0).toUpperCase()}
              </button>
              <span style={{ flex: 1, overflow: "hidden", textOverflow: "ellipsis" }}>{name}</span>
              {zone ? (
                <button
                  type="button"
                  title={`Move to ${NEXT[zone]}`}
                  style={{ ...SMALL, color: ZONE_COLOR[zone] }}
                  onClick={(e) => {
                    e.stopPropagation();
                    p.onCharOrderChange?.(cycleZone(p.allChars, order, name));
                  }}
                >
                  {zone.charAt(0).toUpperCase()}
                </button>
              ) : (
                n > 0 && <span style={{ opacity: 0.7, fontSize: 11 }}>{n}</span>
              )}
              <button
                type="button"
                title="Change colour"
                onClick={(e) => {
                  e.stopPropagation();
                  setColourFor(colourFor === name ? null : name);
                }}
                style={{ ...SWATCH, background: colour }}
              />
              {p.state === "full" && <span aria-hidden>›</span>}
            </div>
            {colourFor === name && (
              <ColourPopover
                value={colour}
                onPick={(c, close) => {
                  p.onColorChange?.(name, c);
                  if (close) setColourFor(null);
                }}
                onClose={() => setColourFor(null)}
              />
            )}
          </div>
        );
      })}
      {p.allChars.length === 0 && (
        <p style={{ opacity: 0.6 }}>
          Add characters to scene cards to get started, or use the button below.
        </p>
      )}
      <AddNameField
        label="+ Add Character"
        placeholder="Character name…"
        existing={p.allChars}
        onAdd={p.onAddChar}
      />
    </div>
  );
}

function ColourPopover(p: {
  value: string;
  onPick: (c: string, close: boolean) => void;
  onClose: () => void;
}) {
  const box = useRef<HTMLDivElement>(null);
  const { onClose } = p;
  useEffect(() => {
    const down = (e: MouseEvent) => {
      if (!box.current?.contains(e.target as Node)) onClose();
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [onClose]);
  return (
    <div ref={box} className="qx-colour-pop" style={POP} onClick={(e) => e.stopPropagation()}>
      <div style={{ fontSize: 11, marginBottom: 4 }}>Colour</div>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
        {CHARACTER_PALETTE.map((c) => (
          <button
            key={c}
            type="button"
            aria-label={c}
            onClick={() => p.onPick(c, true)}
            style={{ ...SWATCH, background: c }}
          />
        ))}
      </div>
      <label style={{ display: "flex", gap: 6, marginTop: 6, fontSize: 11 }}>
        Custom
        <input type="color" value={p.value} onChange={(e) => p.onPick(e.target.value, false)} />
      </label>
    </div>
  );
}

const ROW = {
  display: "flex",
  alignItems: "center",
  gap: 6,
  padding: "4px 4px",
  borderRadius: 6,
  cursor: "pointer",
} as const;
const SMALL = {
  background: "none",
  border: "1px solid rgba(255,255,255,0.2)",
  color: "inherit",
  borderRadius: 4,
  fontSize: 11,
  padding: "1px 5px",
  cursor: "pointer",
} as const;
const AVATAR = {
  width: 24,
  height: 24,
  borderRadius: "50%",
  border: "none",
  color: "#fff",
  fontWeight: 700,
  fontSize: 11,
  cursor: "pointer",
  flexShrink: 0,
} as const;
const SWATCH = {
  width: 14,
  height: 14,
  borderRadius: 3,
  border: "1px solid rgba(255,255,255,0.3)",
  cursor: "pointer",
  padding: 0,
} as const;
const POP = {
  margin: "2px 0 6px 30px",
  padding: 8,
  background: "#1e293b",
  borderRadius: 6,
  border: "1px solid #334155",
} as const;
