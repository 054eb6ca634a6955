"use client";
// "Tag selected text as…": turns the remembered selection into a tagged-text marker linked to a
// story element or a sticky note, creating the element on the way; on a marker, removes it.
import { useState } from "react";
import type { MarkerType } from "@/writer/format/markers";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import {
  ACTION_RED,
  BW_KN_TYPE_CONFIGS,
  BW_MOTIV_CATS,
  CP_BS_CATS,
  CP_FACT_CATS,
  PP_TYPE_META,
  SQ_TYPE_META,
  STEM_BLUE,
} from "@/writer/format/vocabulary";
import { motivationMarkerId } from "@/writer/format/markers";
import type { MarkerItem } from "./editorRanges";
import type { MotivationEntry } from "@/writer/editor/beatWriterRequest";
import type {
  BeatAt,
  CharEntry,
  CreateAtBeat as Create,
  WriterNote as StickyNote,
} from "./toolProps";

export interface TagSelectionPopupProps {
  pos: { x: number; y: number };
  mode: "tag" | "untag";
  selectedText: string;
  markerIid?: string | null;
  /** Set when the remembered range cannot take a marker: shown instead of the entries. */
  rangeProblem?: string | null;
  at: BeatAt;
  cardUid?: string | null;
  activeBoardId?: string | null;
  allChars: string[];
  applyMarker: (type: MarkerType, item: MarkerItem) => void;
  removeMarker: (iid: string) => void;
  onClose: () => void;
  markerSqs?: MarkerItem[];
  markerPlants?: MarkerItem[];
  stickyNotes?: StickyNote[];
  onStickyNotesChange?: (notes: StickyNote[]) => void;
  onAfterCapture?: (note: StickyNote, area: "notes" | "stems") => void;
  onCreateSq?: Create;
  onCreatePlant?: Create;
  onCreateKnowledgeItem?: Create;
  charFacts?: Record<string, CharEntry[]>;
  charBackstory?: Record<string, CharEntry[]>;
  onCharFactsChange?: (name: string, list: CharEntry[]) => void;
  onCharBackstoryChange?: (name: string, list: CharEntry[]) => void;
  motivations?: Record<string, MotivationEntry[]> | null;
  onMotivationsChange?: (all: Record<string, MotivationEntry[]>) => void;
}

type View =
  | { v: "main" }
  | { v: "list"; kind: "sq" | "plant"; filter: string | null }
  | { v: "create"; kind: "sq" | "plant"; text: string; type: string }
  | {
      v: "save";
      kind: "fact" | "backstory" | "motivation" | "knowledge";
      char: string | null;
      type: string;
    };

const EXCERPT_MAX = 240;
const newEntryId = () => `${Date.now()}-${Math.random().toString(36).slice(2, 8)}`;

/** The popup's place: kept inside the window. */
export const popupPlace = (x: number, y: number, w: number, h: number) => ({
  left: Math.max(0, Math.min(x, w - 290)),
  top: Math.max(0, Math.min(y, h - 500)),
});

