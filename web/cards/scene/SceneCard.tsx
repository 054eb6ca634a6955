"use client";
import { memo, useEffect, useRef, useState, type CSSProperties, type DragEvent } from "react";
import type { Card } from "@/cards/model";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { parseColorSpec, isLightColor, type WritingStyle } from "@/writer/format";
import { ColorSwatches, colorDotBackground } from "./ColorSwatches";
import { CharacterRows } from "./CharacterRows";
import { ChapterPopup, ChapterRow, type ChapterChoice } from "./ChapterRow";
import { ScrollingNoteField } from "./ScrollingNoteField";
import { SdtFooter } from "./SdtFooter";
import type { SceneCardParts } from "./sceneCardParts";
import { placePopover } from "./placePopover";
import {
  CARD_WIDTH,
  MIN_CARD_HEIGHT,
  cardKind,
  chapterBandColor,
  chipTextColor,
  countLabel,
  displayMode,
  faceColors,
  ghostCount,
  isOtherBuiltin,
  noteFieldView,
  notesLabel,
  parseWordTarget,
  sceneCardPropsEqual,
  sceneLabelText,
  singleLine,
} from "./sceneCardLogic";
import { characterColor } from "@/templates/characterPalette";
import { useDebouncedText } from "./useDebouncedText";
import { flushPendingEdits } from "./pendingEdits";
import { stopDown, useOutsideClose } from "./useOutsideClose";
import { sceneThreadRows } from "@/cards/kinds/ThreadLists";
import { hasPurpose } from "@/cards/kinds/goalsModel";
import { AddToSceneRow } from "@/cards/kinds/AddToSceneRow";

type Fn<A extends unknown[] = []> = (...a: A) => void;

export interface SceneCardProps {
  slot: Card | null;
  index: number;
  slotIndex?: number;
  sceneLabel?: string | null;
  title?: string | null;
  onTitleChange?: Fn<[string]>;
  note?: string | null;
  onNoteChange?: Fn<[string]>;
  synopsis?: string | null;
  onSynopsisChange?: Fn<[string]>;
  beatDesc?: string | null;
  status?: string | null;
  onSetStatus?: Fn<[string | null]>;
  cardMode?: "writing" | "research";
  onCardModeChange?: Fn<["writing" | "research"]>;
  colorLabel?: string | null;
  onColorChange?: Fn<[string | null]>;
  chars?: string[];
  primaryChars?: string[];
  onCharsChange?: Fn<[string[]]>;
  povChar?: string | null;
  onPovCharChange?: Fn<[string | null]>;
  location?: string | null;
  locations?: string[];
  onLocationChange?: Fn<[string | null]>;
  allLocationNames?: string[];
  allChars?: string[];
  charColors?: Record<string, string>;
  charProfiles?: Record<string, unknown[]>;
  charMotivations?: Record<string, unknown[]> | null;
  onCharMotivationsChange?: Fn<[Record<string, unknown[]>]>;
  motivationsOpen?: boolean;
  onMotivationsClose?: Fn;
  purpose?: unknown;
  onPurposeChange?: Fn<[unknown]>;
  chapterTag?: string | null;
  onChapterTagChange?: Fn<[string | null]>;
  allChapterNames?: string[];
  usedChapterTagNames?: string[];
  chapterColorMap?: Record<string, string>;
  onChapterConflict?: (
    name: string,
    apply: (name: string) => void,
    at: { slotIdx: number; title: string | null },
  ) => void;
  actTag?: string | null;
  onActTagChange?: Fn<[string | null]>;
  actZones?: string[];
  onAddActZone?: Fn<[string]>;
  actInherited?: boolean;
  storyQuestions?: unknown[];
  plantPayoffs?: unknown[];
  knowledgeItems?: unknown[];
  threadProps?: Record<string, unknown>;
  stickyNoteCount?: number;
  wordCount?: number | null;
  onWordCountChange?: Fn<[number | null]>;
  stackCount?: number;
  onOpenStack?: Fn;
  onInlineExpand?: Fn;
  isInlineExpanded?: boolean;
  onSlotChange?: Fn<[Card]>;
  onOpen?: Fn;
  onDuplicate?: Fn;
  onRemove?: Fn;
  onDeleteShell?: Fn;
  otherPlanners?: { id: string; name: string }[];
  onMoveToBoard?: Fn<[string]>;
  slotPhoto?: unknown;
  onPhotoChange?: Fn<[unknown]>;
  photoProps?: Record<string, unknown>;
  beatStyle?: WritingStyle | null;
  compact?: boolean;
  miniView?: boolean;
  isOrphanLane?: boolean;
  isOver?: boolean;
  isInsert?: boolean;
  isDraggingThis?: boolean;
  highlighted?: boolean;
  selected?: boolean;
  dimmed?: boolean;
  isTemplateStart?: boolean;
  /** Tour anchors belong to the board's first card. */
  isFirstCard?: boolean;
  parts?: SceneCardParts;
  onDragStart?: (e: DragEvent) => void;
  onDragEnd?: (e: DragEvent) => void;
  onDragOver?: (e: DragEvent) => void;
  onDragLeave?: (e: DragEvent) => void;
  onDrop?: (e: DragEvent) => void;
}

