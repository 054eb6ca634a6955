"use client";
// The header's chips for the beat's story date, act, chapter and location.
import { useRef, useState } from "react";
import { CHAPTER_PALETTE } from "@/writer/format/vocabulary";
import { pickerValue, storyDateLabel, YEAR_SHORTCUTS, yearsEarlier } from "./storyDate";

export interface BeatMetadataRowProps {
  slotIdx?: number | null;
  stackIdx?: number | null;
  slotDateValues?: (string | null)[];
  onSlotDateValueChange?: (slot: number, value: string | null) => void;
  stackDateValues?: ((string | null)[] | null)[];
  onStackDateValueChange?: (slot: number, stack: number, value: string | null) => void;
  actLabel: string | null;
  onActTagChange?: (label: string | null) => void;
  actZones?: string[];
  chapterTag: string | null;
  onChapterTagChange?: (name: string | null) => void;
  allChapterNames?: string[];
  chapterColorMap?: Record<string, string>;
  location: string | null;
  onLocationChange?: (name: string | null) => void;
  allLocationNames?: string[];
  isDark: boolean;
  groupLabel?: string;
}

const chipStyle: React.CSSProperties = {
  display: "inline-flex",
  alignItems: "center",
  gap: 4,
  font: "inherit",
  fontSize: 11,
  padding: "1px 7px",
  borderRadius: 10,
  border: "1px solid rgba(127,127,127,0.35)",
  background: "transparent",
  color: "inherit",
  cursor: "pointer",
};

function Popover({
  onClose,
  bg,
  children,
}: {
  onClose: () => void;
  bg: string;
  children: React.ReactNode;
}) {
  return (
    <>
      <div style={{ position: "fixed", inset: 0, zIndex: 6 }} onMouseDown={onClose} />
      <div
        style={{
          position: "absolute",
          top: "100%",
          left: 0,
          zIndex: 7,
          background: bg,
          border: "1px solid rgba(127,127,127,0.3)",
          borderRadius: 8,
          padding: 6,
          minWidth: 180,
          fontSize: 12,
        }}
      >
        {children}
      </div>
    </>
  );
}

const menuBtn: React.CSSProperties = {
  display: "block",
  width: "100%",
  textAlign: "left",
  border: "none",
  background: "transparent",
  color: "inherit",
  font: "inherit",
  padding: "3px 6px",
  cursor: "pointer",
};

function Clear({ onClear }: { onClear: () => void }) {
  return (
    <span
      role="button"
      tabIndex={0}
      aria-label="Clear"
      onMouseDown={(e) => e.stopPropagation()}
      onClick={(e) => {
        e.stopPropagation();
        onClear();
      }}
      onKeyDown={(e) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          e.stopPropagation();
          onClear();
        }
      }}
      style={{ opacity: 0.6 }}
    >
      ×
    </span>
  );
}