export function TagSelectionPopup(p: TagSelectionPopupProps) {
  const [view, setView] = useState<View>({ v: "main" });
  const text = p.selectedText;
  const place = popupPlace(p.pos.x, p.pos.y, window.innerWidth, window.innerHeight);
  const close = p.onClose;
  const tag = (type: MarkerType, item: MarkerItem) => {
    p.applyMarker(type, item);
    close();
  };

  const capture = (kind: "note" | "task" | "research" | "stem") => {
    if (!text || !p.onStickyNotesChange) return close();
    const base: StickyNote = makeBeatNote(p.at, p.cardUid, p.activeBoardId);
    const note: StickyNote =
      kind === "stem"
        ? { ...base, text, stem: "line", kind: "excerpt", sourceExcerpt: undefined }
        : {
            ...base,
            action: kind === "task" ? "fix" : kind === "research" ? "research" : null,
            kind: "excerpt",
            sourceExcerpt: text.length > EXCERPT_MAX ? `${text.slice(0, EXCERPT_MAX)}…` : text,
          };
    p.onStickyNotesChange([...(p.stickyNotes ?? []), note]);
    if (kind === "stem") p.applyMarker("stem", { id: note.id, label: "Stem", color: STEM_BLUE });
    else
      p.applyMarker("note", {
        id: note.id,
        label: kind === "task" ? "Task" : kind === "research" ? "Research" : "Note",
        color: "#ca8a04",
      });
    p.onAfterCapture?.(note, kind === "stem" ? "stems" : "notes");
    close();
  };

  const save = (v: Extract<View, { v: "save" }>) => {
    if (!text) return;
    if (v.kind === "knowledge") {
      const item = p.onCreateKnowledgeItem?.(text, v.type, p.at);
      if (item) return tag("knowledge", item);
      return setView({ v: "main" });
    }
    const name = v.char;
    if (!name) return;
    if (v.kind === "motivation") {
      const cat = BW_MOTIV_CATS.find((c) => c.type === v.type) ?? BW_MOTIV_CATS[0];
      const all = { ...(p.motivations ?? {}) };
      all[name] = [...(all[name] ?? []), { id: newEntryId(), type: cat.type, text }];
      p.onMotivationsChange?.(all);
      // The marker carries its type's colour, so the stroke matches the motivation's kind.
      return tag("motivation", {
        id: motivationMarkerId(name),
        label: `${name}: ${cat.label}`,
        subtype: "character",
        color: cat.color,
      });
    }
    const cats = v.kind === "fact" ? CP_FACT_CATS : CP_BS_CATS;
    const cat = cats.find((c) => c.type === v.type) ?? cats[0];
    const entry: CharEntry = {
      id: newEntryId(),
      category: cat.type,
      text,
      sceneRefs: p.at.slotIdx != null ? [p.at.slotIdx] : [],
    };
    const source = v.kind === "fact" ? p.charFacts : p.charBackstory;
    const change = v.kind === "fact" ? p.onCharFactsChange : p.onCharBackstoryChange;
    change?.(name, [...(source?.[name] ?? []), entry]);
    tag(v.kind, { id: entry.id, label: `${name}: ${cat.label}`, color: cat.color });
  };

  const row = (
    label: string,
    color: string,
    onClick: () => void,
    extra?: string,
    testid?: string,
  ) => (
    <button
      key={label}
      data-testid={testid}
      onMouseDown={(e) => {
        e.preventDefault();
        onClick();
      }}
      style={{
        display: "flex",
        width: "100%",
        alignItems: "center",
        gap: 6,
        border: "none",
        background: "transparent",
        color: "inherit",
        font: "inherit",
        fontSize: 12,
        padding: "4px 6px",
        cursor: "pointer",
        textAlign: "left",
      }}
    >
      <span style={{ width: 8, height: 8, borderRadius: 4, background: color, flex: "none" }} />
      <span style={{ flex: 1 }}>{label}</span>
      {extra && <span style={{ opacity: 0.6 }}>{extra}</span>}
    </button>
  );
  const head = (t: string) => (
    <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5, padding: "6px 6px 2px" }}>
      {t}
    </div>
  );
  const chip = (label: string, on: boolean, onClick: () => void, color?: string) => (
    <button
      key={label}
      onMouseDown={(e) => {
        e.preventDefault();
        onClick();
      }}
      style={{
        font: "inherit",
        fontSize: 11,
        padding: "1px 6px",
        borderRadius: 10,
        cursor: "pointer",
        border: `1px solid ${color ?? "rgba(127,127,127,0.4)"}`,
        background: on ? (color ?? "rgba(99,102,241,0.2)") : "transparent",
        color: on && color ? "#fff" : "inherit",
      }}
    >
      {label}
    </button>
  );
  const back = (title: string) => (
    <div
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        padding: "4px 6px",
        fontWeight: 600,
        fontSize: 12,
      }}
    >
      <button
        onMouseDown={(e) => (e.preventDefault(), setView({ v: "main" }))}
        style={{
          border: "none",
          background: "transparent",
          color: "inherit",
          cursor: "pointer",
          font: "inherit",
        }}
      >
        ‹
      </button>
      {title}
    </div>
  );

  let body: React.ReactNode;
  if (p.mode === "untag") {
    body = (
      <>
        <div style={{ padding: "4px 6px", fontWeight: 600, fontSize: 12 }}>Marked text</div>
        {row(
          "Remove tag",
          "#dc2626",
          () => {
            if (p.markerIid) p.removeMarker(p.markerIid);
            close();
          },
          undefined,
          "tag-remove",
        )}
      </>
    );
  } else if (p.rangeProblem) {
    // Checked before any entry, so nothing is created that could not be tagged.
    body = (
      <div data-testid="tag-range-problem" style={{ padding: "6px", fontSize: 12, opacity: 0.85 }}>
        {p.rangeProblem}
      </div>
    );
  } else if (view.v === "main") {
    body = (
      <>
        <div style={{ padding: "4px 6px", fontWeight: 600, fontSize: 12 }}>
          Tag selected text as…
        </div>
        {head("Plot and Structure")}
        {row(
          "Story Questions",
          "#f59e0b",
          () => setView({ v: "list", kind: "sq", filter: null }),
          `${p.markerSqs?.length ?? 0} ›`,
          "tag-sq",
        )}
        {row(
          "Plants & Payoffs",
          "#0d9488",
          () => setView({ v: "list", kind: "plant", filter: null }),
          `${p.markerPlants?.length ?? 0} ›`,
          "tag-plant",
        )}
        {row(
          "Story Knowledge",
          "#3b82f6",
          () => setView({ v: "save", kind: "knowledge", char: null, type: "reveal" }),
          undefined,
          "tag-knowledge",
        )}
        {head("Character Development")}
        {row(
          "Motivations",
          "#3b82f6",
          () => setView({ v: "save", kind: "motivation", char: null, type: BW_MOTIV_CATS[0].type }),
          undefined,
          "tag-motivation",
        )}
        {row(
          "Facts",
          "#f59e0b",
          () =>
            setView({
              v: "save",
              kind: "fact",
              char: p.allChars[0] ?? null,
              type: CP_FACT_CATS[0].type,
            }),
          undefined,
          "tag-fact",
        )}
        {row(
          "Backstory",
          "#8b5cf6",
          () =>
            setView({
              v: "save",
              kind: "backstory",
              char: p.allChars[0] ?? null,
              type: CP_BS_CATS[0].type,
            }),
          undefined,
          "tag-backstory",
        )}
        {p.onStickyNotesChange && (
          <>
            {head("Notes")}
            {row("Note on this", "#ca8a04", () => capture("note"), undefined, "tag-note")}
            {row("Mark as Task", ACTION_RED, () => capture("task"), undefined, "tag-task")}
            {row(
              "Mark as Research",
              ACTION_RED,
              () => capture("research"),
              undefined,
              "tag-research",
            )}
            {row(
              "Stem it (Favourite quotes and lines)",
              STEM_BLUE,
              () => capture("stem"),
              undefined,
              "tag-stem",
            )}
          </>
        )}
      </>
    );
  } else if (view.v === "list") {
    const meta = view.kind === "sq" ? SQ_TYPE_META : PP_TYPE_META;
    const all = (view.kind === "sq" ? p.markerSqs : p.markerPlants) ?? [];
    const items = view.filter ? all.filter((i) => i.subtype === view.filter) : all;
    const create = view.kind === "sq" ? p.onCreateSq : p.onCreatePlant;
    const typeLabel = (t?: string | null) => meta.find((m) => m.type === t)?.label ?? "";
    body = (
      <>
        {back(view.kind === "sq" ? "Story Question" : "Plant")}
        <div style={{ display: "flex", flexWrap: "wrap", gap: 4, padding: "2px 6px 6px" }}>
          {chip("All", !view.filter, () => setView({ ...view, filter: null }))}
          {meta.map((m) =>
            chip(
              m.label,
              view.filter === m.type,
              () => setView({ ...view, filter: view.filter === m.type ? null : m.type }),
              m.color,
            ),
          )}
        </div>
        <div style={{ maxHeight: 220, overflow: "auto" }}>
          {items.length === 0 && (
            <div style={{ padding: "4px 6px", fontSize: 12, opacity: 0.6 }}>
              {view.filter ? `No ${typeLabel(view.filter)} items` : "None defined yet"}
            </div>
          )}
          {items.map((i) =>
            row(
              i.label,
              i.color ?? "#94a3b8",
              () => tag(view.kind, i),
              typeLabel(i.subtype).slice(0, 2).toUpperCase(),
            ),
          )}
        </div>
        {create &&
          row(
            view.kind === "sq" ? "+ New Story Question…" : "+ New Plant…",
            "transparent",
            () =>
              setView({
                v: "create",
                kind: view.kind,
                text: "",
                type: view.filter ?? (view.kind === "sq" ? "central" : "object"),
              }),
            undefined,
            "tag-new",
          )}
      </>
    );
  } else if (view.v === "create") {
    const meta = view.kind === "sq" ? SQ_TYPE_META : PP_TYPE_META;
    const create = view.kind === "sq" ? p.onCreateSq : p.onCreatePlant;
    body = (
      <>
        {back(view.kind === "sq" ? "New Story Question" : "New Plant")}
        <div style={{ padding: "2px 6px" }}>
          <input
            autoFocus
            data-testid="tag-create-text"
            placeholder={view.kind === "sq" ? "Story question text…" : "Plant name…"}
            value={view.text}
            onChange={(e) => setView({ ...view, text: e.target.value })}
            onKeyDown={(e) => {
              if (e.key === "Enter") e.preventDefault();
              if (e.key === "Escape") {
                e.stopPropagation();
                close();
              }
            }}
            style={{
              width: "100%",
              font: "inherit",
              fontSize: 12,
              padding: "3px 6px",
              borderRadius: 4,
              border: "1px solid rgba(127,127,127,0.4)",
              background: "transparent",
              color: "inherit",
            }}
          />
          <div style={{ fontSize: 10, opacity: 0.5, margin: "6px 0 2px" }}>Type</div>
          <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
            {meta.map((m) =>
              chip(
                m.label,
                view.type === m.type,
                () => setView({ ...view, type: m.type }),
                m.color,
              ),
            )}
          </div>
          <div style={{ display: "flex", gap: 6, justifyContent: "flex-end", marginTop: 8 }}>
            {chip("Cancel", false, () => setView({ v: "list", kind: view.kind, filter: null }))}
            {chip("Create & Tag", true, () => {
              const t = view.text.trim();
              if (!t || !create) return;
              const item = create(t, view.type, p.at);
              if (item) p.applyMarker(view.kind, item);
              close();
            })}
          </div>
        </div>
      </>
    );
  } else {
    const v = view;
    const titles = {
      fact: "Save as Fact",
      backstory: "Save as Backstory",
      motivation: "Save as Motivation",
      knowledge: "Save as Story Knowledge",
    };
    const types =
      v.kind === "knowledge"
        ? BW_KN_TYPE_CONFIGS
        : v.kind === "motivation"
          ? BW_MOTIV_CATS
          : v.kind === "fact"
            ? CP_FACT_CATS
            : CP_BS_CATS;
    body = (
      <>
        {back(titles[v.kind])}
        <div style={{ padding: "2px 6px", fontSize: 12 }}>
          <div style={{ fontStyle: "italic", opacity: 0.8, marginBottom: 6 }}>
            “{text.slice(0, 120)}”
          </div>
          {v.kind !== "knowledge" && (
            <>
              <div style={{ fontSize: 10, opacity: 0.5, margin: "4px 0 2px" }}>Character</div>
              <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
                {p.allChars.map((c) => chip(c, v.char === c, () => setView({ ...v, char: c })))}
              </div>
            </>
          )}
          <div style={{ fontSize: 10, opacity: 0.5, margin: "6px 0 2px" }}>
            {v.kind === "fact" || v.kind === "backstory" ? "Category" : "Type"}
          </div>
          <div
            style={{ display: "flex", flexWrap: "wrap", gap: 4, maxHeight: 120, overflow: "auto" }}
          >
            {types.map((m) =>
              chip(m.label, v.type === m.type, () => setView({ ...v, type: m.type }), m.color),
            )}
          </div>
          <div style={{ display: "flex", gap: 6, justifyContent: "flex-end", marginTop: 8 }}>
            {chip("Cancel", false, () => setView({ v: "main" }))}
            {chip("Save", true, () => save(v))}
          </div>
        </div>
      </>
    );
  }

  return (
    <>
      <div
        data-testid="tag-layer"
        style={{ position: "fixed", inset: 0, zIndex: 90 }}
        onMouseDown={close}
      />
      <div
        data-testid="tag-popup"
        role="menu"
        style={{
          position: "fixed",
          ...place,
          width: 272,
          zIndex: 91,
          background: "#1e1e28",
          color: "#e5e7eb",
          borderRadius: 10,
          padding: 4,
          boxShadow: "0 12px 40px rgba(0,0,0,0.4)",
          fontSize: 12,
        }}
      >
        {body}
      </div>
    </>
  );
}
