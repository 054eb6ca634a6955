"use client";
// The editor of one expanded thread: title, type, characters, boards, status, steps and notes.
import type { ArcElement, ArcKind, KnowledgeItem } from "@/story/model/records";
import { arcEnds } from "@/story/model/arcElements";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import { KINDS, orphanSpecFor, typeRow } from "./model/kinds";
import type { SceneSource } from "./model/scenePicker";
import {
  addMid,
  applyBuiltStep,
  boardOn,
  endStackOf,
  midChips,
  midExcludes,
  removeMid,
  setEnd,
  setStart,
  toggleBoard,
  type StepRole,
  type UidAtPos,
  type UidToPos,
} from "./model/threadEdits";
import { ScenePicker } from "./ScenePicker";
import { Chip, Field, inputStyle, Pill, pillRow, SceneButton, selectStyle } from "./threadFields";

export interface BoardContext extends SceneSource {
  uidAtPos: UidAtPos;
  cardUidToPos: UidToPos;
  allChars: readonly string[];
  planners: readonly { id: string; name: string }[];
}

export interface ThreadEditorProps<T extends ArcElement> {
  kind: ArcKind;
  el: T;
  ctx: BoardContext;
  /** Every element of the kind (the correction's misdirection list). */
  all: readonly T[];
  draft?: string;
  onDraft?: (text: string) => void;
  onCommitDraft?: () => void;
  put: (next: T) => void;
  onRemove: () => void;
  onViewPath?: () => void;
  onConfirm: () => void;
  onAddOrphanScene?: (spec: OrphanSceneSpec) => number | null | undefined;
}

const KN_LIGHT = "#e8c08e";
const LIGHT: Record<ArcKind, string> = { sq: "#dbeafe", pp: "#5eead4", kn: KN_LIGHT };