export function BeatMetadataRow(p: BeatMetadataRowProps) {
  const [open, setOpen] = useState<"date" | "act" | "ch" | null>(null);
  const [chText, setChText] = useState("");
  const [locEdit, setLocEdit] = useState<string | null>(null);
  const dateInput = useRef<HTMLInputElement>(null);
  const bg = p.isDark ? "#1e1e28" : "#ffffff";
  const slot = typeof p.slotIdx === "number" ? p.slotIdx : null;
  const stack = typeof p.stackIdx === "number" && p.stackIdx >= 0 ? p.stackIdx : null;
  const setDate =
    slot == null
      ? null
      : stack == null
        ? p.onSlotDateValueChange && ((v: string | null) => p.onSlotDateValueChange!(slot, v))
        : p.onStackDateValueChange &&
          ((v: string | null) => p.onStackDateValueChange!(slot, stack, v));
  const date =
    slot == null
      ? null
      : stack == null
        ? (p.slotDateValues?.[slot] ?? null)
        : (p.stackDateValues?.[slot]?.[stack] ?? null);
  const group = p.groupLabel ?? "Chapter";
  if (
    !setDate &&
    !p.actLabel &&
    !p.onActTagChange &&
    !p.chapterTag &&
    !p.onChapterTagChange &&
    !p.location &&
    !p.onLocationChange
  )
    return null;

  const store = (v: string | null) => {
    setDate?.(v);
    setOpen(null);
  };
  const acts = p.actZones?.length ? p.actZones : ["Act 1", "Act 2", "Act 3"];
  const names = p.allChapterNames ?? [];
  const chColor = p.chapterTag
    ? (p.chapterColorMap?.[p.chapterTag] ??
      CHAPTER_PALETTE[Math.max(0, names.indexOf(p.chapterTag)) % 9])
    : undefined;
  const typed = chText.trim();
  const filtered = names.filter((n) => n.toLowerCase().includes(typed.toLowerCase()));
  const setChapter = (n: string | null) => {
    p.onChapterTagChange?.(n);
    setOpen(null);
    setChText("");
  };
  const locOffers = locEdit?.trim()
    ? (p.allLocationNames ?? [])
        .filter((l) => l.toLowerCase().includes(locEdit.trim().toLowerCase()))
        .slice(0, 6)
    : [];
  const commitLoc = (v: string) => {
    p.onLocationChange?.(v.trim() || null);
    setLocEdit(null);
  };

  return (
    <div
      data-testid="beat-metadata"
      style={{
        display: "flex",
        flexWrap: "wrap",
        gap: 6,
        padding: "2px 16px",
        alignItems: "center",
      }}
    >
      {setDate && (
        <span style={{ position: "relative" }}>
          <button
            style={chipStyle}
            data-testid="chip-date"
            onClick={() => setOpen(open === "date" ? null : "date")}
          >
            📅 {storyDateLabel(date)}
          </button>
          {open === "date" && (
            <Popover bg={bg} onClose={() => setOpen(null)}>
              <button
                style={menuBtn}
                onClick={() => dateInput.current?.showPicker?.() ?? dateInput.current?.click()}
              >
                {date ? storyDateLabel(date) : "Choose a date…"}
              </button>
              <input
                ref={dateInput}
                type="date"
                data-testid="date-picker"
                value={pickerValue(date)}
                onChange={(e) => store(e.target.value || null)}
                style={{
                  position: "absolute",
                  opacity: 0,
                  width: 1,
                  height: 1,
                  pointerEvents: "none",
                }}
              />
              {YEAR_SHORTCUTS.map((n) => (
                <button key={n} style={menuBtn} onClick={() => store(yearsEarlier(date, n))}>
                  {n} {n === 1 ? "year" : "years"} earlier
                </button>
              ))}
              {date && (
                <button style={menuBtn} onClick={() => store(null)}>
                  Clear date
                </button>
              )}
            </Popover>
          )}
        </span>
      )}
      <span style={{ position: "relative" }}>
        {p.onActTagChange ? (
          <button
            style={chipStyle}
            data-testid="chip-act"
            onClick={() => setOpen(open === "act" ? null : "act")}
          >
            <b>ACT</b> {p.actLabel || "—"} ▾
            {p.actLabel && <Clear onClear={() => p.onActTagChange!(null)} />}
          </button>
        ) : (
          <span style={chipStyle}>
            <b>ACT</b> {p.actLabel || "—"}
          </span>
        )}
        {open === "act" && (
          <Popover bg={bg} onClose={() => setOpen(null)}>
            {acts.map((a) => (
              <button
                key={a}
                style={{ ...menuBtn, fontWeight: a === p.actLabel ? 700 : 400 }}
                onClick={() => {
                  p.onActTagChange!(a === p.actLabel ? null : a);
                  setOpen(null);
                }}
              >
                {a}
              </button>
            ))}
          </Popover>
        )}
      </span>
      <span style={{ position: "relative" }}>
        {p.onChapterTagChange ? (
          <button
            style={{ ...chipStyle, color: chColor ?? "inherit" }}
            data-testid="chip-chapter"
            onClick={() => setOpen(open === "ch" ? null : "ch")}
          >
            <b>CH</b> {p.chapterTag || "—"} ▾
            {p.chapterTag && <Clear onClear={() => p.onChapterTagChange!(null)} />}
          </button>
        ) : (
          <span style={{ ...chipStyle, color: chColor ?? "inherit" }}>
            <b>CH</b> {p.chapterTag || "—"}
          </span>
        )}
        {open === "ch" && (
          <Popover bg={bg} onClose={() => setOpen(null)}>
            <input
              autoFocus
              data-testid="chapter-input"
              placeholder={`${group} name…`}
              value={chText}
              onChange={(e) => setChText(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === "Enter" && typed) setChapter(typed);
                if (e.key === "Escape") {
                  e.stopPropagation();
                  setOpen(null);
                }
              }}
              style={{
                width: "100%",
                font: "inherit",
                fontSize: 12,
                background: "transparent",
                color: "inherit",
                border: "1px solid rgba(127,127,127,0.4)",
                borderRadius: 4,
              }}
            />
            {filtered.map((n) => (
              <button key={n} style={menuBtn} onClick={() => setChapter(n)}>
                {n}
              </button>
            ))}
            {typed && !names.includes(typed) && (
              <button style={menuBtn} onClick={() => setChapter(typed)}>
                + “{typed}”
              </button>
            )}
          </Popover>
        )}
      </span>
      <span style={{ position: "relative" }}>
        {locEdit !== null ? (
          <>
            <input
              autoFocus
              data-testid="location-input"
              placeholder="Location…"
              value={locEdit}
              onChange={(e) => setLocEdit(e.target.value)}
              onBlur={() => commitLoc(locEdit)}
              onKeyDown={(e) => {
                if (e.key === "Enter") commitLoc(locEdit);
                if (e.key === "Escape") {
                  e.stopPropagation();
                  setLocEdit(null);
                }
              }}
              style={{
                font: "inherit",
                fontSize: 11,
                background: "transparent",
                color: "inherit",
                border: "1px solid rgba(127,127,127,0.4)",
                borderRadius: 10,
                padding: "1px 7px",
              }}
            />
            {locOffers.length > 0 && (
              <div
                style={{
                  position: "absolute",
                  top: "100%",
                  left: 0,
                  zIndex: 7,
                  background: bg,
                  border: "1px solid rgba(127,127,127,0.3)",
                  borderRadius: 8,
                  padding: 4,
                  fontSize: 12,
                }}
              >
                {locOffers.map((l) => (
                  <button
                    key={l}
                    style={menuBtn}
                    onMouseDown={(e) => (e.preventDefault(), commitLoc(l))}
                  >
                    {l}
                  </button>
                ))}
              </div>
            )}
          </>
        ) : (
          <button
            style={chipStyle}
            data-testid="chip-location"
            disabled={!p.onLocationChange}
            onClick={() => setLocEdit(p.location ?? "")}
          >
            <b>LOC</b> {p.location || "—"}
            {p.location && p.onLocationChange && (
              <Clear onClear={() => p.onLocationChange!(null)} />
            )}
          </button>
        )}
      </span>
    </div>
  );
}
