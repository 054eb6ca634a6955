"use client";
// The body of a Note/List card: a free note or one of six lists, kept in the slot's note as JSON.
import { useRef, useState, type CSSProperties } from "react";
import { ScrollingNoteField } from "@/cards/scene/ScrollingNoteField";
import { useDebouncedText } from "@/cards/scene/useDebouncedText";
import { singleLine } from "@/cards/scene/sceneCardLogic";
import { stopDown } from "@/cards/scene/useOutsideClose";
import { writeNoteList, type NoteListItem } from "@/cards/stack/noteListEncoding";
import {
  LIST_TYPES,
  chooseListType,
  listCount,
  listTypeInfo,
  moveItem,
  noteListOrText,
  switchLosesText,
} from "./noteListTypes";
import { titleStyle } from "./TimeCraftBody";

export interface NoteListBodyProps {
  note?: string | null;
  onNoteChange?: (note: string) => void;
  title?: string | null;
  onTitleChange?: (t: string) => void;
  /** Asks before an edit that throws text away; the window's own confirm when absent. */
  confirm?: (message: string) => boolean;
}

const small: CSSProperties = {
  border: "none",
  background: "none",
  color: "inherit",
  cursor: "pointer",
  padding: "0 2px",
  fontSize: 11,
};

function Mark({
  mark,
  k,
  item,
  onToggle,
}: {
  mark: string;
  k: number;
  item: NoteListItem;
  onToggle?: () => void;
}) {
  if (mark === "check")
    return (
      <input
        type="checkbox"
        aria-label="Done"
        checked={item.c}
        disabled={!onToggle}
        onMouseDown={stopDown}
        onChange={onToggle}
        style={{ margin: 0 }}
      />
    );
  return (
    <span style={{ fontSize: 11, opacity: 0.7 }}>{mark === "number" ? `${k + 1}.` : "•"}</span>
  );
}