export function ThreadEditor<T extends ArcElement>(p: ThreadEditorProps<T>) {
  const k = KINDS[p.kind];
  const el = p.el;
  const loose = el as unknown as Record<string, unknown>;
  const e = arcEnds(p.kind, el);
  const patch = (fields: Record<string, unknown>) => p.put({ ...el, ...fields } as T);
  const type = typeRow(p.kind, el.type);
  const chars = el.charNames ?? [];
  const ctx = p.ctx;
  const hasCard = !ctx.nonNullMask || ctx.nonNullMask.some(Boolean);
  const light = LIGHT[p.kind];

  const build = (role: StepRole) => {
    if (!p.onAddOrphanScene) return undefined;
    return () => {
      const slot = p.onAddOrphanScene!({ ...orphanSpecFor(p.kind, el, role) });
      if (slot == null) return;
      // This render's board predates the new scene: the page fills in its card from the slot.
      p.put(applyBuiltStep(p.kind, el, role, slot, null));
    };
  };
  const steps = (role: StepRole) => {
    const r = k.roles[role];
    const onScene = build(role);
    if (role === "mid") {
      const chips = midChips(p.kind, el, ctx.cardUidToPos);
      return (
        <Field label={r.label} hint={r.hint} showHint={!chips.length}>
          {chips.length > 0 && (
            <div style={pillRow}>
              {chips.map((c) => (
                <Chip
                  key={`${c.key}-${c.index}`}
                  color={
                    p.kind === "pp"
                      ? (type?.color ?? k.accent)
                      : p.kind === "kn"
                        ? k.accent
                        : "#f59e0b"
                  }
                  label={
                    c.stack == null
                      ? ctx.slotTitles[c.slot] || `Scene ${c.slot + 1}`
                      : ctx.stackTitles?.[c.slot]?.[c.stack] || `Stack ${c.stack + 2}`
                  }
                  close={p.kind === "kn" ? "×" : "✕"}
                  onRemove={() => p.put(removeMid(p.kind, el, c.index))}
                />
              ))}
            </div>
          )}
          <div style={{ display: "flex", gap: 4 }}>
            <ScenePicker
              {...ctx}
              label={r.label}
              value={null}
              placeholder="+ add scene…"
              excludeKeys={midExcludes(p.kind, el, ctx.cardUidToPos)}
              onChange={(slot, stack) =>
                slot != null &&
                p.put(addMid(p.kind, el, slot, stack, ctx.uidAtPos, ctx.cardUidToPos))
              }
            />
            {onScene && <SceneButton role={r.orphan} onClick={onScene} />}
          </div>
        </Field>
      );
    }
    const start = role === "start";
    return (
      <Field label={r.label} hint={r.hint} showHint={(start ? e.start : e.end) == null}>
        <div style={{ display: "flex", gap: 4 }}>
          <ScenePicker
            {...ctx}
            label={r.label}
            placeholder={p.kind === "kn" ? "— not placed —" : "—"}
            value={start ? e.start : e.end}
            stackValue={start ? e.startStack : endStackOf(p.kind, el, ctx.cardUidToPos)}
            onChange={(slot, stack) =>
              p.put((start ? setStart : setEnd)(p.kind, el, slot, stack, ctx.uidAtPos))
            }
          />
          {onScene && <SceneButton role={r.orphan} onClick={onScene} />}
        </div>
      </Field>
    );
  };

  const misdirections =
    p.kind === "kn"
      ? (p.all as readonly KnowledgeItem[]).filter((x) => x.type === "misdirection")
      : [];
  const title = p.kind === "kn" && p.draft != null ? p.draft : String(loose[k.titleField] ?? "");
  return (
    <div
      data-thread-editor={el.id}
      style={{ display: "flex", flexDirection: "column", gap: 10, padding: "8px 10px 10px" }}
    >
      {p.kind === "sq" ? (
        <textarea
          autoFocus
          rows={3}
          placeholder={k.titlePlaceholder}
          value={title}
          onChange={(ev) => patch({ text: ev.target.value })}
          style={inputStyle}
        />
      ) : (
        <input
          autoFocus
          placeholder={k.titlePlaceholder}
          value={title}
          onChange={(ev) =>
            p.kind === "kn" ? p.onDraft?.(ev.target.value) : patch({ name: ev.target.value })
          }
          onBlur={p.kind === "kn" ? p.onCommitDraft : undefined}
          style={inputStyle}
        />
      )}
      <Field label="Type" hint={k.hints.type} showHint={el.type === k.defaultType}>
        <select
          aria-label="Type"
          value={el.type}
          onChange={(ev) => patch({ type: ev.target.value })}
          style={{ ...selectStyle, color: type?.color ?? inputStyle.color }}
        >
          {k.types.map((t) => (
            <option key={t.type} value={t.type}>
              {t.label}
            </option>
          ))}
        </select>
      </Field>
      {p.kind === "kn" && el.type === "correction" && misdirections.length > 0 && (
        <Field
          label="Corrects Misdirection"
          hint="Point this correction at the misdirection it puts right."
          showHint={!(el as KnowledgeItem).corrects}
        >
          <select
            aria-label="Corrects Misdirection"
            value={(el as KnowledgeItem).corrects ?? ""}
            onChange={(ev) => patch({ corrects: ev.target.value || null })}
            style={selectStyle}
          >
            <option value="">— not linked —</option>
            {misdirections
              .filter((m) => m.id !== el.id)
              .map((m) => (
                <option key={m.id} value={m.id}>
                  {m.name || "Untitled misdirection"}
                </option>
              ))}
          </select>
        </Field>
      )}
      {ctx.allChars.length > 0 && (
        <Field
          label="Characters"
          hint={k.hints.chars}
          showHint={!chars.length}
          labelColor={p.kind !== "kn" && el.type === "character" ? k.accent : undefined}
          action={
            chars.length > 0 && (
              <button type="button" onClick={() => patch({ charNames: [] })} style={LINK}>
                clear
              </button>
            )
          }
        >
          <div style={pillRow}>
            {ctx.allChars.map((c) => (
              <Pill
                key={c}
                on={chars.includes(c)}
                accent={k.accent}
                light={light}
                onClick={() =>
                  patch({
                    charNames: chars.includes(c) ? chars.filter((x) => x !== c) : [...chars, c],
                  })
                }
              >
                {c}
              </Pill>
            ))}
          </div>
        </Field>
      )}
      {ctx.planners.length > 1 && (
        <Field label="Boards" hint={k.hints.boards} showHint={!el.plannerIds?.length}>
          <div style={pillRow}>
            {ctx.planners.map((b) => (
              <Pill
                key={b.id}
                on={boardOn(el.plannerIds, b.id)}
                accent={k.accent}
                light={light}
                onClick={() =>
                  patch({
                    plannerIds: toggleBoard(
                      el.plannerIds,
                      b.id,
                      ctx.planners.map((x) => x.id),
                    ),
                  })
                }
              >
                {b.name}
              </Pill>
            ))}
          </div>
        </Field>
      )}
      <Field label="Status" hint={k.hints.status} showHint={el.status === "open"}>
        <div style={pillRow}>
          {k.statuses.map((s) => (
            <Pill
              key={s.value}
              on={el.status === s.value}
              accent={k.accent}
              light={light}
              onClick={() => patch({ status: s.value })}
            >
              {s.button}
            </Pill>
          ))}
        </div>
      </Field>
      {(p.kind !== "kn" || hasCard) && (
        <>
          {steps("start")}
          {steps("mid")}
          {steps("end")}
        </>
      )}
      <textarea
        rows={3}
        placeholder={k.notesPlaceholder}
        value={el.notes ?? ""}
        onChange={(ev) => patch({ notes: ev.target.value })}
        style={inputStyle}
      />
      <div style={{ display: "flex", gap: 6 }}>
        <button type="button" onClick={p.onRemove} style={{ ...BTN, color: "#f87171" }}>
          Remove
        </button>
        <button type="button" onClick={p.onViewPath} style={BTN}>
          View path
        </button>
        <button
          type="button"
          onClick={p.onConfirm}
          style={{
            ...BTN,
            marginLeft: "auto",
            background: p.kind === "kn" ? `${k.accent}cc` : k.accent,
          }}
        >
          Confirm
        </button>
      </div>
    </div>
  );
}

const LINK = {
  background: "none",
  border: "none",
  color: "#94a3b8",
  cursor: "pointer",
  fontSize: 10,
  textDecoration: "underline",
} as const;

const BTN = {
  fontSize: 12,
  padding: "4px 10px",
  borderRadius: 4,
  border: "1px solid #334155",
  background: "#1e293b",
  color: "#e2e8f0",
  cursor: "pointer",
} as const;
