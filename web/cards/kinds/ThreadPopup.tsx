"use client";
// The plant and question pop-ups of a card's bottom bar: raise a new thread here, or link an
// existing one to this card as its start, a middle step or its end.
import { useEffect, useRef, useState, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";
import type { ArcElement, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { PP_TYPE_META, SQ_TYPE_META } from "@/writer/format/vocabulary";
import { useOutsideClose } from "@/cards/scene/useOutsideClose";
import {
  cut,
  linkedToCard,
  matchesFilter,
  rolesAt,
  suggestedQuestions,
  type CardAnchor,
} from "./threadLinks";

export interface ThreadCallbacks {
  onAddStoryQuestion?: (text: string, type: string) => void;
  onLinkStoryQuestion?: (
    id: string,
    end: "raisedAt" | "answeredAt",
    slot: number | null,
    uid: string | null,
  ) => void;
  onToggleStageQuestion?: (id: string, slot: number, uid: string | null) => void;
  onAddPlantPayoff?: (name: string, type: string) => void;
  onLinkPlantPayoff?: (
    id: string,
    end: "plantedAt" | "payoffAt",
    slot: number | null,
    uid: string | null,
  ) => void;
  onToggleAppearance?: (id: string, slot: number, uid: string | null) => void;
}

export interface ThreadPopupProps extends ThreadCallbacks {
  kind: "plants" | "questions";
  onClose: () => void;
  anchor?: DOMRect | null;
  /** The stack card's smaller pop-up: no filter, no suggestions, no type groups. */
  variant?: "scene" | "stack";
  uid?: string | null;
  slotIndex?: number;
  /** A stacked card links by uid alone. */
  stackIndex?: number;
  title?: string | null;
  povChar?: string | null;
  chars?: string[];
  location?: string | null;
  anchoredOnly?: boolean;
  storyQuestions?: StoryQuestion[];
  plantPayoffs?: PlantPayoff[];
  /** Every thread of the project, when the page gives them. */
  allStoryQuestions?: StoryQuestion[];
  allPlantPayoffs?: PlantPayoff[];
  /** The card's own memory of the question type between openings. */
  questionType?: { current: string };
}

const panel: CSSProperties = {
  position: "fixed",
  zIndex: 85,
  background: "rgba(24,28,40,0.94)",
  backdropFilter: "blur(10px)",
  color: "#e2e8f0",
  borderRadius: 12,
  boxShadow: "0 12px 36px rgba(0,0,0,0.35)",
  padding: 10,
  display: "flex",
  flexDirection: "column",
  gap: 6,
  boxSizing: "border-box",
  fontSize: 12,
};
const field: CSSProperties = {
  flex: 1,
  minWidth: 0,
  background: "rgba(255,255,255,0.08)",
  border: "1px solid rgba(255,255,255,0.15)",
  borderRadius: 6,
  color: "inherit",
  padding: "4px 6px",
  fontSize: 12,
};
const plain: CSSProperties = {
  border: "none",
  background: "none",
  color: "inherit",
  cursor: "pointer",
  padding: "0 4px",
};

/** Where the pop-up goes: below its button when room remains, else above it. */
function place(anchor: DOMRect | null | undefined, width: number, maxH: number, room: number) {
  const w = window.innerWidth;
  const h = window.innerHeight;
  const r = anchor ?? new DOMRect(8, 40, 0, 0);
  const below = h - r.bottom > room;
  return {
    left: Math.max(4, Math.min(r.left, w - width - 8)),
    top: below ? r.bottom + 6 : Math.max(4, r.top - maxH - 4),
  };
}

function Toggle({
  on,
  color,
  label,
  onClick,
}: {
  on: boolean;
  color: string;
  label: string;
  onClick?: () => void;
}) {
  return (
    <button
      type="button"
      aria-pressed={on}
      disabled={!onClick}
      onClick={onClick}
      style={{
        border: `1px solid ${on ? color : "rgba(255,255,255,0.2)"}`,
        background: on ? color : "transparent",
        color: on ? "#fff" : "inherit",
        borderRadius: 10,
        fontSize: 9,
        padding: "1px 6px",
        cursor: onClick ? "pointer" : "default",
        opacity: onClick ? 1 : 0.5,
      }}
    >
      {label}
    </button>
  );
}

function Heading({
  label,
  count,
  note,
  children,
}: {
  label: string;
  count?: number;
  note?: string;
  children?: ReactNode;
}) {
  return (
    <div
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        fontSize: 10,
        fontWeight: 700,
        textTransform: "uppercase",
        opacity: 0.85,
        marginTop: 4,
      }}
    >
      {children}
      {label}
      {count != null && (
        <span style={{ background: "rgba(255,255,255,0.14)", borderRadius: 8, padding: "0 6px" }}>
          {count}
        </span>
      )}
      {note && <span style={{ fontWeight: 400, textTransform: "none", opacity: 0.6 }}>{note}</span>}
    </div>
  );
}

