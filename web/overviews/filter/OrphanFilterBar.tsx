"use client";
// The search-and-filter bar over the Orphan Scenes lane and the Chapters view's shelf.
import { useEffect, type CSSProperties } from "react";
import {
  EMPTY_ORPHAN_FILTER,
  orphanFilterSet,
  type OrphanFilterState,
  type OrphanMenu,
} from "@/planner/model/beatFilter";

export interface OrphanFilterBarProps {
  state: OrphanFilterState;
  onChange: (next: OrphanFilterState) => void;
  acts: string[];
  characters: string[];
  locations: string[];
  placeholder?: string;
  /** Offers the "Recent" toggle. */
  withRecent?: boolean;
  /** Which side the menus open to. */
  menuSide?: "left" | "right";
}

const pill = (on: boolean): CSSProperties => ({
  fontSize: 12,
  padding: "3px 10px",
  borderRadius: 999,
  border: "1px solid rgba(100,116,139,0.35)",
  background: on ? "rgba(91,106,191,0.16)" : "transparent",
  color: "inherit",
  cursor: "pointer",
});

const FIELD: Record<OrphanMenu, "act" | "character" | "location"> = {
  act: "act",
  character: "character",
  location: "location",
};
const NAME: Record<OrphanMenu, string> = {
  act: "Act",
  character: "Character",
  location: "Location",
};

export function OrphanFilterBar(p: OrphanFilterBarProps) {
  const s = p.state;
  const set = (over: Partial<OrphanFilterState>) => p.onChange({ ...s, ...over });
  const menuOpen = s.menu != null;
  const { onChange } = p;
  // A press anywhere outside the bar closes its open menu.
  useEffect(() => {
    if (!menuOpen) return;
    const down = (e: MouseEvent) => {
      if (!(e.target as Element | null)?.closest?.(".kw-orphan-filters"))
        onChange({ ...s, menu: null });
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [menuOpen, onChange, s]);

  const menu = (k: OrphanMenu, options: string[]) => {
    const value = s[FIELD[k]];
    if (k !== "act" && !options.length) return null;
    return (
      <span key={k} style={{ position: "relative", display: "inline-flex", gap: 2 }}>
        <button
          type="button"
          style={pill(value != null)}
          onClick={() => set({ menu: s.menu === k ? null : k })}
        >
          {value ?? NAME[k]} ▾
        </button>
        {value != null && (
          <button
            type="button"
            title={`Clear ${NAME[k].toLowerCase()}`}
            style={pill(false)}
            onClick={() => set({ [FIELD[k]]: null })}
          >
            ✕
          </button>
        )}
        {s.menu === k && (
          <div
            role="menu"
            style={{
              position: "absolute",
              top: "100%",
              [p.menuSide === "right" ? "right" : "left"]: 0,
              zIndex: 50,
              marginTop: 4,
              maxHeight: 260,
              overflowY: "auto",
              minWidth: 160,
              background: "var(--surface, #fff)",
              color: "inherit",
              border: "1px solid rgba(100,116,139,0.35)",
              borderRadius: 8,
              boxShadow: "0 8px 24px rgba(0,0,0,.18)",
              padding: 4,
            }}
          >
            {options.map((o) => (
              <button
                key={o}
                type="button"
                role="menuitemradio"
                aria-checked={value === o}
                onClick={() => set({ [FIELD[k]]: value === o ? null : o, menu: null })}
                style={{
                  display: "block",
                  width: "100%",
                  textAlign: "left",
                  border: "none",
                  background: value === o ? "rgba(91,106,191,0.16)" : "transparent",
                  color: "inherit",
                  padding: "4px 8px",
                  fontSize: 12,
                  cursor: "pointer",
                }}
              >
                {o}
              </button>
            ))}
          </div>
        )}
      </span>
    );
  };

  return (
    <div
      className="kw-orphan-filters"
      style={{
        display: "flex",
        flexWrap: "wrap",
        alignItems: "center",
        gap: 8,
        padding: "6px 4px",
      }}
    >
      <span style={{ position: "relative", display: "inline-flex", alignItems: "center" }}>
        <input
          type="search"
          data-own-clear=""
          value={s.search}
          placeholder={p.placeholder ?? "Search orphan scenes…"}
          onChange={(e) => set({ search: e.target.value })}
          style={{
            width: 210,
            fontSize: 12,
            padding: "4px 24px 4px 8px",
            borderRadius: 8,
            border: "1px solid rgba(100,116,139,0.35)",
          }}
        />
        {s.search && (
          <button
            type="button"
            title="Clear search"
            onClick={() => set({ search: "" })}
            style={{
              position: "absolute",
              right: 4,
              border: "none",
              background: "none",
              cursor: "pointer",
              color: "inherit",
            }}
          >
            ✕
          </button>
        )}
      </span>
      <span style={{ fontSize: 12, opacity: 0.7 }}>Filter scenes by:</span>
      {menu("act", p.acts)}
      {menu("character", p.characters)}
      {menu("location", p.locations)}
      {p.withRecent && (
        <button
          type="button"
          title="Sort by most recently added first"
          aria-pressed={s.recentFirst}
          style={pill(s.recentFirst)}
          onClick={() => set({ recentFirst: !s.recentFirst })}
        >
          Recent
        </button>
      )}
      {orphanFilterSet(s) && (
        <button
          type="button"
          style={pill(false)}
          onClick={() => p.onChange({ ...EMPTY_ORPHAN_FILTER, recentFirst: s.recentFirst })}
        >
          × clear
        </button>
      )}
    </div>
  );
}