const WATERMARK: Record<number, string> = {
  [-4]: "👁",
  [-6]: "💬",
  [-7]: "🗨",
  [-8]: "⌛",
  [-9]: "☰",
};

// The card's small icon buttons take their look from one rule (`qx-icon-btn` in the base styles)
// rather than a style of their own: a board draws a dozen on every card, and an element with a
// style of its own is styled alone by the engine, one property at a time.
const ICON_BUTTON = "qx-icon-btn";

// The same look with the colour left to the engine's default for a button, for the buttons that
// show nothing counted in it.
const PLAIN_ICON_BUTTON = "qx-icon-btn-plain";

function frameState(p: SceneCardProps, dark: boolean): CSSProperties {
  if (p.isDraggingThis)
    return { opacity: 0.4, transform: "scale(0.95)", border: "1.5px dashed #94a3b8" };
  if (p.highlighted)
    return {
      boxShadow: "0 0 0 3px rgba(100,116,139,0.6)",
      animation: "qx-pulse 1.6s ease-in-out infinite",
    };
  if (p.isOver && p.isInsert)
    return {
      boxShadow: "0 0 0 2px rgba(100,116,139,0.5)",
      borderLeft: "3px solid rgba(100,116,139,0.7)",
    };
  if (p.isOver) return { boxShadow: "0 0 0 2px rgba(100,116,139,0.5)" };
  if (p.selected)
    return { boxShadow: `0 0 0 2px ${dark ? "rgba(255,255,255,0.7)" : "rgba(44,62,80,0.7)"}` };
  return {};
}

/** Opens the beat writer on this scene with every field and its setter. */
function sceneRequest(
  p: SceneCardProps,
  extra: Partial<BeatWriterRequest> = {},
): BeatWriterRequest {
  const chars = p.chars ?? [];
  let motivations = p.charMotivations ?? null;
  if (!motivations && chars.length && p.charProfiles) {
    const m: Record<string, unknown[]> = {};
    for (const c of chars) if (p.charProfiles[c]?.length) m[c] = p.charProfiles[c];
    motivations = Object.keys(m).length ? m : null;
  }
  return {
    note: p.note ?? null,
    onNoteChange: (t) => p.onNoteChange?.(t),
    synopsis: p.synopsis ?? null,
    onSynopsisChange: p.onSynopsisChange,
    cardMode: p.cardMode ?? "writing",
    onCardModeChange: p.onCardModeChange,
    title: p.title || p.slot?.name || "Scene Notes",
    onTitleChange: p.onTitleChange,
    techName: p.slot?.name ?? null,
    techId: p.slot?.id ?? null,
    slotIdx: p.slotIndex ?? p.index,
    stackIdx: -1,
    cardUid: p.slot?.uid ?? null,
    actLabel: p.actTag ?? null,
    onActTagChange: p.onActTagChange,
    chapterTag: p.chapterTag ?? null,
    onChapterTagChange: p.onChapterTagChange,
    chars,
    onCharsChange: p.onCharsChange,
    location: p.location ?? null,
    onLocationChange: p.onLocationChange,
    purpose: (p.purpose as BeatWriterRequest["purpose"]) ?? null,
    onPurposeChange: p.onPurposeChange as BeatWriterRequest["onPurposeChange"],
    slotMotivations: motivations as BeatWriterRequest["slotMotivations"],
    onMotivationsChange: p.onCharMotivationsChange as BeatWriterRequest["onMotivationsChange"],
    allChars: p.allChars,
    wordCountTarget: p.wordCount ?? null,
    onWordCountTargetChange: p.onWordCountChange,
    actZones: p.actZones,
    allChapterNames: p.allChapterNames,
    usedChapterTagNames: p.usedChapterTagNames,
    chapterColorMap: p.chapterColorMap,
    allLocationNames: p.allLocationNames,
    beatStyle: p.beatStyle ?? null,
    ...extra,
  };
}