export function ThreadPopup(p: ThreadPopupProps) {
  const ref = useRef<HTMLDivElement>(null);
  const questions = p.kind === "questions";
  const stack = p.variant === "stack";
  const meta = questions ? SQ_TYPE_META : PP_TYPE_META;
  const [text, setText] = useState("");
  // A question keeps the type last chosen on this card; a plant starts as an object each time.
  const [type, chooseType] = useState(
    (questions && p.questionType?.current) || (questions ? "central" : "object"),
  );
  const setType = (t: string) => {
    chooseType(t);
    if (questions && p.questionType) p.questionType.current = t;
  };
  const [filter, setFilter] = useState("");
  const [folded, setFolded] = useState<Set<string>>(new Set());
  useOutsideClose(true, [ref], p.onClose);

  const all: ArcElement[] = questions
    ? (p.allStoryQuestions ?? p.storyQuestions ?? [])
    : (p.allPlantPayoffs ?? p.plantPayoffs ?? []);
  const k = questions ? "sq" : "pp";
  const at: CardAnchor = {
    uid: p.uid,
    slotIndex: p.stackIndex != null ? null : p.slotIndex,
    names: stack || p.anchoredOnly ? [] : [p.title, p.povChar],
  };
  const linked = all.filter((el) => linkedToCard(k, el, at));
  const openCount = all.filter((el) => el.status === "open").length;
  const showFilter = !stack && (questions ? openCount > 3 : all.length > 3);
  const f = showFilter ? filter : "";

  const [width, maxH, room] = stack
    ? [
        300,
        Math.min(questions ? 400 : 440, Math.floor(window.innerHeight * 0.75)),
        questions ? 160 : 180,
      ]
    : questions
      ? [368, Math.min(560, Math.floor(window.innerHeight * 0.82)), 220]
      : [320, Math.min(480, Math.floor(window.innerHeight * 0.78)), 200];
  const pos = place(p.anchor, width, maxH, room);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.stopPropagation();
      if (f) setFilter("");
      else p.onClose();
    };
    const el = ref.current;
    el?.addEventListener("keydown", onKey);
    return () => el?.removeEventListener("keydown", onKey);
  });

  const add = () => {
    const t = text.trim();
    if (!t) return;
    if (questions) p.onAddStoryQuestion?.(t, type);
    else p.onAddPlantPayoff?.(t, type);
    p.onClose();
  };

  // Without a position on the board the card cannot be linked: the toggles stay inert.
  const slot = p.slotIndex;
  const uid = p.uid ?? null;
  const row = (el: ArcElement) => {
    const r = rolesAt(k, el, at);
    const m = meta.find((x) => x.type === el.type);
    const name = "text" in el ? el.text : el.name;
    const can = slot != null;
    const toggles = questions
      ? [
          {
            label: "raised",
            on: r.start,
            color: "#3b82f6",
            run:
              p.onLinkStoryQuestion &&
              (() => p.onLinkStoryQuestion!(el.id, "raisedAt", r.start ? null : slot!, uid)),
          },
          {
            label: "stage",
            on: r.mid,
            color: "#f59e0b",
            run: p.onToggleStageQuestion && (() => p.onToggleStageQuestion!(el.id, slot!, uid)),
          },
          {
            label: "answered",
            on: r.end,
            color: "#10b981",
            run:
              p.onLinkStoryQuestion &&
              (() => p.onLinkStoryQuestion!(el.id, "answeredAt", r.end ? null : slot!, uid)),
          },
        ]
      : [
          {
            label: "plant",
            on: r.start,
            color: "#0d9488",
            run:
              p.onLinkPlantPayoff &&
              (() => p.onLinkPlantPayoff!(el.id, "plantedAt", r.start ? null : slot!, uid)),
          },
          {
            label: "stage",
            on: r.mid,
            color: "#f59e0b",
            run: p.onToggleAppearance && (() => p.onToggleAppearance!(el.id, slot!, uid)),
          },
          {
            label: "payoff",
            on: r.end,
            color: "#10b981",
            run:
              p.onLinkPlantPayoff &&
              (() => p.onLinkPlantPayoff!(el.id, "payoffAt", r.end ? null : slot!, uid)),
          },
        ];
    const answered = questions && el.status === "answered";
    return (
      <div
        key={el.id}
        data-thread-row={el.id}
        style={{
          display: "flex",
          flexDirection: "column",
          gap: 3,
          padding: "4px 6px",
          borderRadius: 6,
          background: answered ? "rgba(16,185,129,0.12)" : "rgba(255,255,255,0.05)",
          borderLeft: answered ? "3px solid #10b981" : undefined,
        }}
      >
        <span title={name}>{cut(name, questions && !stack ? 46 : 40)}</span>
        <span style={{ display: "flex", alignItems: "center", gap: 4 }}>
          <span style={{ fontSize: 9, color: m?.color, flex: 1 }}>{m?.label ?? el.type}</span>
          {toggles.map((t) => (
            <Toggle
              key={t.label}
              label={t.label}
              on={t.on}
              color={t.color}
              onClick={can && t.run ? t.run : undefined}
            />
          ))}
        </span>
      </div>
    );
  };

  const linkedShown = linked.filter((el) => matchesFilter(el, f));
  const others = all.filter(
    (el) => !linked.includes(el) && el.status !== "dropped" && matchesFilter(el, f),
  );
  let body: ReactNode;
  if (stack || !questions) {
    const [here, rest] = stack
      ? questions
        ? ["Raised here", "Other questions"]
        : ["Planted here", "Other plants"]
      : ["Linked to this scene", "Other plants"];
    const empty = linkedShown.length + others.length === 0;
    body = empty ? (
      <div data-thread-empty="" style={{ opacity: 0.7, padding: 6, whiteSpace: "pre-line" }}>
        {f
          ? `No plants match "${f}"`
          : questions
            ? "No questions yet.\nRaise one above."
            : "No plants yet.\nName one above to get started."}
      </div>
    ) : (
      <>
        {linkedShown.length > 0 && <Heading label={here} count={linkedShown.length} />}
        {linkedShown.map(row)}
        {others.length > 0 && <Heading label={rest} count={others.length} />}
        {others.map(row)}
      </>
    );
  } else {
    const card = { chars: p.chars ?? [], location: p.location, title: p.title };
    const suggested = f ? [] : suggestedQuestions(all as StoryQuestion[], at, card);
    const rest = others.filter(
      (q) => q.status === "open" && !suggested.includes(q as StoryQuestion),
    );
    const groups = SQ_TYPE_META.map((m) => ({
      m,
      list: rest.filter((q) => q.type === m.type),
    })).filter((g) => g.list.length);
    const empty = linkedShown.length + suggested.length + groups.length === 0;
    body = empty ? (
      <div data-thread-empty="" style={{ opacity: 0.7, padding: 6, whiteSpace: "pre-line" }}>
        {f ? `No questions match "${f}"` : "No open questions yet.\nType one above to get started."}
      </div>
    ) : (
      <>
        {linkedShown.length > 0 && (
          <Heading label="Linked to this scene" count={linkedShown.length} />
        )}
        {linkedShown.map(row)}
        {suggested.length > 0 && (
          <Heading
            label="Suggested"
            count={suggested.length}
            note="based on characters & location"
          />
        )}
        {suggested.map(row)}
        {groups.map(({ m, list }) => (
          <div
            key={m.type}
            data-thread-group={m.type}
            style={{ display: "flex", flexDirection: "column", gap: 4 }}
          >
            <button
              type="button"
              aria-expanded={!folded.has(m.type)}
              onClick={() =>
                setFolded((s) => {
                  const n = new Set(s);
                  if (n.has(m.type)) n.delete(m.type);
                  else n.add(m.type);
                  return n;
                })
              }
              style={{ ...plain, padding: 0, textAlign: "left" }}
            >
              <Heading label={m.label} count={list.length}>
                <i style={{ width: 7, height: 7, borderRadius: 4, background: m.color }} />
              </Heading>
            </button>
            {!folded.has(m.type) && list.map(row)}
          </div>
        ))}
      </>
    );
  }

  return createPortal(
    <div
      ref={ref}
      role="dialog"
      aria-label={questions ? "Story Questions" : "Plants & Payoffs"}
      data-thread-popup={p.kind}
      onMouseDown={(e) => e.stopPropagation()}
      style={{ ...panel, width, maxHeight: maxH, top: pos.top, left: pos.left }}
    >
      <div style={{ display: "flex", alignItems: "center", fontWeight: 700 }}>
        {questions ? "Story Questions" : "Plants & Payoffs"}
        <span style={{ flex: 1 }} />
        <button type="button" aria-label="Close" onClick={p.onClose} style={plain}>
          ✕
        </button>
      </div>
      <div style={{ display: "flex", gap: 4 }}>
        <input
          autoFocus={stack || !questions || !showFilter}
          aria-label={questions ? "New question" : "New plant"}
          placeholder={questions ? "Raise a new question…" : "Name a new plant…"}
          value={text}
          onChange={(e) => setText(e.currentTarget.value)}
          onKeyDown={(e) => e.key === "Enter" && add()}
          style={field}
        />
        <button
          type="button"
          aria-label="Add"
          disabled={!text.trim()}
          onClick={add}
          style={{ ...plain, fontSize: 16 }}
        >
          +
        </button>
      </div>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 3 }}>
        {meta.map((m) => (
          <button
            key={m.type}
            type="button"
            aria-pressed={type === m.type}
            onClick={() => setType(m.type)}
            style={{
              border: `1px solid ${m.color}`,
              background: type === m.type ? m.color : "transparent",
              color: type === m.type ? "#fff" : m.color,
              borderRadius: 10,
              fontSize: 10,
              padding: "1px 7px",
              cursor: "pointer",
            }}
          >
            {m.label}
          </button>
        ))}
      </div>
      {showFilter && (
        <div style={{ display: "flex", gap: 4 }}>
          <input
            autoFocus={questions}
            aria-label="Filter"
            placeholder={questions ? "Filter questions…" : "Filter plants…"}
            value={filter}
            onChange={(e) => setFilter(e.currentTarget.value)}
            style={field}
          />
          {filter && (
            <button
              type="button"
              aria-label="Clear filter"
              onClick={() => setFilter("")}
              style={plain}
            >
              ✕
            </button>
          )}
        </div>
      )}
      <div
        style={{
          overflowY: "auto",
          display: "flex",
          flexDirection: "column",
          gap: 4,
          minHeight: 0,
        }}
      >
        {body}
      </div>
    </div>,
    document.body,
  );
}
