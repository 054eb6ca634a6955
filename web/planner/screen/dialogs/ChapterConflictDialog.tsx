"use client";
// "Chapter name already in use": move the card into that chapter's stack and place it, or give
// it a name of its own.
import { useEffect, useState } from "react";
import {
  buttonStyle,
  DialogFrame,
  rowStyle,
  titleStyle,
} from "@/project/persistence/ui/dialogParts";
import type { PageModel } from "../screenState";
import { Choice } from "./BoardDialogs";
import { cleanChapterName } from "./pageDialogText";
import {
  finishReorder,
  listenChapterConflicts,
  moveIntoChapter,
  moveItem,
  type ConflictRequest,
  type ReorderStage,
} from "./chapterConflict";

type Stage =
  { kind: "choice" } | { kind: "rename"; text: string } | { kind: "reorder"; stage: ReorderStage };

export function ChapterConflictHost(p: { update: (f: (m: PageModel) => PageModel) => void }) {
  const [req, setReq] = useState<ConflictRequest | null>(null);
  const [stage, setStage] = useState<Stage>({ kind: "choice" });
  useEffect(
    () =>
      listenChapterConflicts((r) => {
        setReq(r);
        setStage({ kind: "choice" });
      }),
    [],
  );
  if (!req) return null;
  const close = () => setReq(null);
  const applyAndClose = (name: string) => {
    req.apply(name);
    close();
  };
  const moveToStack = () => {
    const at = req.at;
    if (!at) return applyAndClose(req.name);
    let staged: ReorderStage | null = null;
    p.update((m) => {
      if (!m.planner) return m;
      const r = moveIntoChapter(m.planner, req.name, at);
      if (!r) return m;
      staged = r.stage;
      return { ...m, planner: r.state };
    });
    if (staged) setStage({ kind: "reorder", stage: staged });
    else applyAndClose(req.name);
  };
  if (stage.kind === "reorder")
    return (
      <ChapterPositionDialog
        stage={stage.stage}
        onChange={(s) => setStage({ kind: "reorder", stage: s })}
        onDone={() => {
          const s = stage.stage;
          p.update((m) => (m.planner ? { ...m, planner: finishReorder(m.planner, s) } : m));
          close();
        }}
        onCancel={close}
      />
    );
  return (
    <DialogFrame label="Chapter name already in use" width={420} onBackdrop={close}>
      <h2 style={titleStyle}>Chapter name already in use</h2>
      {stage.kind === "choice" ? (
        <>
          <p style={{ margin: 0 }}>
            “{req.name}” is already assigned to another card. Choose how to handle this.
          </p>
          <Choice
            label="Move card to chapter stack"
            hint={`This card will appear in “${req.name}”. Set its position in the next step.`}
            onClick={moveToStack}
          />
          <Choice
            label="Rename this card"
            hint="Give this card its own unique chapter name."
            onClick={() => setStage({ kind: "rename", text: "" })}
          />
          <div style={rowStyle}>
            <button type="button" style={buttonStyle()} onClick={close}>
              Cancel
            </button>
          </div>
        </>
      ) : (
        <RenameStage
          text={stage.text}
          onText={(text) => setStage({ kind: "rename", text })}
          onConfirm={() => applyAndClose(stage.text.trim())}
          onBack={() => setStage({ kind: "choice" })}
        />
      )}
    </DialogFrame>
  );
}

function RenameStage(p: {
  text: string;
  onText: (t: string) => void;
  onConfirm: () => void;
  onBack: () => void;
}) {
  const blank = !p.text.trim();
  return (
    <>
      <p style={{ margin: "0 0 8px" }}>Enter a new chapter name for this card:</p>
      <input
        autoFocus
        maxLength={100}
        placeholder="Chapter name…"
        value={p.text}
        onChange={(e) => p.onText(cleanChapterName(e.target.value))}
        onKeyDown={(e) => {
          if (e.key === "Enter" && !blank) p.onConfirm();
          else if (e.key === "Escape") {
            e.stopPropagation();
            p.onBack();
          }
        }}
        style={{ width: "100%", boxSizing: "border-box", font: "inherit", padding: "7px 9px" }}
      />
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={p.onBack}>
          Back
        </button>
        <button type="button" style={buttonStyle("primary")} disabled={blank} onClick={p.onConfirm}>
          Confirm
        </button>
      </div>
    </>
  );
}

function ChapterPositionDialog(p: {
  stage: ReorderStage;
  onChange: (s: ReorderStage) => void;
  onDone: () => void;
  onCancel: () => void;
}) {
  const [dragged, setDragged] = useState<number | null>(null);
  const title = `Set position in “${p.stage.name}”`;
  return (
    <DialogFrame label={title} width={560} onBackdrop={p.onCancel}>
      <h2 style={titleStyle}>{title}</h2>
      <p style={{ margin: "0 0 10px", fontSize: 13 }}>
        Drag cards left or right to reorder. The highlighted card is the one you just added.
      </p>
      <div style={{ display: "flex", gap: 8, overflowX: "auto", paddingBottom: 6 }}>
        {p.stage.items.map((it, i) => (
          <div
            key={it.key}
            data-position-tile={it.key}
            draggable
            onDragStart={(e) => {
              e.dataTransfer.setData("text/plain", it.key);
              setDragged(i);
            }}
            onDragOver={(e) => dragged != null && e.preventDefault()}
            onDrop={(e) => {
              e.preventDefault();
              if (dragged != null && dragged !== i)
                p.onChange({ ...p.stage, items: moveItem(p.stage.items, dragged, i) });
              setDragged(null);
            }}
            onDragEnd={() => setDragged(null)}
            style={{
              flex: "0 0 110px",
              padding: 8,
              borderRadius: 8,
              border: `2px solid ${it.isNew ? "#6366f1" : "#cbd5e1"}`,
              background: it.isNew ? "#eef2ff" : "#f8fafc",
              cursor: "grab",
              fontSize: 12,
            }}
          >
            <div style={{ fontSize: 10, fontWeight: 700, opacity: 0.7 }}>
              {it.isNew ? "NEW" : `#${i + 1}`}
            </div>
            <div style={{ margin: "4px 0" }}>{it.label || "Untitled"}</div>
            <div aria-hidden style={{ opacity: 0.5 }}>
              ⠿
            </div>
          </div>
        ))}
      </div>
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={p.onCancel}>
          Cancel
        </button>
        <button type="button" style={buttonStyle("primary")} onClick={p.onDone}>
          Done
        </button>
      </div>
    </DialogFrame>
  );
}