function EmptyCell(p: SceneCardProps & { openWriter: () => void }) {
  const [title, setTitle] = useState(p.title ?? "");
  useEffect(() => setTitle(p.title ?? ""), [p.title]);
  const { StageMarker } = p.parts ?? {};
  const tall = !!(p.title || p.beatDesc);
  return (
    <div
      className="qx-card-cv qx-empty-cell"
      draggable
      data-empty-cell=""
      onDragStart={p.onDragStart}
      onDragEnd={p.onDragEnd}
      onDragOver={p.onDragOver}
      onDragLeave={p.onDragLeave}
      onDrop={p.onDrop}
      style={{
        width: CARD_WIDTH,
        aspectRatio: "3 / 4",
        minHeight: tall ? MIN_CARD_HEIGHT : undefined,
        boxSizing: "border-box",
        border: `${p.isTemplateStart ? 2 : 1.5}px dashed ${p.isTemplateStart ? "#64748b" : "rgba(100,116,139,0.45)"}`,
        borderRadius: 12,
        padding: 8,
        opacity: p.isDraggingThis ? 0.4 : p.dimmed ? 0.18 : 1,
        transform: p.isOver ? "scale(1.03)" : undefined,
        transition: "opacity 0.25s, transform 0.15s",
        display: "flex",
        flexDirection: "column",
        gap: 6,
      }}
    >
      {p.isOver ? (
        <div style={{ margin: "auto", fontSize: 13, opacity: 0.7 }}>Drop here</div>
      ) : (
        <>
          <div style={{ display: "flex", alignItems: "center", gap: 4, fontSize: 11 }}>
            <span style={{ fontWeight: 700 }}>{sceneLabelText(p.sceneLabel, p.index)}</span>
            <span>·</span>
            {StageMarker && (
              <StageMarker
                status={p.status ?? null}
                onSetStatus={p.onSetStatus}
                variant="block"
                cardMode={p.cardMode}
              />
            )}
            {p.isTemplateStart && <span style={{ opacity: 0.7 }}>▸ start</span>}
            <span style={{ flex: 1 }} />
            {p.onDeleteShell && (
              <button
                type="button"
                title="Remove this beat"
                aria-label="Remove this beat"
                onMouseDown={stopDown}
                onClick={p.onDeleteShell}
                className={ICON_BUTTON}
              >
                ✕
              </button>
            )}
          </div>
          <textarea
            aria-label="Scene title"
            rows={1}
            spellCheck
            value={title}
            placeholder={(p.stackCount ?? 0) > 1 ? "stack title…" : "beat title…"}
            onMouseDown={stopDown}
            onDragStart={(e) => e.preventDefault()}
            onChange={(e) => {
              const t = singleLine(e.currentTarget.value);
              setTitle(t);
              p.onTitleChange?.(t);
            }}
            onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), e.currentTarget.blur())}
            style={{
              resize: "none",
              border: "none",
              background: "transparent",
              font: "inherit",
              fontSize: 14,
              fontWeight: 600,
              color: "inherit",
              outline: "none",
            }}
          />
          {p.beatDesc && <div style={{ fontSize: 11, opacity: 0.65 }}>{p.beatDesc}</div>}
        </>
      )}
    </div>
  );
}

