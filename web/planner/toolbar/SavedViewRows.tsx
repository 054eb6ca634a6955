"use client";
// "Custom Views" in the card view: the saved views of the project, applied, updated, starred,
// renamed, reordered and deleted, and the current layout saved as a new one.
import { useReducer, useState } from "react";
import type { SavedViewOps } from "@/planner/screen/savedViewOps";
import type { PageModel } from "@/planner/screen/screenState";
import { savedViewShortcut } from "./toolbarRules";
import { linkButton, RenameField, smallButton } from "./PopoverLayer";

const MAX_VIEWS = 10;

interface Row {
  id: string;
  name: string;
  boardId: string;
  boardName: string;
}

function rowOf(v: object): Row {
  const r = v as Partial<Record<keyof Row, unknown>>;
  const text = (x: unknown) => (typeof x === "string" ? x : "");
  return {
    id: text(r.id),
    name: text(r.name),
    boardId: text(r.boardId),
    boardName: text(r.boardName),
  };
}

export function SavedViewRows(p: {
  model: PageModel;
  views: SavedViewOps;
  armed: string | null;
  setArmed: (id: string | null) => void;
  onApplied: () => void;
}) {
  // The views live with the project values: redraw after each change of them.
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const [dismissed, setDismissed] = useState<string | null>(null);
  const [renaming, setRenaming] = useState<{ id: string; text: string } | null>(null);
  const [naming, setNaming] = useState<string | null>(null);
  const [dragged, setDragged] = useState<string | null>(null);
  const planner = p.model.planner!;
  const list = p.views.list();
  const rows = list.views.map(rowOf);
  const activeId = p.model.screen.activeViewId;
  const changed = activeId != null && p.views.modified();
  const act = (f: () => void) => {
    f();
    redraw();
  };
  const saveNew = () => {
    if (naming?.trim()) act(() => p.views.save(naming.trim()));
    setNaming(null);
  };
  return (
    <div style={{ marginTop: 12 }}>
      <div style={{ fontWeight: 700 }}>Custom Views</div>
      <div style={{ fontSize: 11, opacity: 0.6, marginBottom: 6, maxWidth: 340 }}>
        Snapshot which tracks are shown &amp; their height. Switching a view never changes your
        scenes.
      </div>
      {rows.map((r, i) => {
        const active = r.id === activeId;
        const other = r.boardId !== planner.activeId;
        const boardName = other
          ? (planner.boards.find((b) => b.id === r.boardId)?.name ??
            (r.boardName || "another board"))
          : null;
        const editing = renaming?.id === r.id ? renaming : null;
        return (
          <div
            key={r.id || i}
            data-saved-view={r.name}
            draggable={!editing}
            onDragStart={(e) => {
              e.dataTransfer.setData("text/plain", r.id);
              setDragged(r.id);
            }}
            onDragOver={(e) => dragged && e.preventDefault()}
            onDrop={(e) => {
              e.preventDefault();
              if (dragged && dragged !== r.id) act(() => p.views.reorder(dragged, r.id));
              setDragged(null);
            }}
            onDragEnd={() => setDragged(null)}
            style={{ display: "flex", alignItems: "center", gap: 6, padding: "3px 0" }}
          >
            {editing ? (
              <RenameField
                value={editing.text}
                onChange={(text) => setRenaming({ id: r.id, text })}
                onCommit={() => {
                  act(() => p.views.rename(r.id, renaming?.text ?? ""));
                  setRenaming(null);
                }}
                onCancel={() => setRenaming(null)}
              />
            ) : (
              <button
                type="button"
                title={active ? "Active view" : `Apply “${r.name}”`}
                onClick={() => {
                  void p.views.open(i);
                  p.onApplied();
                }}
                style={{
                  ...linkButton,
                  flex: 1,
                  textAlign: "left",
                  fontWeight: active ? 700 : 500,
                }}
              >
                {r.name}
                {boardName && <span style={{ opacity: 0.6, marginLeft: 6 }}>{boardName}</span>}
              </button>
            )}
            {active && changed && (
              <span title="Changed since saved" style={{ color: "#f59e0b" }}>
                ●
              </span>
            )}
            {active && changed && dismissed !== r.id && (
              <>
                <button
                  type="button"
                  style={smallButton}
                  title="Save the current layout into this view"
                  onClick={() => act(() => p.views.update())}
                >
                  Update?
                </button>
                <button
                  type="button"
                  style={linkButton}
                  title="Dismiss"
                  onClick={() => setDismissed(r.id)}
                >
                  ✕
                </button>
              </>
            )}
            {savedViewShortcut(i) && (
              <kbd style={{ fontSize: 10, opacity: 0.6 }}>{savedViewShortcut(i)}</kbd>
            )}
            <button
              type="button"
              style={linkButton}
              title={
                list.defaultViewId === r.id
                  ? "Remove as default view"
                  : "Always open this project in this view"
              }
              onClick={() => act(() => p.views.toggleDefault(r.id))}
            >
              {list.defaultViewId === r.id ? "★" : "☆"}
            </button>
            <button
              type="button"
              style={linkButton}
              onClick={() => setRenaming({ id: r.id, text: r.name })}
            >
              Rename
            </button>
            {p.armed === r.id ? (
              <button
                type="button"
                style={{ ...smallButton, color: "#dc2626" }}
                title="Click again to permanently delete this view"
                onClick={() => {
                  act(() => p.views.remove(r.id));
                  p.setArmed(null);
                }}
              >
                Delete?
              </button>
            ) : (
              <button
                type="button"
                style={linkButton}
                title="Delete this view"
                onClick={() => p.setArmed(r.id)}
              >
                ✕
              </button>
            )}
          </div>
        );
      })}
      {rows.length < MAX_VIEWS &&
        (naming == null ? (
          <button
            type="button"
            style={{ ...smallButton, marginTop: 6 }}
            title="Snapshot the current track layout as a new view"
            onClick={() => setNaming("")}
          >
            Save current view as…
          </button>
        ) : (
          <div style={{ display: "flex", marginTop: 6 }}>
            <RenameField
              placeholder="Name this view…"
              value={naming}
              onChange={setNaming}
              onCommit={saveNew}
              onCancel={() => setNaming(null)}
            />
          </div>
        ))}
    </div>
  );
}
