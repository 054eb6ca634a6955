"use client";
// The act control of scene and stacked cards: the act, or "+ act"; a menu of the zones and a
// custom name.
import { useRef, useState } from "react";
import { stopDown, useEscapeOrLayoutClose, useOutsideClose } from "@/cards/scene/useOutsideClose";
import { menuItem, menuUnder } from "@/cards/stage/menuStyle";
import { actButtonTitle, offeredActs, pickAct } from "./actChoices";

export interface ActTagPickerProps {
  actTag: string | null | undefined;
  onActTagChange: (name: string | null) => void;
  actZones?: string[];
  onAddActZone?: (name: string) => void;
  actInherited?: boolean;
  onDark?: boolean;
}

export function ActTagPicker(p: ActTagPickerProps) {
  const [at, setAt] = useState<DOMRect | null>(null);
  const [custom, setCustom] = useState("");
  const btn = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const close = () => {
    setAt(null);
    setCustom("");
  };
  useOutsideClose(!!at, [btn, menu], close);
  useEscapeOrLayoutClose(!!at, [menu], close);
  const zones = offeredActs(p.actZones);
  const act = p.actTag ?? null;
  const choose = (v: string | null) => {
    p.onActTagChange(v);
    close();
  };
  return (
    <>
      <button
        ref={btn}
        type="button"
        data-act-picker=""
        title={actButtonTitle(act, !!p.actInherited)}
        onMouseDown={stopDown}
        onClick={(e) => {
          e.stopPropagation();
          if (at) close();
          else setAt(e.currentTarget.getBoundingClientRect());
        }}
        className="qx-sc-plain qx-sc-small qx-act-button"
        style={{
          fontStyle: p.actInherited ? "italic" : undefined,
          opacity: act ? (p.actInherited ? 0.55 : 0.9) : 0.7,
        }}
      >
        {act ?? "+ act"}
      </button>
      {at && (
        <div
          ref={menu}
          role="menu"
          aria-label="Act"
          onMouseDown={stopDown}
          onClick={(e) => e.stopPropagation()}
          style={menuUnder(at, !!p.onDark, 120, 1000)}
        >
          {zones.map((z) => (
            <button
              key={z}
              type="button"
              role="menuitem"
              onClick={() => choose(pickAct(act, z))}
              style={menuItem}
            >
              {z}
              {z === act && <span>✓</span>}
            </button>
          ))}
          <input
            aria-label="Custom act"
            placeholder="Custom act…"
            value={custom}
            onChange={(e) => setCustom(e.currentTarget.value)}
            onKeyDown={(e) => {
              const t = custom.trim();
              if (e.key === "Enter" && t) {
                if (!zones.includes(t)) p.onAddActZone?.(t);
                choose(t);
              }
            }}
            style={{ width: "100%", fontSize: 12, margin: "4px 0", boxSizing: "border-box" }}
          />
          {act && (
            <button
              type="button"
              onClick={() => choose(null)}
              style={{ ...menuItem, color: "#b91c1c" }}
            >
              Remove act
            </button>
          )}
        </div>
      )}
    </>
  );
}
