// The map's sidebar: new relationships, member editing, one relationship, the selected
// characters, or the list of every relationship and the groups.
import { useState } from "react";
import { timedId, type CharRelationship, type CharRelTree } from "@/story/model/records";
import { BTN, PLAIN } from "@/story/matrix/matrixProps";
import { characterColor } from "@/templates/characterPalette";
import {
  charScenes,
  cleanMapText,
  MAP_LIMITS,
  mapSceneSpec,
  newRelationship,
  pairKey,
  relSort,
  relTypeLabel,
} from "./mapModel";
import { EMPTY_FORM, sceneLabel, type CharacterMapProps, type RelForm } from "./mapProps";
import { ArcFields, Direction, NewRelationshipFields, TypeButtons } from "./RelationshipForm";
import { ClusterSection } from "./ClusterSection";

type Props = CharacterMapProps & {
  rels: CharRelationship[];
  imp: Record<string, number>;
  shared: Map<string, number[]>;
  addMode: boolean;
  setAddMode: (b: boolean) => void;
  editRel: string | null;
  setEditRel: (id: string | null) => void;
  selRel: string | null;
  setSelRel: (id: string | null) => void;
  change: (t: CharRelTree, undoable: boolean) => void;
};

export function MapSidebar(p: Props) {
  const [form, setForm] = useState<RelForm>(EMPTY_FORM);
  const sel = p.selectedChars;
  const state = p.relState;
  const editing = p.rels.find((r) => r.id === p.editRel);
  const selected = p.rels.find((r) => r.id === p.selRel);
  const setRel = (id: string, patch: Partial<CharRelationship>) =>
    p.change(
      {
        ...state,
        relationships: p.rels.map((r) => (r.id === id ? dropEmpty({ ...r, ...patch }) : r)),
      },
      false,
    );
  const chip = (n: string, onClick?: () => void, suffix = "") => (
    <button
      key={n}
      type="button"
      onClick={onClick}
      style={{
        ...BTN,
        borderColor: characterColor(n, p.charColors),
        cursor: onClick ? "pointer" : "default",
      }}
    >
      {n}
      {suffix}
    </button>
  );
  const scenesList = (slots: number[], none: string) =>
    slots.length ? (
      slots.map((s) => (
        <button
          key={s}
          type="button"
          style={{ ...PLAIN, textAlign: "left" }}
          onClick={() => p.onGoToSlot(s)}
        >
          {sceneLabel(s, p.chapterTitles, p.slotTitles)}
        </button>
      ))
    ) : (
      <div style={{ opacity: 0.6 }}>{none}</div>
    );
  const sharedOf = (a: string, b: string) => p.shared.get(pairKey(a, b)) ?? [];
  const countText = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
  const relButton = (r: CharRelationship) => (
    <button
      key={r.id}
      type="button"
      data-rel-row={r.id}
      style={{ ...BTN, textAlign: "left" }}
      onClick={() => {
        p.setSelRel(r.id);
        p.onSelectedCharsChange([]);
      }}
    >
      <strong>{r.label}</strong> <span style={{ opacity: 0.7 }}>{relTypeLabel(r)}</span>
    </button>
  );
  const leaveModes = () => {
    p.setAddMode(false);
    p.setEditRel(null);
    p.onSelectedCharsChange([]);
  };
  const startAdd = () => {
    p.setSelRel(null);
    p.onSelectedCharsChange([]);
    setForm(EMPTY_FORM);
    p.setAddMode(true);
  };
  const scene = (name: string, chars: string[], linkType: string) =>
    p.onAddOrphanScene(mapSceneSpec(name, chars, linkType));

  let title = "Relationship Links";
  if (p.addMode) title = "New Relationship";
  else if (editing) title = "Edit Connections";
  else if (selected) title = "Connection";
  else if (sel.length >= 2) title = sel.join(", ");
  else if (sel.length === 1) title = sel[0];

  let body;
  if (p.addMode)
    body = (
      <>
        <div style={{ opacity: 0.75 }}>
          {sel.length
            ? `${sel.length} selected. Click more or tap a character again to remove.`
            : "Click characters on the canvas (up to 10)."}
        </div>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
          {sel.map((n) => chip(n, () => p.onSelectedCharsChange(sel.filter((x) => x !== n))))}
        </div>
        {sel.length >= 2 && (
          <>
            <NewRelationshipFields
              names={sel}
              form={form}
              onForm={setForm}
              onFlip={() => p.onSelectedCharsChange([...sel].reverse())}
            />
            <button
              type="button"
              style={{ ...BTN, background: "#0d736a" }}
              onClick={() => {
                const rel = newRelationship(sel, form, timedId());
                p.change({ ...state, relationships: [...p.rels, rel] }, true);
                p.setAddMode(false);
                setForm(EMPTY_FORM);
              }}
            >
              Add Connection ({sel.length} characters)
            </button>
          </>
        )}
      </>
    );
  else if (editing) {
    const others = p.allChars.filter((c) => !editing.chars.includes(c));
    const set = (patch: Partial<CharRelationship>) => setRel(editing.id, patch);
    body = (
      <>
        <div style={{ opacity: 0.75 }}>
          Click characters on the canvas to add or remove them. At least 2 required.
        </div>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
          {editing.chars.map((n) =>
            editing.chars.length > 2
              ? chip(n, () => set({ chars: editing.chars.filter((c) => c !== n) }), " ×")
              : chip(n),
          )}
        </div>
        <div>Add character</div>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
          {others.length ? (
            others.map((n) => chip(n, () => set({ chars: [...editing.chars, n] })))
          ) : (
            <span style={{ opacity: 0.6 }}>All characters already linked.</span>
          )}
        </div>
        <div>Relationship details</div>
        <ArcFields
          start={editing.arcStart ?? ""}
          end={editing.arcEnd ?? ""}
          onChange={(arcStart, arcEnd) => set({ arcStart, arcEnd })}
        />
        <Direction
          chars={editing.chars}
          directed={!!editing.directed}
          onDirected={(d) => set({ directed: d || undefined })}
          onFlip={() => set({ chars: [...editing.chars].reverse() })}
        />
        <button type="button" style={BTN} onClick={() => p.setEditRel(null)}>
          Done
        </button>
      </>
    );
  } else if (selected) {
    const set = (patch: Partial<CharRelationship>) => setRel(selected.id, patch);
    const pair =
      selected.chars.length === 2 ? sharedOf(selected.chars[0], selected.chars[1]) : null;
    body = (
      <>
        <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
          <span style={{ opacity: 0.7 }}>{relTypeLabel(selected)}</span>
          <input
            style={{ flex: 1 }}
            aria-label="Relationship label"
            value={selected.label}
            onChange={(e) => set({ label: cleanMapText(e.target.value, MAP_LIMITS.label) })}
          />
          <button
            type="button"
            style={PLAIN}
            title="Delete relationship"
            onClick={() => {
              p.change(
                { ...state, relationships: p.rels.filter((r) => r.id !== selected.id) },
                true,
              );
              p.setSelRel(null);
            }}
          >
            ×
          </button>
        </div>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
          {selected.chars.map((n) => chip(n))}
          <button type="button" style={BTN} onClick={() => p.setEditRel(selected.id)}>
            Edit
          </button>
        </div>
        {selected.arcStart && <div>Starts: {selected.arcStart}</div>}
        {selected.arcEnd && <div>Ends: {selected.arcEnd}</div>}
        <TypeButtons
          type={selected.type}
          custom={selected.customTypeLabel ?? ""}
          onType={(type) => set({ type })}
          onCustom={(c) => set({ customTypeLabel: c || undefined })}
        />
        <button
          type="button"
          style={BTN}
          onClick={() => scene(selected.label, selected.chars, selected.type)}
        >
          + Create Scene with these characters
        </button>
        {pair && (
          <>
            <div>{countText(pair.length, "shared scene")}</div>
            {scenesList(pair, "No shared scenes yet.")}
          </>
        )}
      </>
    );
  } else if (sel.length >= 2) {
    const matching = p.rels.filter((r) =>
      sel.length === 2
        ? sel.every((c) => r.chars.includes(c))
        : r.chars.length === sel.length && sel.every((c) => r.chars.includes(c)),
    );
    body = (
      <>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>{sel.map((n) => chip(n))}</div>
        {matching.map(relButton)}
        <button type="button" style={BTN} onClick={startAdd}>
          + Add another relationship between them
        </button>
        <button type="button" style={BTN} onClick={() => scene(sel.join(" & "), sel, "other")}>
          + Create Scene with these characters
        </button>
        {sel.length === 2 && scenesList(sharedOf(sel[0], sel[1]), "No shared scenes yet.")}
      </>
    );
  } else if (sel.length === 1) {
    const name = sel[0];
    const mine = p.rels.filter((r) => r.chars.includes(name));
    const slots = charScenes(p.sceneChars, name);
    body = (
      <>
        <label>
          Character title
          <input
            style={{ width: "100%" }}
            placeholder="e.g. The Antagonist, King of Westmarch"
            value={state.charTitles?.[name] ?? ""}
            onChange={(e) =>
              p.change(
                {
                  ...state,
                  charTitles: {
                    ...(state.charTitles ?? {}),
                    [name]: cleanMapText(e.target.value, MAP_LIMITS.title),
                  },
                },
                false,
              )
            }
          />
        </label>
        <div>Connections</div>
        {mine.map((r) => (
          <button
            key={r.id}
            type="button"
            style={{ ...BTN, textAlign: "left" }}
            onClick={() => {
              p.setSelRel(r.id);
              p.onSelectedCharsChange([]);
            }}
          >
            {r.chars.filter((c) => c !== name).join(", ")}{" "}
            <span style={{ opacity: 0.7 }}>{relTypeLabel(r)}</span>
          </button>
        ))}
        <div>{countText(slots.length, "scene")}</div>
        {scenesList(slots, "No scenes assigned yet.")}
      </>
    );
  } else {
    const sorted = relSort(p.rels, p.relSort, p.imp, p.shared);
    body = (
      <>
        {!p.allChars.length ? (
          <div style={{ opacity: 0.7 }}>Add characters in the Character Engine first.</div>
        ) : (
          !p.rels.length && (
            <div style={{ opacity: 0.7 }}>
              Click <b>+ Link</b> then select characters on the canvas to create a relationship.
            </div>
          )
        )}
        {sorted.map((r) => {
          const n = r.chars.length === 2 ? sharedOf(r.chars[0], r.chars[1]).length : 0;
          return (
            <button
              key={r.id}
              type="button"
              data-rel-row={r.id}
              style={{ ...BTN, textAlign: "left" }}
              onClick={() => p.setSelRel(r.id)}
            >
              <strong>{r.label}</strong> <span style={{ opacity: 0.7 }}>{relTypeLabel(r)}</span>
              <div style={{ fontSize: 11 }}>
                {r.chars.slice(0, 5).join(" · ")}
                {r.chars.length > 5 && ` +${r.chars.length - 5}`}
                {n > 0 && ` — ${countText(n, "scene")}`}
              </div>
            </button>
          );
        })}
        <ClusterSection allChars={p.allChars} state={state} onChange={(t) => p.change(t, false)} />
      </>
    );
  }

  return (
    <aside
      aria-label="Map sidebar"
      style={{
        width: 300,
        flexShrink: 0,
        overflowY: "auto",
        padding: 10,
        borderRight: "1px solid #1e293b",
        display: "grid",
        gap: 8,
        alignContent: "start",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6 }}>
        <strong style={{ flex: 1 }}>{title}</strong>
        {p.addMode || editing ? (
          <button type="button" style={BTN} onClick={leaveModes}>
            Cancel
          </button>
        ) : (
          <button type="button" data-map-link style={BTN} onClick={startAdd}>
            Link
          </button>
        )}
      </div>
      {body}
    </aside>
  );
}

/** Emptied optional fields leave the record. */
function dropEmpty(r: CharRelationship): CharRelationship {
  const out = { ...r };
  for (const k of ["arcStart", "arcEnd", "customTypeLabel", "directed"] as const)
    if (out[k] === undefined || out[k] === "" || out[k] === false) delete out[k];
  return out;
}