export function NoteListBody(p: NoteListBodyProps) {
  const [title, setTitle] = useDebouncedText(p.title ?? "", p.onTitleChange);
  const [choosing, setChoosing] = useState(false);
  const [unfolded, setUnfolded] = useState(false);
  const [dragFrom, setDragFrom] = useState<number | null>(null);
  const rows = useRef<(HTMLTextAreaElement | null)[]>([]);
  const focusNext = useRef<number | null>(null);
  const { content } = noteListOrText(p.note);
  const listOpen = !content || choosing;
  const info = content ? listTypeInfo(content.t) : null;
  const items = content?.i ?? [];
  const save = (next: NoteListItem[]) =>
    content && p.onNoteChange?.(writeNoteList(content.t, next));
  const ask = p.confirm ?? ((m: string) => window.confirm(m));

  const choose = (t: string) => {
    if (
      switchLosesText(p.note, t) &&
      !ask("Turn this list into a note? Only the first item's text stays.")
    )
      return;
    p.onNoteChange?.(chooseListType(p.note, t));
    setChoosing(false);
  };

  const folded = !!info && info.mark !== "text" && items.length > 4 && !unfolded;

  return (
    <div
      data-note-list={content?.t ?? ""}
      style={{ display: "flex", flexDirection: "column", gap: 4 }}
    >
      <textarea
        aria-label="Scene title"
        rows={1}
        value={title}
        placeholder="list title…"
        onMouseDown={stopDown}
        onDragStart={(e) => e.preventDefault()}
        onChange={(e) => setTitle(singleLine(e.currentTarget.value))}
        onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), e.currentTarget.blur())}
        style={titleStyle}
      />
      {listOpen ? (
        <div
          role="group"
          aria-label="Select list type"
          style={{ display: "flex", flexDirection: "column", gap: 2 }}
        >
          <div style={{ display: "flex", fontSize: 11, fontWeight: 700 }}>
            Select list type
            <span style={{ flex: 1 }} />
            {content && (
              <button
                type="button"
                onMouseDown={stopDown}
                onClick={() => setChoosing(false)}
                style={{ ...small, opacity: 0.7 }}
              >
                cancel
              </button>
            )}
          </div>
          {LIST_TYPES.map((t) => (
            <button
              key={t.t}
              type="button"
              onMouseDown={stopDown}
              onClick={() => choose(t.t)}
              style={{
                ...small,
                textAlign: "left",
                border: "1px solid rgba(100,116,139,0.3)",
                borderRadius: 6,
                padding: "2px 6px",
              }}
            >
              <b style={{ display: "block" }}>{t.label}</b>
              <span style={{ fontSize: 9, opacity: 0.65 }}>{t.hint}</span>
            </button>
          ))}
        </div>
      ) : info?.mark === "text" ? (
        <ScrollingNoteField
          text={items[0]?.x ?? ""}
          placeholder="Write your note here…"
          onChange={(x) => save([{ x, c: false }])}
        />
      ) : folded ? (
        <div
          data-folded=""
          style={{ display: "flex", flexDirection: "column", gap: 2, fontSize: 11 }}
        >
          {items.slice(0, 3).map((it, k) => (
            <div key={k} style={{ display: "flex", gap: 4, alignItems: "center" }}>
              <Mark mark={info!.mark} k={k} item={it} />
              <span
                style={{
                  textDecoration: it.c ? "line-through" : undefined,
                  opacity: it.x ? 1 : 0.5,
                }}
              >
                {it.x || "item…"}
              </span>
            </div>
          ))}
          <button
            type="button"
            onMouseDown={stopDown}
            onClick={() => setUnfolded(true)}
            style={{ ...small, textAlign: "left", opacity: 0.7 }}
          >
            and {items.length - 3} more…
          </button>
        </div>
      ) : (
        <>
          <div
            style={{
              maxHeight: 160,
              overflowY: "auto",
              display: "flex",
              flexDirection: "column",
              gap: 2,
            }}
          >
            {items.map((it, k) => (
              <div
                key={k}
                data-list-row={k}
                onDragOver={(e) => dragFrom !== null && e.preventDefault()}
                onDrop={(e) => {
                  e.preventDefault();
                  e.stopPropagation();
                  if (dragFrom !== null && dragFrom !== k) save(moveItem(items, dragFrom, k));
                  setDragFrom(null);
                }}
                style={{ display: "flex", gap: 3, alignItems: "center" }}
              >
                <span
                  draggable
                  title="Drag to reorder"
                  onMouseDown={stopDown}
                  onDragStart={(e) => {
                    e.stopPropagation();
                    e.dataTransfer.setData("text/plain", "");
                    setDragFrom(k);
                  }}
                  onDragEnd={() => setDragFrom(null)}
                  style={{ cursor: "grab", fontSize: 10, opacity: 0.5 }}
                >
                  ⠿
                </span>
                <Mark
                  mark={info!.mark}
                  k={k}
                  item={it}
                  onToggle={() => save(items.map((x, j) => (j === k ? { ...x, c: !x.c } : x)))}
                />
                <textarea
                  ref={(el) => {
                    rows.current[k] = el;
                    if (el && focusNext.current === k) {
                      focusNext.current = null;
                      el.focus();
                    }
                  }}
                  aria-label="List item"
                  rows={1}
                  value={it.x}
                  placeholder="item…"
                  onMouseDown={stopDown}
                  onDragStart={(e) => e.preventDefault()}
                  onChange={(e) =>
                    save(
                      items.map((x, j) =>
                        j === k ? { ...x, x: singleLine(e.currentTarget.value) } : x,
                      ),
                    )
                  }
                  onKeyDown={(e) => {
                    if (e.key === "Enter") {
                      e.preventDefault();
                      focusNext.current = k + 1;
                      save([...items.slice(0, k + 1), { x: "", c: false }, ...items.slice(k + 1)]);
                    } else if (e.key === "Backspace" && !it.x && items.length > 1) {
                      e.preventDefault();
                      focusNext.current = Math.max(0, k - 1);
                      save(items.filter((_, j) => j !== k));
                    }
                  }}
                  style={{
                    flex: 1,
                    minWidth: 0,
                    resize: "none",
                    border: "none",
                    background: "transparent",
                    color: "inherit",
                    font: "inherit",
                    fontSize: 11,
                    textDecoration: it.c ? "line-through" : undefined,
                    outline: "none",
                  }}
                />
                <button
                  type="button"
                  aria-label="Remove item"
                  onMouseDown={stopDown}
                  onClick={() => {
                    const next = items.filter((_, j) => j !== k);
                    save(next.length ? next : [{ x: "", c: false }]);
                  }}
                  style={{ ...small, opacity: 0.5 }}
                >
                  ×
                </button>
              </div>
            ))}
          </div>
          <div style={{ display: "flex", gap: 6 }}>
            {items.length > 4 && (
              <button
                type="button"
                onMouseDown={stopDown}
                onClick={() => setUnfolded(false)}
                style={{ ...small, opacity: 0.7 }}
              >
                collapse
              </button>
            )}
            <button
              type="button"
              onMouseDown={stopDown}
              onClick={() => {
                focusNext.current = items.length;
                save([...items, { x: "", c: false }]);
              }}
              style={{ ...small, opacity: 0.7 }}
            >
              + add item
            </button>
          </div>
        </>
      )}
      {content && !choosing && info && (
        <div
          data-list-footer=""
          style={{ display: "flex", gap: 6, fontSize: 10, alignItems: "center" }}
        >
          {listCount(content) && <b>{listCount(content)}</b>}
          <span style={{ opacity: 0.7 }}>{info.footer}</span>
          <span style={{ flex: 1 }} />
          <button
            type="button"
            onMouseDown={stopDown}
            onClick={() => setChoosing(true)}
            style={{ ...small, opacity: 0.7 }}
          >
            change
          </button>
        </div>
      )}
    </div>
  );
}