function SceneCardView(p: SceneCardProps) {
  const { theme } = useTheme();
  const dark = theme === "obsidian";
  const writer = useBeatWriter();
  const parts = p.parts ?? {};
  const mode = displayMode(p.compact, p.miniView);
  const kind = cardKind(p.slot);
  const stackCount = p.stackCount ?? (p.slot ? 1 : 0);
  const charsShown = p.chars ?? [];
  const [title, setTitle] = useDebouncedText(p.title ?? "", p.onTitleChange);
  const synopsisSetter = p.onSynopsisChange ?? p.onNoteChange;
  const [synopsis, setSynopsis] = useDebouncedText(
    (p.onSynopsisChange ? p.synopsis : p.note) ?? "",
    synopsisSetter,
  );
  const [colorOpen, setColorOpen] = useState(false);
  const [moveOpen, setMoveOpen] = useState(false);
  const [chapterAnchor, setChapterAnchor] = useState<DOMRect | null>(null);
  const [threadPopup, setThreadPopup] = useState<"plants" | "questions" | null>(null);
  const [goalsOpen, setGoalsOpen] = useState(false);
  const threadAnchorRef = useRef<DOMRect | null>(null);
  const questionType = useRef("central");
  const dotRef = useRef<HTMLButtonElement>(null);
  const colorRef = useRef<HTMLDivElement>(null);
  const moveBtn = useRef<HTMLButtonElement>(null);
  const moveRef = useRef<HTMLDivElement>(null);
  useOutsideClose(colorOpen, [dotRef, colorRef], () => setColorOpen(false));
  useOutsideClose(moveOpen, [moveBtn, moveRef], () => setMoveOpen(false));

  // Text still held back by the fields goes to the board first, and the writer opens on it.
  const openWriter = (extra: Partial<BeatWriterRequest> = {}) => {
    flushPendingEdits();
    const typed = p.onSynopsisChange ? { synopsis } : { note: synopsis };
    writer?.openBeatWriter(sceneRequest({ ...p, title, ...typed }, extra));
  };

  if (!p.slot) return <EmptyCell {...p} openWriter={() => openWriter()} />;

  const face = faceColors(p.colorLabel, p.slot, dark, mode !== "full");
  const spec = parseColorSpec(p.colorLabel);
  const research = p.cardMode === "research";
  const full = mode === "full";
  const hasFooter = mode !== "compact" && !p.isOrphanLane;
  const tour = (name: string) => (p.isFirstCard ? name : undefined);
  const chapter: ChapterChoice | null = p.onChapterTagChange
    ? {
        chapterTag: p.chapterTag ?? null,
        onChapterTagChange: (n) => p.onChapterTagChange?.(n),
        allChapterNames: p.allChapterNames,
        usedChapterTagNames: p.usedChapterTagNames,
        chapterColorMap: p.chapterColorMap,
        onChapterConflict: p.onChapterConflict
          ? (name, apply) =>
              p.onChapterConflict!(name, apply, {
                slotIdx: p.slotIndex ?? p.index,
                title: p.title ?? null,
              })
          : undefined,
      }
    : null;
  const field = noteFieldView({ note: p.note, synopsis, hasSynopsisSetter: !!p.onSynopsisChange });
  const noteText = p.onSynopsisChange ? synopsis : field.text;
  const maxH = mode !== "compact" && !p.onInlineExpand ? MIN_CARD_HEIGHT * 1.6 : undefined;
  const special = kind === "timeCraft" || kind === "noteList";
  const threadAnchor = {
    uid: p.slot.uid,
    slotIndex: p.slotIndex,
    title: p.title,
    povChar: p.povChar,
    anchoredOnly: kind === "timeCraft",
  };
  const threadRows = sceneThreadRows({
    ...threadAnchor,
    storyQuestions: p.storyQuestions as never,
    plantPayoffs: p.plantPayoffs as never,
  });
  const plants = threadRows.pp.length;
  const questions = threadRows.sq.length;
  // Note/List cards draw their rows and bar at every height; Time Craft at full height only.
  const rows = full || kind === "noteList";
  const bar = kind === "noteList" || (kind === "timeCraft" ? full : mode !== "compact");
  const ownChars = p.primaryChars?.length ? p.primaryChars : charsShown;
  const notes = p.stickyNoteCount ?? 0;
  const ghosts = ghostCount(stackCount);
  const showDuplicate = kind !== "timeCraft" && kind !== "photo";
  const Icon = parts.BeatWriterButtonIcon;
  const Body =
    kind === "timeCraft" ? parts.TimeCraftBody : kind === "noteList" ? parts.NoteListBody : null;

  return (
    <div className="qx-sc-wrap" style={{ width: CARD_WIDTH, opacity: p.dimmed ? 0.18 : 1 }}>
      {Array.from({ length: ghosts }, (_, g) => (
        <div
          key={g}
          aria-hidden
          data-ghost-card=""
          className="qx-sc-ghost"
          style={{
            top: -4 - g * 3,
            background: dark ? (g ? "#1a1d30" : "#222538") : g ? "#c8c8c8" : "#e0e0e0",
            transform: `rotate(${g ? -1.8 : 1.4}deg)`,
          }}
        />
      ))}
      <div
        className="qx-card-cv qx-sc-card"
        data-scene-card=""
        data-display={mode}
        draggable
        onDragStart={p.onDragStart}
        onDragEnd={p.onDragEnd}
        onDragOver={p.onDragOver}
        onDragLeave={p.onDragLeave}
        onDrop={p.onDrop}
        style={{
          width: CARD_WIDTH,
          paddingTop: stackCount > 1 ? 13 : undefined,
          minHeight: full || kind === "noteList" ? MIN_CARD_HEIGHT : undefined,
          maxHeight: maxH,
          background: face.background,
          color: face.color,
          ...(spec?.mode === "accent" && !p.chapterTag
            ? { borderTop: `3px solid ${spec.hex}` }
            : {}),
          ...(isOtherBuiltin(kind) && !spec && !p.chapterTag
            ? { borderTop: `3px dashed ${p.slot.lensColor ?? "#94a3b8"}70` }
            : {}),
          ...frameState(p, dark),
        }}
      >
        {p.chapterTag && chapter && (
          <button
            type="button"
            title={`Chapter: ${p.chapterTag} — click to change`}
            onMouseDown={stopDown}
            onClick={(e) => setChapterAnchor(e.currentTarget.getBoundingClientRect())}
            className="qx-sc-band"
            style={(() => {
              const band = chapterBandColor(
                p.colorLabel,
                p.chapterTag,
                p.chapterColorMap,
                p.allChapterNames,
              );
              return {
                height: full ? 22 : 18,
                background: band,
                color: isLightColor(band) ? "#1b1e28" : "#ffffff",
              } as CSSProperties;
            })()}
          >
            {p.chapterTag}
          </button>
        )}
        <div className="qx-card-header">
          <span className="qx-sc-bold" data-scene-label="">
            {sceneLabelText(p.sceneLabel, p.index)}
          </span>
          {p.onColorChange && (
            <button
              ref={dotRef}
              type="button"
              className="qx-hover-show qx-sc-dot"
              title="Set colour label"
              aria-label="Set colour label"
              onMouseDown={stopDown}
              onClick={() => setColorOpen((v) => !v)}
              style={{
                background: colorDotBackground(
                  p.colorLabel,
                  "conic-gradient(red, yellow, lime, aqua, blue, magenta, red)",
                ),
              }}
            />
          )}
          {kind !== "timeCraft" && kind !== "photo" && parts.StageMarker && (
            <parts.StageMarker
              status={p.status ?? null}
              onSetStatus={p.onSetStatus}
              variant="card"
              tour={tour("scene-status")}
              cardMode={p.cardMode}
              onSetMode={p.onCardModeChange}
              onDark={face.color === "#ffffff"}
            />
          )}
          <span className="qx-sc-fill" />
          {showDuplicate && p.onDuplicate && (
            <button
              type="button"
              className={`${ICON_BUTTON} qx-hover-show`}
              title="Duplicate stack"
              aria-label="Duplicate stack"
              onMouseDown={stopDown}
              onClick={p.onDuplicate}
            >
              ❐
            </button>
          )}
          {p.onMoveToBoard && (p.otherPlanners?.length ?? 0) > 0 && (
            <button
              ref={moveBtn}
              type="button"
              className={`${ICON_BUTTON} qx-hover-show`}
              title="Move to board"
              aria-label="Move to board"
              onMouseDown={stopDown}
              onClick={() => setMoveOpen((v) => !v)}
            >
              ↑
            </button>
          )}
          {p.onRemove && (
            <button
              type="button"
              className={`${ICON_BUTTON} qx-hover-show`}
              title="Delete from track"
              aria-label="Delete from track"
              onMouseDown={stopDown}
              onClick={p.onRemove}
            >
              ✕
            </button>
          )}
        </div>

        {kind === "photo" ? (
          <>
            <textarea
              aria-label="Scene title"
              rows={1}
              value={title}
              placeholder="photo title…"
              onMouseDown={stopDown}
              onDragStart={(e) => e.preventDefault()}
              onChange={(e) => setTitle(singleLine(e.currentTarget.value))}
              onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), e.currentTarget.blur())}
              style={{
                resize: "none",
                border: "none",
                background: "transparent",
                font: "inherit",
                fontSize: 14,
                fontWeight: 600,
                color: "inherit",
                outline: "none",
              }}
            />
            {parts.PhotoBody && (
              <parts.PhotoBody
                photo={p.slotPhoto}
                onPhotoChange={p.onPhotoChange}
                compact={p.compact}
                miniView={p.miniView}
                title={p.title}
                chars={charsShown}
                allChars={p.allChars}
                allLocationNames={p.allLocationNames}
                onCharsChange={p.onCharsChange}
                onLocationChange={p.onLocationChange}
                {...p.photoProps}
              />
            )}
            {mode !== "compact" && (
              <ScrollingNoteField
                text={noteText}
                placeholder="Caption or scene notes…"
                onChange={setSynopsis}
                maxHeight={80}
              />
            )}
          </>
        ) : Body ? (
          <Body
            note={p.note}
            onNoteChange={p.onNoteChange}
            title={p.title}
            onTitleChange={p.onTitleChange}
            compact={p.compact}
            miniView={p.miniView}
            titlePlaceholder={stackCount > 1 ? "stack title…" : "beat title…"}
            face={full}
            lensColor={p.slot.lensColor}
            openWriter={openWriter}
          />
        ) : (
          <>
            <textarea
              aria-label="Scene title"
              rows={1}
              spellCheck
              value={title}
              placeholder={stackCount > 1 ? "stack title…" : "beat title…"}
              onMouseDown={stopDown}
              onDragStart={(e) => e.preventDefault()}
              onChange={(e) => setTitle(singleLine(e.currentTarget.value))}
              onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), e.currentTarget.blur())}
              className="qx-sc-title"
            />
            {mode === "mini" && !p.isOrphanLane && charsShown.length > 0 && (
              <div
                style={{ display: "flex", gap: 3, flexWrap: "wrap", fontSize: 10 }}
                data-mini-chips=""
              >
                {charsShown.slice(0, 3).map((c) => {
                  const bg = p.charColors?.[c] ?? characterColor(c, p.charColors);
                  return (
                    <span
                      key={c}
                      style={{
                        padding: "0 5px",
                        borderRadius: 8,
                        background: bg,
                        color: chipTextColor(bg),
                      }}
                    >
                      {c}
                    </span>
                  );
                })}
                {charsShown.length > 3 && <span>+{charsShown.length - 3}</span>}
              </div>
            )}
            <div data-tour={tour("scene-note")} className="qx-sc-note">
              <div className="qx-sc-note-tools">
                <button
                  type="button"
                  title="Expand notes"
                  data-tour={tour("btn-bwm-expand")}
                  onMouseDown={stopDown}
                  onClick={() => openWriter()}
                  className={ICON_BUTTON}
                >
                  {Icon ? (
                    <Icon style={p.beatStyle} alt="Open notes" size={14} />
                  ) : (
                    <span aria-label="Open notes">⤢</span>
                  )}
                </button>
                <button
                  type="button"
                  title="Open Beat Writer"
                  aria-label="Open Beat Writer"
                  onMouseDown={stopDown}
                  onClick={() => openWriter()}
                  className={ICON_BUTTON}
                >
                  <img src="/icons/write.png" alt="Open beat writer" width={14} height={14} />
                </button>
              </div>
              <ScrollingNoteField
                text={noteText}
                placeholder={field.placeholder}
                onChange={field.readOnly ? undefined : setSynopsis}
                onOpen={field.readOnly ? () => openWriter() : undefined}
                title={field.readOnly ? "Written in the beat writer. Click to open it." : undefined}
              />
            </div>
          </>
        )}

        {rows && chapter && (
          <ChapterRow c={chapter} style={p.beatStyle} onOpen={setChapterAnchor} />
        )}
        {rows && parts.ActTagPicker && p.onActTagChange && (
          <parts.ActTagPicker
            actTag={p.actTag}
            onActTagChange={p.onActTagChange}
            actZones={p.actZones}
            onAddActZone={p.onAddActZone}
            inherited={p.actInherited}
          />
        )}
        {special && rows && (p.onCharsChange || p.onLocationChange) && (
          <CharacterRows
            chars={ownChars}
            primaryChars={ownChars}
            onCharsChange={p.onCharsChange}
            location={p.location}
            locations={p.locations}
            onLocationChange={p.onLocationChange}
            allLocationNames={p.allLocationNames}
            beforeLocation={
              kind === "noteList" && p.onPurposeChange ? (
                <button
                  type="button"
                  data-motivations=""
                  onMouseDown={stopDown}
                  onClick={() => setGoalsOpen(true)}
                  className={ICON_BUTTON}
                  style={{
                    fontSize: 10,
                    display: "flex",
                    gap: 4,
                    alignItems: "center",
                  }}
                >
                  <i
                    style={{
                      width: 7,
                      height: 7,
                      transform: "rotate(45deg)",
                      background: hasPurpose(p.purpose)
                        ? "rgba(91,106,191,0.85)"
                        : "rgba(100,116,139,0.4)",
                    }}
                  />
                  Motivations
                </button>
              ) : undefined
            }
          />
        )}
        {!special && full && (p.onCharsChange || p.onLocationChange) && (
          <CharacterRows
            chars={charsShown}
            primaryChars={p.primaryChars ?? charsShown}
            onCharsChange={p.onCharsChange}
            povChar={p.povChar}
            onPovCharChange={p.onPovCharChange}
            allChars={p.allChars}
            charColors={p.charColors}
            location={p.location}
            locations={p.locations}
            onLocationChange={p.onLocationChange}
            allLocationNames={p.allLocationNames}
          />
        )}
        {full && !special && kind !== "photo" && (p.onCharsChange || p.onLocationChange) && (
          <AddToSceneRow
            title={title}
            synopsis={noteText}
            chars={charsShown}
            allChars={p.onCharsChange ? p.allChars : undefined}
            location={p.location ?? null}
            acceptsLocation={!!p.onLocationChange}
            allLocationNames={p.allLocationNames}
            charColors={p.charColors}
            dark={dark}
            onAddChar={(n) => p.onCharsChange?.([...(p.primaryChars ?? charsShown), n])}
            onSetLocation={(n) => p.onLocationChange?.(n)}
          />
        )}
        {full && kind !== "noteList" && parts.ThreadLists && (
          <parts.ThreadLists
            storyQuestions={p.storyQuestions}
            plantPayoffs={p.plantPayoffs}
            knowledgeItems={p.knowledgeItems}
            dark={dark}
            {...threadAnchor}
            {...p.threadProps}
          />
        )}

        {research && p.onCardModeChange && (
          <div
            style={{
              background: "rgb(162, 15, 13)",
              color: "#fff",
              borderRadius: 6,
              padding: "3px 6px",
              fontSize: 11,
              display: "flex",
              justifyContent: "space-between",
            }}
          >
            Not in Manuscript
            <button
              type="button"
              onMouseDown={stopDown}
              onClick={() => p.onCardModeChange?.("writing")}
              className={ICON_BUTTON}
              style={{ color: "#fff", fontSize: 11 }}
            >
              + Add back
            </button>
          </div>
        )}

        {bar && (
          <div className="qx-card-bottom">
            <button
              type="button"
              onMouseDown={stopDown}
              onClick={(e) => {
                threadAnchorRef.current = e.currentTarget.getBoundingClientRect();
                setThreadPopup((v) => (v === "plants" ? null : "plants"));
              }}
              className={PLAIN_ICON_BUTTON}
              style={{
                fontSize: 11,
                color: plants || threadPopup === "plants" ? "#0d9488" : undefined,
                textAlign: "left",
              }}
            >
              {countLabel(plants, "Plant")}
            </button>
            <button
              type="button"
              title="Story questions"
              onMouseDown={stopDown}
              onClick={(e) => {
                threadAnchorRef.current = e.currentTarget.getBoundingClientRect();
                setThreadPopup((v) => (v === "questions" ? null : "questions"));
              }}
              className={PLAIN_ICON_BUTTON}
              style={{
                fontSize: 11,
                color: questions || threadPopup === "questions" ? "#365690" : undefined,
                textAlign: "left",
              }}
            >
              {countLabel(questions, "Question")}
            </button>
            <span className="qx-sc-line qx-sc-across">
              <button
                type="button"
                onMouseDown={stopDown}
                onClick={() => openWriter({ openNotes: true, newNote: notes === 0 })}
                className={PLAIN_ICON_BUTTON}
                style={{ fontSize: 11, color: notes ? "#ca8a04" : undefined }}
              >
                🗒 {notesLabel(notes)}
              </button>
              {p.onCardModeChange && !research && !special && (
                <button
                  type="button"
                  title="Switch to Research mode — excludes from word count goals"
                  aria-label="Switch to Research mode"
                  onMouseDown={stopDown}
                  onClick={() => p.onCardModeChange?.("research")}
                  className={ICON_BUTTON}
                >
                  {/* The magnifier, not the microscope: the engine's first drawing of the colour
                      microscope glyph takes over 100 MB that it never hands back. */}
                  🔍
                </button>
              )}
              {p.onWordCountChange && (
                <input
                  aria-label="Word count target"
                  inputMode="numeric"
                  placeholder={special ? "WC" : "TWC"}
                  defaultValue={p.wordCount ?? ""}
                  key={p.wordCount ?? "none"}
                  onMouseDown={stopDown}
                  onDragStart={(e) => e.preventDefault()}
                  onChange={(e) => p.onWordCountChange?.(parseWordTarget(e.currentTarget.value))}
                  className="qx-sc-target"
                  style={{
                    color: p.wordCount ? "#10b981" : "inherit",
                    opacity: research ? 0.4 : 1,
                  }}
                />
              )}
            </span>
          </div>
        )}

        {hasFooter && (
          <SdtFooter card={p.slot} kind={kind} onSlotChange={p.onSlotChange} onOpen={p.onOpen} />
        )}

        {stackCount > 1 && (
          <div className="qx-sc-stack-row">
            <span data-stack-count="">×{stackCount} cards</span>
            <span className="qx-sc-fill" />
            <button
              type="button"
              title="Open stack popup"
              onMouseDown={stopDown}
              onClick={p.onOpenStack}
              className={ICON_BUTTON}
              style={{ fontSize: 11 }}
            >
              View
            </button>
            {!p.isOrphanLane && (
              <button
                type="button"
                title={p.isInlineExpanded ? "Collapse inline view" : "Expand inline in track"}
                onMouseDown={stopDown}
                onClick={p.onInlineExpand}
                className={ICON_BUTTON}
                style={{ fontSize: 11 }}
              >
                {p.isInlineExpanded ? "Collapse" : "Expand"}
              </button>
            )}
          </div>
        )}

        {isOtherBuiltin(kind) && WATERMARK[p.slot.id] && (
          <span
            aria-hidden
            style={{
              position: "absolute",
              bottom: 6,
              left: "50%",
              transform: "translateX(-50%)",
              fontSize: 40,
              opacity: 0.07,
              pointerEvents: "none",
            }}
          >
            {WATERMARK[p.slot.id]}
          </span>
        )}
      </div>

      {colorOpen &&
        p.onColorChange &&
        (() => {
          const r = dotRef.current?.getBoundingClientRect();
          const pos = r ? placePopover(r, 252, 549) : { top: 40, left: 8 };
          return (
            <div
              ref={colorRef}
              role="dialog"
              aria-label="Colour label"
              onMouseDown={stopDown}
              style={{
                position: "fixed",
                top: pos.top,
                left: pos.left,
                width: 252,
                maxHeight: "calc(100vh - 44px)",
                overflowY: "auto",
                zIndex: 70,
                background: "#fff",
                color: "#1b1e28",
                borderRadius: 10,
                padding: 10,
                boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
                boxSizing: "border-box",
              }}
            >
              <ColorSwatches
                value={p.colorLabel}
                split
                onPick={(v) => {
                  p.onColorChange?.(v);
                  setColorOpen(false);
                }}
              />
            </div>
          );
        })()}
      {moveOpen &&
        (() => {
          const r = moveBtn.current?.getBoundingClientRect();
          return (
            <div
              ref={moveRef}
              role="menu"
              aria-label="Move card to board"
              onMouseDown={stopDown}
              style={{
                position: "fixed",
                top: (r?.bottom ?? 0) + 4,
                left: Math.min(r?.left ?? 0, window.innerWidth - 212),
                width: 204,
                zIndex: 70,
                background: "#fff",
                color: "#1b1e28",
                borderRadius: 10,
                padding: 8,
                boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
                fontSize: 12,
              }}
            >
              <div style={{ fontWeight: 700 }}>Move card to board</div>
              <div style={{ opacity: 0.7, fontSize: 11, marginBottom: 4 }}>
                Card and stacks land in Orphan Scenes on the chosen board.
              </div>
              {(p.otherPlanners ?? []).map((b) => (
                <button
                  key={b.id}
                  type="button"
                  role="menuitem"
                  onClick={() => {
                    p.onMoveToBoard?.(b.id);
                    setMoveOpen(false);
                  }}
                  style={{
                    display: "block",
                    width: "100%",
                    textAlign: "left",
                    border: "none",
                    background: "none",
                    cursor: "pointer",
                    padding: "3px 2px",
                  }}
                >
                  ↑ {b.name}
                </button>
              ))}
            </div>
          );
        })()}
      {chapterAnchor && chapter && (
        <ChapterPopup c={chapter} anchor={chapterAnchor} onClose={() => setChapterAnchor(null)} />
      )}
      {threadPopup && parts.ThreadPopup && (
        <parts.ThreadPopup
          kind={threadPopup}
          onClose={() => setThreadPopup(null)}
          anchor={threadAnchorRef.current}
          storyQuestions={p.storyQuestions}
          plantPayoffs={p.plantPayoffs}
          chars={charsShown}
          location={p.location}
          {...threadAnchor}
          anchoredOnly={false}
          questionType={questionType}
          {...p.threadProps}
        />
      )}
      {(p.motivationsOpen || goalsOpen) && p.onPurposeChange && parts.GoalsDialog && (
        <parts.GoalsDialog
          onClose={() => {
            setGoalsOpen(false);
            p.onMotivationsClose?.();
          }}
          purpose={p.purpose}
          onPurposeChange={p.onPurposeChange}
          charMotivations={p.charMotivations}
          onCharMotivationsChange={p.onCharMotivationsChange}
          chars={p.chars}
          onCharsChange={
            p.onCharsChange
              ? (l: string[]) =>
                  p.onCharsChange?.([
                    ...(p.primaryChars ?? charsShown),
                    ...l.filter((n) => !charsShown.includes(n)),
                  ])
              : undefined
          }
          allChars={p.allChars}
          charColors={p.charColors}
          title={p.title}
          cardName={p.slot.name}
        />
      )}
    </div>
  );
}

/** The card of one slot; drawn again only when a value (not a callback) changed. */
export const SceneCard = memo(SceneCardView, (a, b) =>
  sceneCardPropsEqual(
    a as unknown as Record<string, unknown>,
    b as unknown as Record<string, unknown>,
  ),
);
