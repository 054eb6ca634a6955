// The date-and-age popover of an entry row: a calendar date, presets, or an age at the event.
import { useEffect, useRef, useState } from "react";
import { agePreview, dateDaysAgo, longDateLabel } from "@/story/model/entryDates";
import { RELATIVE_DATE_PRESETS } from "@/story/model/vocabularies";
import { FLAT } from "./LinkScene";

export interface DatePopoverProps {
  entryId: string;
  date: string | null;
  ageAtEvent: number | null;
  ageEnabled: boolean;
  bioAge: number;
  charLabel?: string;
  anchor: DOMRect;
  onDateChange?: (date: string | null) => void;
  onAgeChange?: (age: number | null, date: string | null) => void;
  onSetBioAge?: (age: number) => void;
  onClose: () => void;
}

const whole = (t: string) => (/^\d+$/.test(t.trim()) ? parseInt(t, 10) : null);

export function DatePopover(p: DatePopoverProps) {
  const [tab, setTab] = useState<"calendar" | "age">("calendar");
  const [age, setAge] = useState("");
  const mark = `entry-pop-${p.entryId}`;
  const input = useRef<HTMLInputElement>(null);
  const { onClose } = p;
  useEffect(() => {
    const down = (e: MouseEvent) => {
      if (!(e.target as Element).closest?.(`[data-pop="${mark}"]`)) onClose();
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [mark, onClose]);
  const height = 350;
  let top = p.anchor.bottom + 5;
  if (top + height > window.innerHeight) top = Math.max(10, p.anchor.top - height);
  const pick = (d: string | null) => {
    p.onDateChange?.(d);
    p.onClose();
  };
  const x = whole(age);
  const hasBio = !Number.isNaN(p.bioAge);

  return (
    <div data-pop={mark} className="qx-date-pop" style={{ ...BOX, top, left: p.anchor.left }}>
      {p.ageEnabled && (
        <div style={{ display: "flex", gap: 6, marginBottom: 8 }}>
          {(["calendar", "age"] as const).map((t) => (
            <button
              key={t}
              type="button"
              onClick={() => setTab(t)}
              style={{ ...FLAT, fontWeight: tab === t ? 700 : 400 }}
            >
              {t === "calendar" ? "Calendar" : "Age"}
            </button>
          ))}
        </div>
      )}
      {tab === "calendar" ? (
        <div style={{ display: "flex", flexDirection: "column", gap: 4 }}>
          <button type="button" style={BTN} onClick={() => input.current?.showPicker?.()}>
            {p.date ? longDateLabel(p.date) : "Choose a date…"}
          </button>
          <input
            ref={input}
            id={`entry-date-inp-${p.entryId}`}
            type="date"
            value={p.date ?? ""}
            onChange={(e) => pick(e.target.value || null)}
            style={{ position: "absolute", opacity: 0, width: 1, height: 1, pointerEvents: "none" }}
          />
          {RELATIVE_DATE_PRESETS.map((r) => (
            <button
              key={r.days}
              type="button"
              style={BTN}
              onClick={() => pick(dateDaysAgo(r.days))}
            >
              {r.label}
            </button>
          ))}
        </div>
      ) : !hasBio ? (
        <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
          <span>
            Set {p.charLabel ? `${p.charLabel}'s` : "this character's"} current age to use this
            feature.
          </span>
          <input
            type="number"
            min={0}
            max={150}
            placeholder="Current age"
            value={age}
            onChange={(e) => setAge(e.target.value)}
          />
          <button
            type="button"
            style={BTN}
            disabled={x == null}
            onClick={() => {
              if (x == null) return;
              p.onSetBioAge?.(x);
              setAge("");
            }}
          >
            Save to Bio
          </button>
        </div>
      ) : (
        <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
          <span>
            Current age: <b>{p.bioAge}</b>
          </span>
          <span>Age when it happened:</span>
          <input
            type="number"
            min={0}
            max={p.bioAge}
            placeholder={`0 – ${p.bioAge}`}
            value={age}
            onChange={(e) => setAge(e.target.value)}
          />
          {x != null && <span className="qx-age-preview">{agePreview(p.bioAge, x).label}</span>}
          <button
            type="button"
            style={BTN}
            disabled={x == null}
            onClick={() => {
              if (x == null) return;
              p.onAgeChange?.(x, agePreview(p.bioAge, x).date);
              p.onClose();
            }}
          >
            Set
          </button>
        </div>
      )}
      {(p.date || p.ageAtEvent != null) && (
        <button
          type="button"
          style={{ ...BTN, marginTop: 8 }}
          onClick={() => {
            if (p.onAgeChange) p.onAgeChange(null, null);
            else p.onDateChange?.(null);
            p.onClose();
          }}
        >
          Clear
        </button>
      )}
    </div>
  );
}

const BOX = {
  position: "fixed",
  zIndex: 250,
  width: 220,
  background: "#111827",
  color: "#e5e7eb",
  border: "1px solid #374151",
  borderRadius: 8,
  padding: 10,
  fontSize: 12,
  boxShadow: "0 8px 24px rgba(0,0,0,0.45)",
} as const;
export const BTN = {
  background: "rgba(255,255,255,0.08)",
  border: "1px solid rgba(255,255,255,0.15)",
  color: "inherit",
  borderRadius: 5,
  padding: "3px 8px",
  cursor: "pointer",
  font: "inherit",
  textAlign: "left",
} as const;
