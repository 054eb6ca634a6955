"use client";
// The beat writer's scene context: the scene's goals, its story questions and plants, and its
// characters' motivations, facts and backstory. Every change goes through the callbacks given.
import { useState, type ReactNode } from "react";
import type { FactEntry, MotivationEntry } from "@/story/model/records";
import { CP_BS_CATS, CP_FACT_CATS, PP_TYPE_META, SQ_TYPE_META } from "@/writer/format/vocabulary";
import { charChipColor } from "./noteColors";
import { contextEntries, sceneFact, withoutScene, type EntryKind } from "./sceneContext";
import { ScenePurposeFields, type Purpose, type PurposeField } from "./ScenePurposeFields";

type Row = { type: string; label: string; color: string };
export interface MarkerItem {
  id: string;
  type: string;
  label: string;
}

export interface SceneContextPanelProps {
  panelWidth: number;
  hideHeader?: boolean;
  compact?: boolean;
  slotIdx: number;
  purpose: Purpose | null;
  onPurposeChange: (field: PurposeField, text: string) => void;
  purposeColors?: Record<PurposeField, string>;
  sceneChars: readonly string[];
  selectedChar: string | null;
  setSelectedChar: (c: string | null) => void;
  motivations: Record<string, MotivationEntry[]> | null;
  motivationTypes: readonly Row[];
  onAddMotivation: (char: string, type: string, text: string) => void;
  onRemoveMotivation: (char: string, id: string) => void;
  charColors?: Record<string, string>;
  isDark?: boolean;
  onClose?: () => void;
  charFacts: Record<string, FactEntry[]>;
  onCharFactsChange: (char: string, list: FactEntry[]) => void;
  charBackstory: Record<string, FactEntry[]>;
  onCharBackstoryChange: (char: string, list: FactEntry[]) => void;
  markerSqs?: readonly MarkerItem[];
  markerPlants?: readonly MarkerItem[];
  onOpenSq?: (id: string) => void;
  onOpenPlant?: (id: string) => void;
  onCreateSq?: (type: string, label: string) => void;
  onCreatePlant?: (type: string, name: string) => void;
}

const DEFAULT_PURPOSE_COLORS = { goal: "#4c5468", conflict: "#ef4444", outcome: "#10b981" };
const small = { fontSize: 11, padding: "1px 8px", cursor: "pointer" } as const;

function Section(p: { title: string; count?: number; children: ReactNode }) {
  const [open, setOpen] = useState(true);
  return (
    <section style={{ display: "grid", gap: 6 }}>
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        style={{
          border: "none",
          background: "transparent",
          color: "inherit",
          textAlign: "left",
          fontWeight: 700,
          fontSize: 12,
          padding: 0,
          cursor: "pointer",
        }}
      >
        {open ? "▼" : "▶"} {p.title}
        {p.count != null ? ` (${p.count})` : ""}
      </button>
      {open && p.children}
    </section>
  );
}

/** "+ Add …" opening a type choice and a field; Enter or "+ Add" adds. */
function AddForm(p: {
  label: string;
  types: readonly Row[];
  placeholder: (t: Row) => string;
  onAdd: (type: string, text: string) => void;
  disabled?: boolean;
}) {
  const [type, setType] = useState<Row | null>(null);
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const add = () => {
    if (!type || !text.trim() || p.disabled) return;
    p.onAdd(type.type, text.trim());
    setText("");
    setOpen(false);
    setType(null);
  };
  if (!open)
    return (
      <button
        type="button"
        style={{ ...small, justifySelf: "start" }}
        onClick={() => setOpen(true)}
      >
        {p.label}
      </button>
    );
  return (
    <div style={{ display: "grid", gap: 4 }}>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 3 }}>
        {p.types.map((t) => (
          <button
            key={t.type}
            type="button"
            aria-pressed={type?.type === t.type}
            onClick={() => setType(t)}
            style={{
              ...small,
              borderRadius: 999,
              border: `1px solid ${t.color}`,
              background: type?.type === t.type ? `${t.color}33` : "transparent",
              color: "inherit",
            }}
          >
            {t.label}
          </button>
        ))}
      </div>
      {type && (
        <input
          autoFocus
          aria-label={p.placeholder(type)}
          placeholder={p.placeholder(type)}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            }
          }}
          style={{ fontSize: 12, padding: "2px 6px" }}
        />
      )}
      <div style={{ display: "flex", gap: 4 }}>
        <button
          type="button"
          style={small}
          disabled={!type || !text.trim() || p.disabled}
          onClick={add}
        >
          + Add
        </button>
        <button type="button" style={small} onClick={() => setOpen(false)}>
          Cancel
        </button>
      </div>
    </div>
  );
}

