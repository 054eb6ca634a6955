"use client";
import { useRef, useState, type ReactNode } from "react";
import { characterColor } from "@/templates/characterPalette";
import { addTypedChar, chipTextColor, orderedChars } from "./sceneCardLogic";
import { stopDown, useOutsideClose } from "./useOutsideClose";

export interface CharacterRowsProps {
  chars: string[];
  primaryChars: string[];
  onCharsChange?: (list: string[]) => void;
  povChar?: string | null;
  onPovCharChange?: (name: string | null) => void;
  allChars?: string[];
  charColors?: Record<string, string>;
  location?: string | null;
  locations?: string[];
  onLocationChange?: (name: string | null) => void;
  allLocationNames?: string[];
  /** A right-click sets or clears the point of view at once instead of opening the menu. */
  povOnRightClick?: boolean;
  /** Drawn between the characters and the location (a Note/List card's "Motivations"). */
  beforeLocation?: ReactNode;
}

const GREY = "#94a3b8";

/** Characters, point of view and location of a full-size scene card. */
export function CharacterRows(p: CharacterRowsProps) {
  const [typed, setTyped] = useState("");
  const [menu, setMenu] = useState<string | null>(null);
  const [editingLoc, setEditingLoc] = useState(false);
  const [locText, setLocText] = useState("");
  const menuRef = useRef<HTMLDivElement>(null);
  useOutsideClose(menu !== null, [menuRef], () => setMenu(null));

  const own = p.primaryChars;
  const shown = orderedChars(p.chars, p.povChar);
  const setOwn = (list: string[]) => p.onCharsChange?.(list);
  const removeOwn = (name: string) => {
    setOwn(own.filter((c) => c !== name));
    if (p.povChar === name) p.onPovCharChange?.(null);
  };
  const add = (text: string) => {
    const next = addTypedChar(own, shown, text);
    if (next) setOwn(next);
    setTyped("");
  };
  const offers = typed.trim()
    ? (p.allChars ?? []).filter(
        (c) => !shown.includes(c) && c.toLowerCase().includes(typed.trim().toLowerCase()),
      )
    : [];

  const chip = (name: string) => {
    const mine = own.includes(name);
    const isPov = name === p.povChar;
    let bg = p.charColors?.[name] ?? characterColor(name, p.charColors);
    if (p.povChar && !isPov && mine) bg = GREY;
    return (
      <span
        key={name}
        data-char-chip={name}
        onContextMenu={(e) => {
          if (!mine || !p.onPovCharChange) return;
          e.preventDefault();
          if (p.povOnRightClick) p.onPovCharChange(isPov ? null : name);
          else setMenu(name);
        }}
        className="qx-sc-chip"
        style={{
          background: bg,
          color: chipTextColor(bg),
          ...(mine ? {} : { opacity: 0.45 }),
          ...(isPov && {
            padding: "3px 8px",
            fontSize: 12,
            width: "100%",
            outline: `2px solid ${bg}`,
          }),
        }}
      >
        {isPov ? `POV: ${name}` : name}
        {mine && p.onCharsChange && (
          <button
            type="button"
            aria-label={`Remove ${name}`}
            onMouseDown={stopDown}
            onClick={() => removeOwn(name)}
            className="qx-sc-plain"
          >
            ✕
          </button>
        )}
        {menu === name && (
          <div
            ref={menuRef}
            role="menu"
            onMouseDown={stopDown}
            style={{
              position: "absolute",
              top: "100%",
              left: 0,
              zIndex: 60,
              background: "#fff",
              color: "#1b1e28",
              border: "1px solid #ddd",
              borderRadius: 6,
              padding: 4,
              boxShadow: "0 4px 14px rgba(0,0,0,0.15)",
              whiteSpace: "nowrap",
            }}
          >
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                p.onPovCharChange?.(isPov ? null : name);
                setMenu(null);
              }}
            >
              {isPov ? "Remove POV" : "Set as POV"}
            </button>
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                removeOwn(name);
                setMenu(null);
              }}
            >
              Remove from scene
            </button>
          </div>
        )}
      </span>
    );
  };

  const locs = p.locations ?? (p.location ? [p.location] : []);
  const locOffers = (p.allLocationNames ?? []).filter(
    (l) => l !== p.location && l.toLowerCase().includes(locText.trim().toLowerCase()),
  );
  const finishLoc = () => {
    setEditingLoc(false);
    p.onLocationChange?.(locText.trim() || null);
  };

  return (
    <div className="qx-sc-rows">
      {p.onCharsChange && (
        <div className="qx-sc-chips">
          {shown.map(chip)}
          <span className="qx-sc-rel">
            <input
              aria-label="Add character"
              value={typed}
              placeholder={shown.length ? "+ add" : "characters…"}
              onMouseDown={stopDown}
              onDragStart={(e) => e.preventDefault()}
              onChange={(e) => {
                const v = e.currentTarget.value;
                if (v.endsWith(",")) add(v);
                else setTyped(v);
              }}
              onKeyDown={(e) => {
                if (e.key === "Enter" && typed.trim()) add(typed);
                else if (e.key === "Backspace" && !typed && own.length) setOwn(own.slice(0, -1));
                else if (e.key === "Escape") setTyped("");
              }}
              className="qx-sc-add"
            />
            {offers.length > 0 && <OfferList offers={offers} onPick={add} keepInside />}
          </span>
        </div>
      )}
      {p.beforeLocation}
      {p.onLocationChange && (
        <div className="qx-sc-chips qx-sc-rel">
          {editingLoc ? (
            <>
              <input
                aria-label="Location"
                autoFocus
                value={locText}
                placeholder="location name…"
                onMouseDown={stopDown}
                onChange={(e) => setLocText(e.currentTarget.value)}
                onBlur={finishLoc}
                onKeyDown={(e) =>
                  (e.key === "Enter" || e.key === "Escape") && e.currentTarget.blur()
                }
                style={{ fontSize: 11, width: 120 }}
              />
              {locOffers.length > 0 && locText.trim() && (
                <OfferList offers={locOffers} onPick={setLocText} />
              )}
            </>
          ) : locs.length > 1 ? (
            <>
              {locs.map((l) => (
                <span
                  key={l}
                  style={{
                    padding: "1px 6px",
                    borderRadius: 10,
                    background: "rgba(100,116,139,0.15)",
                    opacity: l === p.location ? 1 : 0.45,
                  }}
                >
                  {l}
                  {l === p.location && (
                    <button
                      type="button"
                      aria-label={`Clear location ${l}`}
                      onMouseDown={stopDown}
                      onClick={() => p.onLocationChange?.(null)}
                      style={{ border: "none", background: "none", cursor: "pointer" }}
                    >
                      ✕
                    </button>
                  )}
                </span>
              ))}
              <button
                type="button"
                onMouseDown={stopDown}
                onClick={() => {
                  setLocText(p.location ?? "");
                  setEditingLoc(true);
                }}
              >
                {p.location ? "edit" : "+ add"}
              </button>
            </>
          ) : (
            <button
              type="button"
              onMouseDown={stopDown}
              onClick={() => {
                setLocText(p.location ?? "");
                setEditingLoc(true);
              }}
              className="qx-sc-plain qx-sc-small"
            >
              📍 {p.location || "+ location"}
            </button>
          )}
        </div>
      )}
    </div>
  );
}

/**
 * Suggestions under a name field. A press picks without taking focus from the field;
 * `keepInside` also keeps the press from reaching the card.
 */
function OfferList(props: {
  offers: readonly string[];
  onPick: (name: string) => void;
  keepInside?: boolean;
}) {
  return (
    <div
      role="listbox"
      style={{
        position: "absolute",
        top: "100%",
        left: 0,
        zIndex: 60,
        background: "#fff",
        color: "#1b1e28",
        border: "1px solid #ddd",
        borderRadius: 6,
      }}
    >
      {props.offers.map((name) => (
        <div
          key={name}
          role="option"
          aria-selected={false}
          onMouseDown={(e) => {
            e.preventDefault();
            if (props.keepInside) e.stopPropagation();
            props.onPick(name);
          }}
          style={{ padding: "2px 8px", cursor: "pointer" }}
        >
          {name}
        </div>
      ))}
    </div>
  );
}
