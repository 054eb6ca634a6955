"use client";
// The whole pile of one slot side by side, with its Speed/Demand/Tension chart; cards reorder
// by dragging and edit in a reduced form; "Show in track" hands the slot back to the board.
import { useEffect, useState } from "react";
import { isPsychCardId, isTechniqueId } from "@/cards/model/cardId";
import type { Card } from "@/cards/model/card";
import { isHtmlNote, notePlainText } from "@/writer/format/noteText";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { stackBeatRequest } from "./beatRequest";
import { chartPoints, plural, popupWidth } from "./stackLogic";
import { SdtColumns } from "./StackCard";
import { StageMarker } from "@/cards/stage/StageMarker";
import { ChapterTagPicker } from "@/cards/tags/ChapterTagPicker";
import { CharacterRows, type CharacterRowsProps } from "@/cards/scene/CharacterRows";
import { ScenePurposeDialog } from "@/cards/kinds/ScenePurposeFields";
import { hasPurpose, type ScenePurpose } from "@/cards/kinds/goalsModel";

export interface PopupCard {
  tech: Card;
  isPrimary: boolean;
  stackIndex: number;
  cardMode?: "writing" | "research";
  title?: string | null;
  note?: string | null;
  status?: string | null;
}

export interface StackPopupProps {
  slotIndex: number;
  beatTitle?: string | null;
  cards: PopupCard[];
  suppressEscape?: boolean;
  onTitleChange?: (i: number, t: string) => void;
  onNoteChange?: (i: number, t: string) => void;
  onTechChange?: (i: number, c: Card) => void;
  /** Opens a catalogue card's full view from the card's foot. */
  onOpenTech?: (id: number) => void;
  onRemove?: (i: number) => void;
  onDuplicate?: (i: number) => void;
  onReorder?: (from: number, to: number) => void;
  onCardDragStart?: (e: React.DragEvent, card: Card, i: number) => void;
  onCardModeChange?: (i: number, m: "writing" | "research") => void;
  onClose: () => void;
  /** Close the popup and show the slot on the board. */
  onShowInTrack?: () => void;
  onSetStatus?: (i: number, status: string | null) => void;
  /** Chapter of each pile entry by stack index (−1 = the slot card); null: none to show. */
  chapterOf?: (i: number) => string | null;
  onChapterTagChange?: (i: number, name: string | null) => void;
  onChapterConflict?: (
    name: string,
    apply: (name: string) => void,
    at: { slotIdx: number; stackIdx?: number; title: string | null },
  ) => void;
  allChapterNames?: string[];
  usedChapterTagNames?: string[];
  chapterColorMap?: Record<string, string>;
  /** The characters of each pile entry by stack index (−1 = the slot card). */
  charactersOf?: (i: number) => CharacterRowsProps | null;
  /** The slot's purpose; the cards offer "Motivations" when it can be set. */
  slotPurpose?: unknown;
  onPurposeChange?: (v: ScenePurpose) => void;
}

const COLORS = {
  speed: "rgba(14,165,233,0.75)",
  demand: "rgba(245,158,11,0.65)",
  tension: "rgba(239,68,68,0.65)",
};