function MarkerList(p: {
  items: readonly MarkerItem[];
  meta: readonly Row[];
  empty: string;
  openTitle: string;
  onOpen?: (id: string) => void;
}) {
  if (p.items.length === 0) return <div style={{ fontSize: 11, opacity: 0.6 }}>{p.empty}</div>;
  return (
    <div style={{ display: "grid", gap: 3 }}>
      {p.items.map((it) => {
        const m = p.meta.find((x) => x.type === it.type);
        return (
          <div key={it.id} style={{ display: "flex", gap: 6, alignItems: "center", fontSize: 12 }}>
            <span
              style={{
                fontSize: 10,
                borderRadius: 4,
                padding: "0 5px",
                background: `${m?.color ?? "#64748b"}33`,
              }}
            >
              {m?.label ?? it.type}
            </span>
            <span style={{ flex: 1 }}>{it.label}</span>
            {p.onOpen && (
              <button
                type="button"
                title={p.openTitle}
                aria-label={p.openTitle}
                style={small}
                onClick={() => p.onOpen!(it.id)}
              >
                ↗
              </button>
            )}
          </div>
        );
      })}
    </div>
  );
}

const KIND_WORD: Record<EntryKind, string> = {
  motivation: "a motivation",
  fact: "a fact",
  backstory: "backstory",
};

