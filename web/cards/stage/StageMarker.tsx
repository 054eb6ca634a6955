"use client";
// The stage pill of a card: its draft stage (or "Research") and a menu that marks it done.
import { useRef, useState, type CSSProperties } from "react";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { menuItem, menuUnder } from "./menuStyle";
import { doneEntryLabel, pillLabel, shownStage, toggleDone } from "./stageTable";

export interface StageMarkerProps {
  status: string | null;
  onSet?: (status: string | null) => void;
  /** "card": the small pill; anything else the larger block pill. */
  variant?: string;
  onDark?: boolean;
  isObsidian?: boolean;
  hideWhenEmpty?: boolean;
  dataTour?: string;
  cardMode?: "writing" | "research";
  onSetMode?: (mode: "writing" | "research") => void;
  bare?: boolean;
}

export function StageMarker(p: StageMarkerProps) {
  const { theme } = useTheme();
  const [menu, setMenu] = useState<DOMRect | null>(null);
  const ref = useRef<HTMLButtonElement>(null);
  const block = p.variant !== "card";
  const st = shownStage(p.status, p.cardMode);
  const dark = !!p.onDark || (p.isObsidian ?? theme === "obsidian");
  const tone = st ? (dark ? st.color : st.text) : "#94a3b8";
  const face: CSSProperties = st
    ? block
      ? { background: `${st.color}22`, color: tone, border: "none" }
      : { color: tone, border: p.bare ? "none" : `1px solid ${tone}${dark ? "8c" : "59"}` }
    : { color: "#94a3b8", border: p.bare ? "none" : `1px ${block ? "dashed" : "solid"} #94a3b8` };
  return (
    <>
      <button
        ref={ref}
        type="button"
        title="Set stage"
        data-tour={p.dataTour}
        data-stage-pill=""
        className={!st && p.hideWhenEmpty ? "qx-stage-pill qx-hover-show" : "qx-stage-pill"}
        onMouseDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          setMenu(menu ? null : e.currentTarget.getBoundingClientRect());
        }}
        style={{
          fontSize: block ? 11 : 9,
          padding: p.bare ? 0 : block ? "2px 8px" : "0 5px",
          ...face,
        }}
      >
        {pillLabel(p.status, p.cardMode, block)}
      </button>
      {menu && (
        <>
          <div
            aria-hidden
            onMouseDown={(e) => {
              e.stopPropagation();
              setMenu(null);
            }}
            style={{ position: "fixed", inset: 0, zIndex: 80 }}
          />
          <div role="menu" style={menuUnder(menu, dark, 126, 81)}>
            <button
              type="button"
              role="menuitem"
              onMouseDown={(e) => e.stopPropagation()}
              onClick={(e) => {
                e.stopPropagation();
                const t = toggleDone(p.status, p.cardMode);
                if (t.mode) p.onSetMode?.(t.mode);
                p.onSet?.(t.status);
                setMenu(null);
              }}
              style={{ ...menuItem, justifyContent: "flex-start" }}
            >
              <span style={{ width: 8, height: 8, borderRadius: 4, background: "#22c55e" }} />
              {doneEntryLabel(p.status)}
            </button>
          </div>
        </>
      )}
    </>
  );
}