export function StackPopup(p: StackPopupProps) {
  const writer = useBeatWriter();
  const [drag, setDrag] = useState<number | null>(null);
  const [over, setOver] = useState<number | null>(null);
  const [purposeOpen, setPurposeOpen] = useState(false);
  useEffect(() => {
    const k = (e: KeyboardEvent) =>
      e.key === "Escape" && !p.suppressEscape && !purposeOpen && p.onClose();
    document.addEventListener("keydown", k);
    return () => document.removeEventListener("keydown", k);
  }, [p, purposeOpen]);
  const n = p.cards.length;
  const pts = chartPoints(p.cards.map((c) => c.tech));
  const width = popupWidth(n, typeof window !== "undefined" ? window.innerWidth : 1400);
  const line = (xs: { x: number; y: number }[]) =>
    xs.map((q, i) => `${i ? "L" : "M"}${q.x},${q.y}`).join(" ");
  return (
    <div
      data-testid="stack-popup-backdrop"
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 40,
        background: "rgba(15,23,42,0.45)",
        backdropFilter: "blur(3px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div style={{ width, background: "#fff", borderRadius: 12, overflowX: "auto", padding: 16 }}>
        <div style={{ display: "flex", gap: 8, alignItems: "baseline" }}>
          <span>Scene {String(p.slotIndex + 1).padStart(2, "0")}</span>
          {p.beatTitle && <b>{p.beatTitle}</b>}
          <span style={{ flex: 1 }} />
          <span>{plural(n, "technique")}</span>
          <span style={{ opacity: 0.5, fontSize: 11 }}>drag to reorder · drag out to track</span>
          {p.onShowInTrack && (
            <button
              title="Close this preview and show the card in the track"
              onClick={p.onShowInTrack}
            >
              Show in track
            </button>
          )}
          <button onClick={p.onClose}>✕</button>
        </div>
        <svg width={200 * n} height={pts ? 140 : 18} data-testid="stack-chart">
          {p.cards.map((_, i) => (
            <text key={i} x={200 * i + 100} y={12} textAnchor="middle" fontSize={10} fill="#94a3b8">
              {String(i + 1).padStart(2, "0")}
            </text>
          ))}
          {pts &&
            (["speed", "demand", "tension"] as const).map((s) => (
              <g key={s}>
                {pts[s].length > 1 && (
                  <path d={line(pts[s])} stroke={COLORS[s]} strokeWidth={1.5} fill="none" />
                )}
                {pts[s].map((q, i) => (
                  <circle key={i} cx={q.x} cy={q.y} r={2.5} fill={COLORS[s]} />
                ))}
              </g>
            ))}
        </svg>
        <div style={{ display: "flex" }}>
          {p.cards.map((c, pos) => {
            const i = c.stackIndex;
            const req = stackBeatRequest({
              tech: c.tech,
              slotIndex: p.slotIndex,
              stackIndex: i,
              title: c.title,
              note: c.note,
              cardMode: c.cardMode,
              onNoteChange: p.onNoteChange ? (t) => p.onNoteChange!(i, t) : undefined,
              onCardModeChange: p.onCardModeChange ? (m) => p.onCardModeChange!(i, m) : undefined,
            });
            return (
              <div
                key={c.tech.uid ?? pos}
                draggable
                onDragStart={(e) => {
                  setDrag(pos);
                  if (!c.isPrimary) p.onCardDragStart?.(e, c.tech, i);
                }}
                onDragOver={(e) => {
                  e.preventDefault();
                  setOver(pos);
                }}
                onDragLeave={() => setOver(null)}
                onDragEnd={() => (setDrag(null), setOver(null))}
                onDrop={() => {
                  if (drag !== null && drag !== pos) p.onReorder?.(drag, pos);
                  setDrag(null);
                  setOver(null);
                }}
                style={{
                  width: 200,
                  padding: 4,
                  boxSizing: "border-box",
                  opacity: drag === pos ? 0.4 : 1,
                }}
              >
                <div
                  style={{
                    border: over === pos ? "1px solid #6366f1" : "1px solid #e2e8f0",
                    borderRadius: 8,
                    padding: 8,
                    display: "flex",
                    flexDirection: "column",
                    gap: 6,
                    fontSize: 12,
                  }}
                >
                  <div style={{ display: "flex", gap: 4 }}>
                    {c.isPrimary && <b style={{ fontSize: 9 }}>PRIMARY</b>}
                    <StageMarker
                      status={c.status ?? null}
                      onSet={p.onSetStatus ? (st) => p.onSetStatus!(i, st) : undefined}
                      variant="card"
                      cardMode={c.cardMode}
                      onSetMode={p.onCardModeChange ? (m) => p.onCardModeChange!(i, m) : undefined}
                    />
                    {p.onChapterTagChange && (
                      <ChapterTagPicker
                        currentTag={p.chapterOf?.(i) ?? null}
                        allChapterNames={p.allChapterNames ?? []}
                        usedChapterTagNames={p.usedChapterTagNames ?? []}
                        chapterColorMap={p.chapterColorMap ?? {}}
                        onSelect={(n) => p.onChapterTagChange!(i, n)}
                        onChapterConflict={
                          p.onChapterConflict
                            ? (name, apply) =>
                                p.onChapterConflict!(name, apply, {
                                  slotIdx: p.slotIndex,
                                  stackIdx: i < 0 ? undefined : i,
                                  title: c.title ?? null,
                                })
                            : undefined
                        }
                      />
                    )}
                    <span style={{ flex: 1 }} />
                    {p.onDuplicate && (
                      <button title="Duplicate card" onClick={() => p.onDuplicate!(i)}>
                        ❐
                      </button>
                    )}
                    {!c.isPrimary && p.onRemove && (
                      <button title="Remove" onClick={() => p.onRemove!(i)}>
                        ✕
                      </button>
                    )}
                  </div>
                  <input
                    placeholder="beat title…"
                    value={c.title ?? ""}
                    onChange={(e) => p.onTitleChange?.(i, e.target.value)}
                  />
                  {isHtmlNote(c.note) ? (
                    <div
                      onClick={() => writer && req && writer.openBeatWriter(req)}
                      style={{ minHeight: 64, cursor: "text" }}
                    >
                      {notePlainText(c.note)}
                    </div>
                  ) : (
                    <textarea
                      placeholder="stack notes…"
                      style={{ minHeight: 64 }}
                      value={c.note ?? ""}
                      onChange={(e) => p.onNoteChange?.(i, e.target.value)}
                    />
                  )}
                  <PopupCharacters props={p.charactersOf?.(i) ?? null} />
                  {p.onPurposeChange && (
                    <button
                      type="button"
                      data-motivations=""
                      onClick={() => setPurposeOpen(true)}
                      style={{
                        alignSelf: "flex-start",
                        border: "none",
                        background: "none",
                        cursor: "pointer",
                        fontSize: 9,
                        fontWeight: 700,
                        letterSpacing: 0.5,
                        textTransform: "uppercase",
                        color: hasPurpose(p.slotPurpose) ? "#5b6abf" : "#94a3b8",
                        display: "flex",
                        alignItems: "center",
                        gap: 4,
                      }}
                    >
                      {hasPurpose(p.slotPurpose) && (
                        <i
                          style={{ width: 5, height: 5, borderRadius: 3, background: "#5b6abf" }}
                        />
                      )}
                      Motivations
                    </button>
                  )}
                  <div style={{ display: "flex", gap: 4 }}>
                    <button
                      title="Expand notes"
                      onClick={() => writer && req && writer.openBeatWriter(req)}
                    >
                      ✎
                    </button>
                    <button
                      title="Open Beat Writer"
                      onClick={() => writer && req && writer.openBeatWriter(req)}
                    >
                      <img src="/icons/write.png" alt="Open beat writer" width={14} height={14} />
                    </button>
                    <span style={{ flex: 1, fontSize: 10, opacity: 0.6 }}>
                      {p.onOpenTech &&
                      (isTechniqueId(c.tech.id) || isPsychCardId(c.tech.id)) &&
                      !c.tech.placeholder ? (
                        <button
                          type="button"
                          onClick={() => p.onOpenTech!(c.tech.id)}
                          style={{
                            border: "none",
                            background: "none",
                            padding: 0,
                            cursor: "pointer",
                            fontSize: 10,
                            color: "inherit",
                          }}
                        >
                          🎓 {c.tech.name}
                        </button>
                      ) : (
                        c.tech.name
                      )}
                    </span>
                    <SdtColumns
                      card={c.tech}
                      onChange={p.onTechChange ? (t) => p.onTechChange!(i, t) : undefined}
                    />
                  </div>
                </div>
              </div>
            );
          })}
        </div>
      </div>
      {purposeOpen && (
        <ScenePurposeDialog
          title={p.beatTitle}
          purpose={p.slotPurpose}
          onPurposeChange={p.onPurposeChange}
          onClose={() => setPurposeOpen(false)}
        />
      )}
    </div>
  );
}

function PopupCharacters({ props }: { props: CharacterRowsProps | null }) {
  return props ? <CharacterRows {...props} povOnRightClick /> : null;
}