export function SceneContextPanel(p: SceneContextPanelProps) {
  const [kind, setKind] = useState<EntryKind>("motivation");
  const colors = p.purposeColors ?? DEFAULT_PURPOSE_COLORS;
  const entries = contextEntries(p.slotIdx, p.motivations, p.charFacts, p.charBackstory);
  const cats =
    kind === "motivation" ? p.motivationTypes : kind === "fact" ? CP_FACT_CATS : CP_BS_CATS;
  const char = p.selectedChar && p.sceneChars.includes(p.selectedChar) ? p.selectedChar : null;
  const columns = p.compact && p.panelWidth >= 470 ? 3 : 1;

  const addEntry = (type: string, text: string) => {
    if (!char) return;
    if (kind === "motivation") return p.onAddMotivation(char, type, text);
    const map = kind === "fact" ? p.charFacts : p.charBackstory;
    const set = kind === "fact" ? p.onCharFactsChange : p.onCharBackstoryChange;
    set(char, [...(map[char] ?? []), sceneFact(type, text, p.slotIdx)]);
  };
  const remove = (k: EntryKind, c: string, id: string) => {
    if (k === "motivation") return p.onRemoveMotivation(c, id);
    const map = k === "fact" ? p.charFacts : p.charBackstory;
    const set = k === "fact" ? p.onCharFactsChange : p.onCharBackstoryChange;
    set(
      c,
      (map[c] ?? []).map((e) => (e.id === id ? withoutScene(e, p.slotIdx) : e)),
    );
  };
  const catOf = (k: EntryKind, id: string) =>
    (k === "motivation" ? p.motivationTypes : k === "fact" ? CP_FACT_CATS : CP_BS_CATS).find(
      (c) => c.type === id,
    );

  return (
    <aside
      data-scene-context=""
      aria-label="Scene Context"
      style={{
        width: p.panelWidth,
        flex: "none",
        boxSizing: "border-box",
        borderLeft: "1px solid rgba(127,127,127,.25)",
        padding: 10,
        overflowY: "auto",
        display: "grid",
        alignContent: "start",
        gap: 12,
        fontSize: 12,
      }}
    >
      {!p.hideHeader && (
        <div style={{ display: "flex", alignItems: "center" }}>
          <strong style={{ flex: 1 }}>Scene Context</strong>
          {p.onClose && (
            <button
              type="button"
              aria-label="Close"
              title="Close"
              onClick={p.onClose}
              style={small}
            >
              ✕
            </button>
          )}
        </div>
      )}
      <Section title="Scene Goals">
        <ScenePurposeFields
          key={p.slotIdx}
          purpose={p.purpose}
          onChange={p.onPurposeChange}
          colors={colors}
          columns={columns}
        />
      </Section>
      <Section title="Story Questions" count={p.markerSqs?.length ?? 0}>
        {p.onCreateSq && (
          <AddForm
            label="+ Add a story question"
            types={SQ_TYPE_META}
            placeholder={(t) => `${t.label} question…`}
            onAdd={p.onCreateSq}
          />
        )}
        <MarkerList
          items={p.markerSqs ?? []}
          meta={SQ_TYPE_META}
          empty="No story questions yet."
          openTitle="View Story Question"
          onOpen={p.onOpenSq}
        />
      </Section>
      <Section title="Plants & Payoffs" count={p.markerPlants?.length ?? 0}>
        {p.onCreatePlant && (
          <AddForm
            label="+ Add a plant or pay-off"
            types={PP_TYPE_META}
            placeholder={(t) => `${t.label} name…`}
            onAdd={p.onCreatePlant}
          />
        )}
        <MarkerList
          items={p.markerPlants ?? []}
          meta={PP_TYPE_META}
          empty="No plants yet."
          openTitle="View Plant"
          onOpen={p.onOpenPlant}
        />
      </Section>
      <Section title="Motivations, Facts & Backstory">
        {p.sceneChars.length === 0 ? (
          <div style={{ opacity: 0.6 }}>Add characters to this scene to get started.</div>
        ) : (
          <>
            <select
              aria-label="Character"
              value={char ?? ""}
              onChange={(e) => p.setSelectedChar(e.target.value || null)}
            >
              <option value="">Character...</option>
              {p.sceneChars.map((c) => (
                <option key={c} value={c}>
                  {c}
                </option>
              ))}
            </select>
            <div role="tablist" style={{ display: "flex", gap: 4 }}>
              {(["motivation", "fact", "backstory"] as const).map((k) => (
                <button
                  key={k}
                  type="button"
                  role="tab"
                  aria-selected={kind === k}
                  style={{ ...small, fontWeight: kind === k ? 700 : 400 }}
                  onClick={() => setKind(k)}
                >
                  {k === "motivation" ? "Motivations" : k === "fact" ? "Facts" : "Backstory"}
                </button>
              ))}
            </div>
            <AddForm
              key={kind}
              label={`+ Add ${KIND_WORD[kind]}`}
              types={cats}
              placeholder={(t) => (char ? `${t.label} for ${char}…` : "Select a character…")}
              onAdd={addEntry}
              disabled={!char}
            />
          </>
        )}
        {entries.length === 0 ? (
          <div style={{ opacity: 0.6 }}>No entries for this scene yet. Add one above.</div>
        ) : (
          <div style={{ display: "grid", gap: 4 }}>
            {entries.map(({ kind: k, char: c, entry: e }) => {
              const cat = catOf(k, "type" in e ? e.type : e.category);
              return (
                <div
                  key={`${k}:${c}:${e.id}`}
                  data-context-entry={e.id}
                  style={{ display: "flex", gap: 6, alignItems: "baseline" }}
                >
                  <span
                    aria-hidden
                    style={{
                      width: 8,
                      height: 8,
                      borderRadius: "50%",
                      background: charChipColor(c, p.charColors),
                      flex: "none",
                    }}
                  />
                  <div style={{ flex: 1 }}>
                    <strong>{c}</strong>{" "}
                    <span
                      style={{
                        fontSize: 10,
                        borderRadius: 4,
                        padding: "0 4px",
                        background: `${cat?.color ?? "#64748b"}33`,
                      }}
                    >
                      {cat?.label ?? ("type" in e ? e.type : e.category)}
                    </span>
                    {k !== "motivation" && (
                      <span style={{ fontSize: 10, opacity: 0.6 }}>
                        {" "}
                        {k === "fact" ? "Fact" : "Backstory"}
                      </span>
                    )}
                    <div>{e.text}</div>
                    {e.ageAtEvent != null ? (
                      <div style={{ fontSize: 10, opacity: 0.6 }}>Age {e.ageAtEvent}</div>
                    ) : e.date ? (
                      <div style={{ fontSize: 10, opacity: 0.6 }}>{e.date}</div>
                    ) : null}
                  </div>
                  <button
                    type="button"
                    title="Remove from scene"
                    aria-label="Remove from scene"
                    style={small}
                    onClick={() => remove(k, c, e.id)}
                  >
                    ✕
                  </button>
                </div>
              );
            })}
          </div>
        )}
      </Section>
    </aside>
  );
}
