"use client";
// The binder as the writer knows it, with the folders that will become chapters highlighted.
import type { BinderNode } from "../binder";

const leafCount = (n: BinderNode): number =>
  n.children.length ? n.children.reduce((k, c) => k + leafCount(c), 0) : 1;

export function BinderTree(props: {
  root: BinderNode;
  skipped: boolean;
  chapters: ReadonlySet<string>;
  expanded: ReadonlySet<string>;
  onToggleExpand: (uuid: string) => void;
  /** Manual mode on a routed group: a folder row toggles its chapter mark. */
  onMark?: (uuid: string) => void;
}) {
  const row = (n: BinderNode, level: number, isRoot: boolean) => {
    const chapter = !isRoot && props.chapters.has(n.uuid) && n.children.length > 0;
    const open = props.expanded.has(n.uuid);
    const folder = n.children.length > 0;
    return (
      <div key={`${n.uuid}-${level}`}>
        <div
          data-binder-row={n.title}
          data-chapter={chapter ? "" : undefined}
          onClick={() => !isRoot && folder && props.onMark?.(n.uuid)}
          style={{
            paddingLeft: level * 14,
            display: "flex",
            gap: 4,
            alignItems: "center",
            borderRadius: 4,
            background: chapter ? "#4f46e5" : undefined,
            color: chapter ? "#fff" : undefined,
            fontWeight: isRoot ? 600 : 400,
            cursor: props.onMark && folder && !isRoot ? "pointer" : "default",
          }}
        >
          {folder ? (
            <button
              aria-label={open ? `Collapse ${n.title}` : `Expand ${n.title}`}
              onClick={(e) => {
                e.stopPropagation();
                props.onToggleExpand(n.uuid);
              }}
              style={{ border: 0, background: "none", color: "inherit", cursor: "pointer" }}
            >
              {open ? "▾" : "▸"}
            </button>
          ) : (
            <span style={{ width: 18 }} />
          )}
          <span>{n.title}</span>
          {chapter && <span>· {leafCount(n)}</span>}
          {!chapter && folder && !open && <span style={{ color: "#94a3b8" }}>{leafCount(n)}</span>}
        </div>
        {folder && open && n.children.map((c) => row(c, level + 1, false))}
      </div>
    );
  };
  return <div style={{ opacity: props.skipped ? 0.4 : 1 }}>{row(props.root, 0, true)}</div>;
}
