"use client";
// One stacked card in a board lane: colour label, title, notes (or a Note/List card's list), the
// story elements linked to it, Speed/Demand/Tension, word target and research mode; it opens the
// beat writer on its beat.
import { memo, useRef, useState, type CSSProperties } from "react";
import { TimeCraftBody } from "@/cards/kinds/TimeCraftBody";
import { readTimeCraftNote } from "./timeCraftEncoding";
import { PhotoCardBody, type PhotoCardBodyProps } from "@/cards/kinds/PhotoCardBody";
import { ThreadPopup, type ThreadCallbacks } from "@/cards/kinds/ThreadPopup";
import type { Card } from "@/cards/model/card";
import { demandStep, speedStep, tensionStep } from "@/cards/model/sdt";
import { isPsychCardId, isTechniqueId } from "@/cards/model/cardId";
import { isHtmlNote, notePlainText } from "@/writer/format/noteText";
import { parseColorSpec, textColorOnFill, type ColorSpec } from "@/writer/format/cardColor";
import { StackColorPicker } from "./StackColorPicker";
import { LinkedElements } from "./LinkedElements";
import { CharacterRows, type CharacterRowsProps } from "@/cards/scene/CharacterRows";
import { linkedRows } from "./linkedRows";
import type { ArcElement, KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { stackBeatRequest } from "./beatRequest";
import { readNoteList, writeNoteList } from "./noteListEncoding";
import { cycleSdt, parseWordTarget, type SdtScale } from "./stackLogic";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { StageMarker } from "@/cards/stage/StageMarker";
import { ActTagPicker } from "@/cards/tags/ActTagPicker";
import { ChapterTagPicker } from "@/cards/tags/ChapterTagPicker";

export interface StackCardProps {
  tech: Card;
  title?: string | null;
  note?: string | null;
  status?: string | null;
  isPrimary?: boolean;
  slotIndex: number;
  stackIndex: number;
  colorLabel?: ColorSpec;
  cardMode?: "writing" | "research";
  wordCount?: number | null;
  stickyNoteCount?: number;
  compact?: boolean;
  dimmed?: boolean;
  selected?: boolean;
  onTitleChange?: (t: string) => void;
  onNoteChange?: (t: string) => void;
  onTechChange?: (c: Card) => void;
  onRemove?: () => void;
  onDuplicate?: () => void;
  onWordCountChange?: (n: number | null) => void;
  onCardModeChange?: (m: "writing" | "research") => void;
  onColorChange?: (c: ColorSpec) => void;
  /** Mini card height (compact is set too); linked elements still show. */
  miniView?: boolean;
  storyQuestions?: StoryQuestion[] | null;
  plantPayoffs?: PlantPayoff[] | null;
  knowledgeItems?: KnowledgeItem[] | null;
  onOpenSqPath?: (el: ArcElement) => void;
  onOpenPpPath?: (el: ArcElement) => void;
  onOpenKnPath?: (el: ArcElement) => void;
  /** Extra fields of the writer request (act, chapter, characters, purpose…). */
  writerExtras?: Partial<BeatWriterRequest>;
  onSetStatus?: (s: string | null) => void;
  chapterTag?: string | null;
  allChapterNames?: string[];
  usedChapterTagNames?: string[];
  chapterColorMap?: Record<string, string>;
  onChapterTagChange?: (name: string | null) => void;
  onChapterConflict?: (
    name: string,
    apply: (name: string) => void,
    at: { slotIdx: number; stackIdx: number; title: string | null },
  ) => void;
  actTag?: string | null;
  actInherited?: boolean;
  actZones?: string[];
  onActTagChange?: (name: string | null) => void;
  onAddActZone?: (name: string) => void;
  /** Opens a catalogue card's full view (the "🎓" of its label line). */
  onOpenTech?: (id: number) => void;
  /** The characters and location rows (full height only). */
  characters?: CharacterRowsProps;
  /** A Photo Card's picture at this position, and the body's name-adding callbacks. */
  slotPhoto?: unknown;
  onPhotoChange?: PhotoCardBodyProps["onPhotoChange"];
  photoProps?: Omit<PhotoCardBodyProps, "photo" | "onPhotoChange">;
  /** Raising and linking story threads at this card (the element bar's pop-ups). */
  threads?: ThreadCallbacks & {
    allStoryQuestions?: StoryQuestion[];
    allPlantPayoffs?: PlantPayoff[];
  };
}

const KIND_LABELS: Record<number, string> = {
  [-2]: "Chapter Header",
  [-3]: "Time Skip",
  [-4]: "POV Shift",
  [-5]: "Flashback",
  [-6]: "Monologue",
  [-7]: "Dialogue",
  [-8]: "Time Craft",
  [-9]: "List Card",
  [-10]: "Photo Card",
};

/** The kind's label for a built-in card, the "🎓" opener for a catalogue card, else its name. */
export function StackLabelLine({
  tech,
  onOpenTech,
  subType,
}: {
  tech: Card;
  onOpenTech?: (id: number) => void;
  subType?: string;
}) {
  // A Time Craft card is labelled by its type once it has one.
  const kind = (tech.id === -8 && subType) || KIND_LABELS[tech.id];
  if (kind)
    return (
      <div
        data-stack-label=""
        style={{
          fontSize: 10,
          fontWeight: 700,
          textTransform: "uppercase",
          color: tech.lensColor ?? undefined,
        }}
      >
        {kind}
      </div>
    );
  if (tech.id === -1) return null;
  if ((isTechniqueId(tech.id) || isPsychCardId(tech.id)) && onOpenTech && !tech.placeholder)
    return (
      <button
        type="button"
        data-stack-label=""
        onMouseDown={(e) => e.stopPropagation()}
        onClick={(e) => (e.stopPropagation(), onOpenTech(tech.id))}
        style={{
          border: "none",
          background: "none",
          padding: 0,
          textAlign: "left",
          cursor: "pointer",
          fontSize: 11,
          color: "inherit",
        }}
      >
        🎓 {tech.name}
      </button>
    );
  return (
    <div data-stack-label="" style={{ fontSize: 11 }}>
      {tech.name}
    </div>
  );
}

const SDT_COLORS: Record<SdtScale, string> = {
  speed: "#0ea5e9",
  demand: "#f59e0b",
  tension: "#ef4444",
};
const SDT_LABEL: Record<SdtScale, string> = {
  speed: "Speed",
  demand: "Demand",
  tension: "Tension",
};

export function SdtColumns({ card, onChange }: { card: Card; onChange?: (c: Card) => void }) {
  const steps: Record<SdtScale, number> = {
    speed: speedStep(card.pacingDelta),
    demand: demandStep(card.cognitiveLoad),
    tension: tensionStep(card.powerSuspense),
  };
  return (
    <span style={{ display: "flex", gap: 4 }}>
      {(["speed", "demand", "tension"] as const).map((s) => (
        <button
          key={s}
          data-testid={`sdt-${s}`}
          title={`${SDT_LABEL[s]} — click to cycle`}
          disabled={!onChange}
          onClick={(e) => {
            e.stopPropagation();
            onChange?.(cycleSdt(card, s));
          }}
          style={{
            display: "flex",
            flexDirection: "column",
            gap: 2,
            border: "none",
            background: "transparent",
            padding: 1,
            cursor: onChange ? "pointer" : "default",
          }}
        >
          {[0, 1, 2].map((k) => (
            <i
              key={k}
              style={{
                width: 5,
                height: 5,
                borderRadius: 3,
                background: 2 - k < steps[s] ? SDT_COLORS[s] : "rgba(148,163,184,0.3)",
              }}
            />
          ))}
        </button>
      ))}
    </span>
  );
}

const titleStyle: CSSProperties = {
  font: "inherit",
  color: "inherit",
  fontWeight: 700,
  border: "none",
  background: "transparent",
  resize: "none",
};

/** The card's bold title, editable when the card takes title changes. */
function TitleField({
  placeholder,
  rows,
  title,
  onTitleChange,
}: Pick<StackCardProps, "title" | "onTitleChange"> & { placeholder: string; rows: number }) {
  const stop = (e: React.SyntheticEvent) => e.stopPropagation();
  return (
    <textarea
      placeholder={placeholder}
      value={title ?? ""}
      readOnly={!onTitleChange}
      onChange={(e) => onTitleChange?.(e.target.value)}
      onMouseDown={stop}
      onClick={stop}
      rows={rows}
      style={titleStyle}
    />
  );
}

function StackCardView(p: StackCardProps) {
  const writer = useBeatWriter();
  const fill = parseColorSpec(p.colorLabel);
  const list = p.tech.id === -9 ? readNoteList(p.note) : null;
  const request = () =>
    stackBeatRequest({
      ...p.writerExtras,
      tech: p.tech,
      slotIndex: p.slotIndex,
      stackIndex: p.stackIndex,
      title: p.title,
      note: p.note,
      onNoteChange: p.onNoteChange,
      cardMode: p.cardMode,
      onCardModeChange: p.onCardModeChange,
      wordCountTarget: p.wordCount,
      onWordCountTargetChange: p.onWordCountChange,
    });
  const openWriter = (extra?: Partial<BeatWriterRequest>) => {
    const r = request();
    if (writer && r) writer.openBeatWriter({ ...r, ...extra });
  };
  const box: CSSProperties = {
    width: 200,
    padding: 4,
    boxSizing: "border-box",
    opacity: p.dimmed ? 0.18 : 1,
    transition: "opacity 0.25s",
  };
  const inner: CSSProperties = {
    minHeight: p.compact ? 100 : (200 * 4) / 3,
    borderRadius: 8,
    background: fill?.mode === "fill" ? fill.hex : "#fff",
    borderTop:
      fill?.mode === "accent"
        ? `3px solid ${fill.hex}`
        : `3px solid ${p.tech.lensColor ?? "#94a3b8"}`,
    boxShadow: p.selected ? "0 0 0 2px #6366f1" : "0 1px 3px rgba(0,0,0,0.12)",
    padding: 8,
    display: "flex",
    flexDirection: "column",
    gap: 6,
    fontSize: 12,
    color: fill?.mode === "fill" ? textColorOnFill(fill.hex) : "#1e293b",
  };
  const stop = (e: React.SyntheticEvent) => e.stopPropagation();
  const linked = !p.compact || p.miniView ? linkedRows(p.tech.uid, p) : null;
  const barRef = useRef<DOMRect | null>(null);
  const questionType = useRef("central");
  const [popup, setPopup] = useState<"plants" | "questions" | null>(null);
  const toggle = (kind: "plants" | "questions") => (e: React.MouseEvent<HTMLButtonElement>) => {
    e.stopPropagation();
    barRef.current = e.currentTarget.getBoundingClientRect();
    setPopup((v) => (v === kind ? null : kind));
  };
  const nPlants = linked?.pp.length ?? 0;
  const nQuestions = linked?.sq.length ?? 0;
  const counted = (n: number, one: string) => (n ? `${n} ${one}${n === 1 ? "" : "s"}` : `+ ${one}`);
  return (
    <div style={box} data-testid="stack-card">
      <div style={inner}>
        <div style={{ display: "flex", alignItems: "center", gap: 4 }}>
          {p.isPrimary && <b style={{ fontSize: 9, textTransform: "uppercase" }}>Primary</b>}
          {p.onColorChange && <StackColorPicker value={p.colorLabel} onChange={p.onColorChange} />}
          {p.tech.id !== -2 && p.tech.id !== -8 && (
            <StageMarker
              status={p.status ?? null}
              onSet={p.onSetStatus}
              variant="block"
              hideWhenEmpty
              cardMode={p.cardMode}
              onSetMode={p.onCardModeChange}
            />
          )}
          <span style={{ flex: 1 }} />
          {p.onDuplicate && (
            <button title="Duplicate card" onClick={p.onDuplicate}>
              ❐
            </button>
          )}
          {!p.isPrimary && p.onRemove && (
            <button title="Delete from track" onClick={p.onRemove}>
              ✕
            </button>
          )}
        </div>
        <StackLabelLine
          tech={p.tech}
          onOpenTech={p.onOpenTech}
          subType={p.tech.id === -8 ? readTimeCraftNote(p.note).subType : undefined}
        />
        {p.tech.id === -8 ? (
          <div onMouseDown={stop} onClick={stop}>
            <TimeCraftBody
              note={p.note}
              onNoteChange={p.onNoteChange}
              title={p.title}
              onTitleChange={p.onTitleChange}
              face
              changeLabel="change type"
              lensColor={p.tech.lensColor}
              openWriter={(extra) => openWriter(extra)}
            />
          </div>
        ) : p.tech.id === -10 ? (
          <>
            <TitleField
              placeholder="photo title…"
              rows={1}
              title={p.title}
              onTitleChange={p.onTitleChange}
            />
            <PhotoCardBody
              {...p.photoProps}
              photo={p.slotPhoto}
              onPhotoChange={p.onPhotoChange}
              title={p.title}
            />
          </>
        ) : (
          <>
            <TitleField
              placeholder="beat title…"
              rows={2}
              title={p.title}
              onTitleChange={p.onTitleChange}
            />
            {list ? (
              <ul
                data-testid="stack-list"
                style={{ margin: 0, paddingLeft: 16 }}
                onMouseDown={stop}
              >
                {list.i.map((it, k) => (
                  <li key={k} style={{ textDecoration: it.c ? "line-through" : undefined }}>
                    {list.t !== "bullet" && list.t !== "num" && list.t !== "note" && (
                      <input
                        type="checkbox"
                        checked={it.c}
                        disabled={!p.onNoteChange}
                        onChange={() =>
                          p.onNoteChange?.(
                            writeNoteList(
                              list.t,
                              list.i.map((x, j) => (j === k ? { ...x, c: !x.c } : x)),
                            ),
                          )
                        }
                      />
                    )}
                    {it.x || "item…"}
                  </li>
                ))}
              </ul>
            ) : isHtmlNote(p.note) ? (
              <div
                role="button"
                title="Open beat writer"
                onClick={() => openWriter()}
                style={{
                  minHeight: p.compact ? 72 : 100,
                  cursor: "text",
                  whiteSpace: "pre-wrap",
                  overflow: "hidden",
                }}
              >
                {notePlainText(p.note)}
              </div>
            ) : (
              <textarea
                placeholder="stack notes…"
                value={p.note ?? ""}
                readOnly={!p.onNoteChange}
                onChange={(e) => p.onNoteChange?.(e.target.value)}
                onMouseDown={stop}
                onClick={stop}
                style={{
                  font: "inherit",
                  color: "inherit",
                  minHeight: p.compact ? 72 : 100,
                  border: "none",
                  background: "transparent",
                  resize: "none",
                }}
              />
            )}
          </>
        )}
        {p.characters && !p.compact && <CharacterRows {...p.characters} />}
        {linked && (
          <>
            <LinkedElements rows={linked.sq} onOpen={p.onOpenSqPath} />
            <LinkedElements rows={linked.pp} onOpen={p.onOpenPpPath} />
            <LinkedElements rows={linked.kn} onOpen={p.onOpenKnPath} />
          </>
        )}
        {linked && p.threads && (
          <div
            data-element-bar=""
            style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 3, fontSize: 10 }}
            onMouseDown={stop}
          >
            <button
              type="button"
              onClick={toggle("plants")}
              style={{ color: popup === "plants" || nPlants ? "#0d9488" : undefined }}
            >
              {counted(nPlants, "Plant")}
            </button>
            <button
              type="button"
              onClick={toggle("questions")}
              style={{ color: popup === "questions" || nQuestions ? "#6366f1" : undefined }}
            >
              {counted(nQuestions, "Question")}
            </button>
          </div>
        )}
        {popup && p.threads && (
          <ThreadPopup
            kind={popup}
            variant="stack"
            anchor={barRef.current}
            onClose={() => setPopup(null)}
            uid={p.tech.uid}
            slotIndex={p.slotIndex}
            stackIndex={p.stackIndex}
            questionType={questionType}
            storyQuestions={p.storyQuestions ?? undefined}
            plantPayoffs={p.plantPayoffs ?? undefined}
            {...p.threads}
          />
        )}
        <div style={{ display: "flex", gap: 4, justifyContent: "flex-end" }}>
          {p.tech.id !== -8 && p.tech.id !== -10 && (
            <>
              <button aria-label="Open notes" title="Expand notes" onClick={() => openWriter()}>
                ✎
              </button>
              <button
                aria-label="Open beat writer"
                title="Open Beat Writer"
                onClick={() => openWriter()}
              >
                <img src="/icons/write.png" alt="Open beat writer" width={14} height={14} />
              </button>
            </>
          )}
          <button
            onClick={() => openWriter({ openNotes: true, newNote: !p.stickyNoteCount })}
            style={{ color: p.stickyNoteCount ? "#ca8a04" : undefined }}
          >
            {p.stickyNoteCount
              ? `${p.stickyNoteCount} ${p.stickyNoteCount === 1 ? "Note" : "Notes"}`
              : "Note"}
          </button>
        </div>
        {(p.onChapterTagChange || p.onActTagChange) && (
          <div
            data-testid="stack-tags"
            style={{ display: "flex", alignItems: "center", gap: 6 }}
            onMouseDown={stop}
          >
            {p.onChapterTagChange && (
              <ChapterTagPicker
                currentTag={p.chapterTag ?? null}
                allChapterNames={p.allChapterNames ?? []}
                usedChapterTagNames={p.usedChapterTagNames ?? []}
                chapterColorMap={p.chapterColorMap ?? {}}
                onSelect={p.onChapterTagChange}
                onChapterConflict={
                  p.onChapterConflict
                    ? (name, apply) =>
                        p.onChapterConflict!(name, apply, {
                          slotIdx: p.slotIndex,
                          stackIdx: p.stackIndex,
                          title: p.title ?? null,
                        })
                    : undefined
                }
              />
            )}
            <span style={{ flex: 1 }} />
            {p.onActTagChange && (
              <ActTagPicker
                actTag={p.actTag}
                actInherited={p.actInherited}
                actZones={p.actZones}
                onActTagChange={p.onActTagChange}
                onAddActZone={p.onAddActZone}
              />
            )}
          </div>
        )}
        <div style={{ display: "flex", alignItems: "center", gap: 6, marginTop: "auto" }}>
          {p.onCardModeChange && (
            <button
              title={
                p.cardMode === "research"
                  ? "Research mode — not counted in word goals. Click to switch to Writing."
                  : "Switch to Research mode — excludes from word count goals"
              }
              onClick={() =>
                p.onCardModeChange!(p.cardMode === "research" ? "writing" : "research")
              }
              style={{ color: p.cardMode === "research" ? "#ef4444" : "#94a3b8" }}
            >
              ●
            </button>
          )}
          <input
            placeholder="WC"
            defaultValue={p.wordCount ?? ""}
            onChange={(e) => p.onWordCountChange?.(parseWordTarget(e.target.value))}
            onMouseDown={stop}
            style={{
              width: 44,
              color: p.wordCount ? "#10b981" : undefined,
              opacity: p.cardMode === "research" ? 0.5 : 1,
            }}
          />
          <span style={{ flex: 1, fontSize: 10, opacity: 0.6 }}>{p.tech.categoryName}</span>
          {!p.compact && <SdtColumns card={p.tech} onChange={p.onTechChange} />}
        </div>
      </div>
    </div>
  );
}

const LISTS = new Set<keyof StackCardProps>(["storyQuestions", "plantPayoffs", "knowledgeItems"]);
const sameElements = (x: object, y: object) =>
  Array.isArray(x) && Array.isArray(y) && x.length === y.length && x.every((e, i) => e === y[i]);

/** Functions never compare; other values by identity, then by their JSON. */
export function sameStackCardProps(a: StackCardProps, b: StackCardProps): boolean {
  for (const k of Object.keys(b) as (keyof StackCardProps)[]) {
    const x = a[k];
    const y = b[k];
    if (typeof y === "function" || x === y) continue;
    if (x === null || y === null || typeof x !== "object" || typeof y !== "object") return false;
    if (LISTS.has(k) && sameElements(x, y)) continue;
    if (JSON.stringify(x) !== JSON.stringify(y)) return false;
  }
  return true;
}

export const StackCard = memo(StackCardView, sameStackCardProps);
