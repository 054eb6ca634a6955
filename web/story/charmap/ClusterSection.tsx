// "Groups": the clusters of the map and the form that makes or edits one.
import { useState } from "react";
import type { CharCluster, CharRelTree } from "@/story/model/records";
import { BTN, PLAIN } from "@/story/matrix/matrixProps";
import { CLUSTER_COLORS, cleanMapText, MAP_LIMITS } from "./mapModel";

interface Form {
  id: string | null;
  name: string;
  color: string;
  chars: string[];
}

export function ClusterSection(p: {
  allChars: string[];
  state: CharRelTree;
  onChange: (t: CharRelTree) => void;
}) {
  const [form, setForm] = useState<Form | null>(null);
  const clusters = p.state.clusters ?? [];
  const save = () => {
    if (!form) return;
    const name = cleanMapText(form.name, MAP_LIMITS.cluster).trim();
    const next: CharCluster[] = form.id
      ? clusters.map((c) =>
          c.id === form.id ? { ...c, name, color: form.color, chars: form.chars } : c,
        )
      : [...clusters, { id: `cl-${Date.now()}`, name, chars: form.chars, color: form.color }];
    p.onChange({ ...p.state, clusters: next });
    setForm(null);
  };
  const ok = !!form && form.name.trim() !== "" && form.chars.length >= 2;
  return (
    <div style={{ display: "grid", gap: 6 }}>
      <div style={{ display: "flex", alignItems: "center" }}>
        <strong style={{ flex: 1 }}>Groups</strong>
        {!form && (
          <button
            type="button"
            style={BTN}
            onClick={() => setForm({ id: null, name: "", color: CLUSTER_COLORS[0], chars: [] })}
          >
            Group
          </button>
        )}
      </div>
      {form && (
        <div style={{ display: "grid", gap: 6 }}>
          <input
            placeholder="Group name"
            value={form.name}
            maxLength={MAP_LIMITS.cluster}
            onChange={(e) => setForm({ ...form, name: e.target.value })}
          />
          <div style={{ display: "flex", gap: 4 }}>
            {CLUSTER_COLORS.map((c) => (
              <button
                key={c}
                type="button"
                aria-label={c}
                aria-pressed={form.color === c}
                onClick={() => setForm({ ...form, color: c })}
                style={{
                  ...PLAIN,
                  width: 18,
                  height: 18,
                  borderRadius: 9,
                  background: c,
                  outline: form.color === c ? "2px solid #fff" : "none",
                }}
              />
            ))}
          </div>
          {p.allChars.map((n) => (
            <label key={n} style={{ display: "flex", gap: 6 }}>
              <input
                type="checkbox"
                checked={form.chars.includes(n)}
                onChange={() =>
                  setForm({
                    ...form,
                    chars: form.chars.includes(n)
                      ? form.chars.filter((x) => x !== n)
                      : [...form.chars, n],
                  })
                }
              />
              {n}
            </label>
          ))}
          <div style={{ display: "flex", gap: 6 }}>
            <button type="button" style={BTN} disabled={!ok} onClick={save}>
              {form.id ? "Save Changes" : "Create Group"}
            </button>
            <button type="button" style={BTN} onClick={() => setForm(null)}>
              Cancel
            </button>
          </div>
        </div>
      )}
      {!clusters.length && !form && (
        <div style={{ fontSize: 12, opacity: 0.7 }}>
          Click <b>+ Group</b> to zone characters together on the canvas.
        </div>
      )}
      {clusters.map((c) => (
        <div key={c.id} style={{ display: "flex", gap: 6, alignItems: "center" }}>
          <span style={{ width: 10, height: 10, borderRadius: 5, background: c.color }} />
          <span style={{ flex: 1 }}>
            {c.name} <span style={{ opacity: 0.6 }}>{c.chars.length}</span>
          </span>
          <button
            type="button"
            style={PLAIN}
            onClick={() => setForm({ id: c.id, name: c.name, color: c.color, chars: [...c.chars] })}
          >
            ✎
          </button>
          <button
            type="button"
            style={PLAIN}
            onClick={() =>
              p.onChange({ ...p.state, clusters: clusters.filter((x) => x.id !== c.id) })
            }
          >
            ×
          </button>
        </div>
      ))}
    </div>
  );
}
