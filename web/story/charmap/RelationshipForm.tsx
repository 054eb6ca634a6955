// The fields of a relationship: its type buttons, custom type, arcs and one-way direction.
import { cleanMapText, MAP_LIMITS, RELATIONSHIP_TYPES } from "./mapModel";
import type { RelForm } from "./mapProps";
import { BTN } from "@/story/matrix/matrixProps";

export function TypeButtons(p: {
  type: string;
  custom: string;
  onType: (t: string) => void;
  onCustom: (t: string) => void;
}) {
  return (
    <div style={{ display: "grid", gap: 4 }}>
      <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
        {RELATIONSHIP_TYPES.map((t) => (
          <button
            key={t.type}
            type="button"
            aria-pressed={p.type === t.type}
            onClick={() => p.onType(t.type)}
            style={{
              ...BTN,
              borderColor: t.color,
              background: p.type === t.type ? t.color : "transparent",
            }}
          >
            {t.type === "other" && p.custom ? p.custom : t.label}
          </button>
        ))}
      </div>
      {p.type === "other" && (
        <input
          placeholder="Custom type name…"
          value={p.custom}
          onChange={(e) => p.onCustom(cleanMapText(e.target.value, MAP_LIMITS.customType))}
        />
      )}
    </div>
  );
}

export function Direction(p: {
  chars: string[];
  directed: boolean;
  onDirected: (d: boolean) => void;
  onFlip: () => void;
}) {
  if (p.chars.length !== 2) return null;
  return (
    <div>
      <label style={{ display: "flex", gap: 6, alignItems: "center" }}>
        <input
          type="checkbox"
          checked={p.directed}
          onChange={(e) => p.onDirected(e.target.checked)}
        />
        Asymmetric — one-way direction (shows moving arrows)
      </label>
      {p.directed && (
        <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
          {p.chars[0]} → {p.chars[1]}
          <button type="button" style={BTN} onClick={p.onFlip}>
            Flip
          </button>
        </div>
      )}
    </div>
  );
}

/** The add-mode form from two names on. */
export function NewRelationshipFields(p: {
  names: string[];
  form: RelForm;
  onForm: (f: RelForm) => void;
  onFlip: () => void;
}) {
  const f = p.form;
  const set = (patch: Partial<RelForm>) => p.onForm({ ...f, ...patch });
  return (
    <div style={{ display: "grid", gap: 6 }}>
      <label>
        Relationship label
        <input
          style={{ width: "100%" }}
          placeholder={p.names.join(", ")}
          value={f.label}
          onChange={(e) => set({ label: cleanMapText(e.target.value, MAP_LIMITS.label) })}
        />
      </label>
      <div>Type</div>
      <TypeButtons
        type={f.type}
        custom={f.customTypeLabel}
        onType={(type) => set({ type })}
        onCustom={(customTypeLabel) => set({ customTypeLabel })}
      />
      <ArcFields
        start={f.arcStart}
        end={f.arcEnd}
        onChange={(arcStart, arcEnd) => set({ arcStart, arcEnd })}
      />
      <Direction
        chars={p.names}
        directed={f.directed}
        onDirected={(directed) => set({ directed })}
        onFlip={p.onFlip}
      />
    </div>
  );
}

/** "Arc start" and "Arc end", cleaned and cut as they are typed. */
export function ArcFields(p: {
  start: string;
  end: string;
  onChange: (start: string, end: string) => void;
}) {
  const clean = (t: string) => cleanMapText(t, MAP_LIMITS.arc);
  return (
    <>
      <label>
        Arc start
        <input
          style={{ width: "100%" }}
          placeholder="e.g. Strangers"
          value={p.start}
          onChange={(e) => p.onChange(clean(e.target.value), p.end)}
        />
      </label>
      <label>
        Arc end
        <input
          style={{ width: "100%" }}
          placeholder="e.g. Allies"
          value={p.end}
          onChange={(e) => p.onChange(p.start, clean(e.target.value))}
        />
      </label>
    </>
  );
}
