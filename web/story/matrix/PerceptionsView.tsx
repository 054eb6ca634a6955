// Perceptions: how the other members of a group react to one of the focal character's motivations.
import { useEffect, useState } from "react";
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import type { CmmGroup, CmmState, MotivationEntry } from "@/story/model/records";
import {
  deleteReaction,
  entriesOf,
  findFocusItem,
  motivationLabel,
  reactionSceneSpec,
  saveReaction,
} from "./matrixModel";
import { BTN, PLAIN, charColor } from "./matrixProps";

export function PerceptionsView(p: {
  group: CmmGroup;
  focalChar: string | null;
  charProfiles: Record<string, MotivationEntry[]>;
  charColors: Record<string, string>;
  cmmState: CmmState;
  onCmmChange: (s: CmmState) => void;
  onAddOrphanScene: (spec: OrphanSceneSpec) => void;
  slotCharMotivations: Record<string, MotivationEntry[]>[];
  slotTitles: (string | null)[];
  onGoToSlot: (slot: number) => void;
}) {
  const [type, setType] = useState("what");
  const [entryId, setEntryId] = useState<string | null>(null);
  const focal = p.focalChar;
  useEffect(() => setEntryId(null), [type, focal]);
  if (!focal)
    return (
      <div style={{ padding: 30 }}>Complete steps 1–3 above to start exploring reactions.</div>
    );
  const entries = entriesOf(p.charProfiles, focal).filter((e) => e.type === type);
  const entry = entries.find((e) => e.id === entryId) ?? entries[0];
  const others = p.group.chars.filter((c) => c !== focal);
  const label = motivationLabel(type);
  const target = entry && {
    groupId: p.group.id,
    focalChar: focal,
    focalType: type,
    focalEntryId: entry.id,
  };
  const item = target && findFocusItem(p.cmmState, target);
  const scenesOf = (e: MotivationEntry) =>
    p.slotCharMotivations.flatMap((m, slot) =>
      (m?.[focal] ?? []).some((x) => x.text === e.text) ? [slot] : [],
    );
  const badge = (n: number, done: boolean) => (
    <span style={{ marginRight: 6, opacity: 0.8 }}>{done ? "✓" : n}</span>
  );
  return (
    <div
      style={{
        flex: 1,
        overflow: "auto",
        padding: 14,
        display: "grid",
        gap: 14,
        alignContent: "start",
      }}
    >
      <section>
        <h4 style={{ margin: "0 0 6px" }}>{badge(1, true)}Motivation Type</h4>
        <div style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
          {BW_MOTIV_CATS.map((c) => (
            <button
              key={c.type}
              type="button"
              aria-pressed={c.type === type}
              onClick={() => setType(c.type)}
              style={{ ...BTN, borderColor: c.type === type ? c.color : undefined }}
            >
              {c.label}
            </button>
          ))}
        </div>
      </section>
      <section>
        <h4 style={{ margin: "0 0 6px" }}>{badge(2, !!entry)}Specific Motivation</h4>
        {!entries.length && (
          <div style={{ opacity: 0.75 }}>
            {focal} has no {label.toLowerCase()} entries yet — add them in the Matrix view.
          </div>
        )}
        {entries.map((e) => (
          <div key={e.id} style={{ marginBottom: 4 }}>
            <button
              type="button"
              aria-pressed={e === entry}
              onClick={() => setEntryId(e.id)}
              style={{ ...BTN, borderColor: e === entry ? "#fff" : undefined }}
            >
              {e.text}
            </button>
            {scenesOf(e).map((slot) => {
              const name = p.slotTitles[slot] || `Scene ${slot + 1}`;
              return (
                <button
                  key={slot}
                  type="button"
                  title={`Go to ${name}`}
                  style={{ ...PLAIN, marginLeft: 6, fontSize: 11, textDecoration: "underline" }}
                  onClick={() => p.onGoToSlot(slot)}
                >
                  {name}
                </button>
              );
            })}
          </div>
        ))}
      </section>
      {!entry ? (
        <div style={{ opacity: 0.75 }}>Complete steps 1–3 above to start exploring reactions.</div>
      ) : !others.length ? (
        <div style={{ opacity: 0.75 }}>Add more characters to this group to use Focus Mode.</div>
      ) : (
        <section style={{ display: "grid", gap: 10 }}>
          <div>
            <strong style={{ color: charColor(focal, p.charColors) }}>{focal}</strong> · {label} ·
            How do others relate? <em>“{entry.text}”</em>
          </div>
          {others.map((m) => (
            <MemberReactions
              key={m}
              member={m}
              color={charColor(m, p.charColors)}
              responses={(item?.responses ?? []).filter((r) => r.char === m)}
              onSave={(text) => p.onCmmChange(saveReaction(p.cmmState, target!, m, text))}
              onDelete={(id) => item && p.onCmmChange(deleteReaction(p.cmmState, item.id, id))}
              onScene={(text) =>
                p.onAddOrphanScene(reactionSceneSpec(m, focal, type, entry.text, text))
              }
            />
          ))}
        </section>
      )}
    </div>
  );
}

function MemberReactions(p: {
  member: string;
  color: string;
  responses: { id: string; text: string }[];
  onSave: (text: string) => void;
  onDelete: (id: string) => void;
  onScene: (text: string) => void;
}) {
  const [text, setText] = useState("");
  const [added, setAdded] = useState<string | null>(null);
  useEffect(() => {
    if (!added) return;
    const t = window.setTimeout(() => setAdded(null), 1800);
    return () => window.clearTimeout(t);
  }, [added]);
  const save = () => {
    if (!text.trim()) return;
    p.onSave(text);
    setText("");
  };
  const n = p.responses.length;
  return (
    <div data-member={p.member} style={{ borderLeft: `3px solid ${p.color}`, paddingLeft: 8 }}>
      <div>
        <strong>{p.member}</strong> reacts to this…{" "}
        {n > 0 && (
          <span style={{ opacity: 0.7 }}>
            {n} reaction{n === 1 ? "" : "s"}
          </span>
        )}
      </div>
      {p.responses.map((r) => (
        <div key={r.id} style={{ display: "flex", gap: 6, alignItems: "center", margin: "4px 0" }}>
          <span style={{ flex: 1 }}>{r.text}</span>
          <button type="button" style={PLAIN} onClick={() => p.onDelete(r.id)}>
            ×
          </button>
          <button
            type="button"
            style={BTN}
            onClick={() => {
              p.onScene(r.text);
              setAdded(r.id);
            }}
          >
            {added === r.id ? "Added" : "Add to Orphan Scenes"}
          </button>
        </div>
      ))}
      <textarea
        rows={2}
        style={{ width: "100%" }}
        value={text}
        placeholder={
          n
            ? `Add another reaction for ${p.member}…`
            : `How does ${p.member} relate to this? What do they feel, do, or want because of it?`
        }
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
            e.preventDefault();
            save();
          }
        }}
      />
      {text.trim() && (
        <button type="button" style={BTN} onClick={save}>
          + Save reaction
        </button>
      )}
    </div>
  );
}
