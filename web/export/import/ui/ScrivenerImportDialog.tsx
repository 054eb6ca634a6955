"use client";
// Import from Scrivener: the binder on the left; on the right, where each top-level group goes,
// which folders are chapters, and the boards they make.
import { plural } from "@/project/persistence/backupsModel";
import { useMemo, useState } from "react";
import { buttonStyle, DialogFrame, titleStyle } from "@/project/persistence/ui/dialogParts";
import {
  binderMaxDepth,
  chaptersAtDepth,
  entryCounts,
  flattenBinderGroup,
  suggestChapterDepth,
  type BinderGroup,
  type BinderNode,
} from "../binder";
import type { ScrivenerImportChoice } from "../scrivenerBuild";
import { BinderTree } from "./BinderTree";

interface BoardSlot {
  id: string;
  name: string;
}

/** Folders above `depth`: shown open so the chapters at that depth can be seen. */
function foldersAbove(root: BinderNode, depth: number): string[] {
  const out = [root.uuid];
  const walk = (n: BinderNode, level: number) => {
    if (level < depth && n.children.length) {
      out.push(n.uuid);
      n.children.forEach((c) => walk(c, level + 1));
    }
  };
  root.children.forEach((c) => walk(c, 1));
  return out;
}

export function ScrivenerImportDialog(props: {
  groups: BinderGroup[];
  onImport: (choice: ScrivenerImportChoice) => void;
  onClose: () => void;
}) {
  const { groups } = props;
  const [mode, setMode] = useState<"auto" | "manual">("auto");
  const [boards, setBoards] = useState<BoardSlot[]>([
    { id: "main", name: "Manuscript" },
    { id: "other", name: "Other" },
  ]);
  const [routes, setRoutes] = useState<string[]>(() =>
    groups.map((g) =>
      g.role === "manuscript" ? "main" : g.role === "excluded" ? "skip" : "other",
    ),
  );
  const [depths, setDepths] = useState<number[]>(() =>
    groups.map((g) => suggestChapterDepth(g.node)),
  );
  const [manual, setManual] = useState<Set<string>>(() => new Set());
  const [expanded, setExpanded] = useState<Set<string>>(
    () => new Set(groups.flatMap((g) => foldersAbove(g.node, suggestChapterDepth(g.node)))),
  );

  const chaptersOf = (gi: number): string[] => {
    if (routes[gi] === "skip") return [];
    return mode === "auto" ? chaptersAtDepth(groups[gi].node, depths[gi]) : [...manual];
  };
  const counts = useMemo(
    () => groups.map((g, gi) => entryCounts(flattenBinderGroup(g.node, new Set(chaptersOf(gi))))),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [groups, routes, depths, manual, mode],
  );
  const toggle = (set: Set<string>, id: string) => {
    const next = new Set(set);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    return next;
  };
  const setDepth = (gi: number, d: number) => {
    setDepths((ds) => ds.map((x, i) => (i === gi ? d : x)));
    setExpanded((e) => new Set([...e, ...foldersAbove(groups[gi].node, d)]));
  };
  const anyRouted = routes.some((r) => r !== "skip");
  const build = () =>
    props.onImport({
      boards: boards
        .filter((b) => routes.includes(b.id))
        .map((b) => ({
          name: b.name.trim() || "Board",
          groups: groups
            .map((g, gi) => ({ node: g.node, chapterUuids: chaptersOf(gi), route: routes[gi] }))
            .filter((g) => g.route === b.id)
            .map(({ node, chapterUuids }) => ({ node, chapterUuids })),
        })),
    });

  return (
    <DialogFrame label="Import from Scrivener" width={900} onBackdrop={props.onClose}>
      <div style={{ maxHeight: "calc(86vh - 44px)", display: "flex", flexDirection: "column" }}>
        <div style={{ display: "flex", justifyContent: "space-between" }}>
          <div>
            <h2 style={titleStyle}>Import from Scrivener</h2>
            <div style={{ color: "#64748b" }}>
              Your binder is on the left. Route each group and choose its chapters on the right.
            </div>
          </div>
          <button
            aria-label="Close"
            style={{ border: 0, background: "none", cursor: "pointer", fontSize: 18 }}
            onClick={props.onClose}
          >
            ×
          </button>
        </div>
        <div style={{ display: "flex", gap: 16, marginTop: 12, minHeight: 0, flex: 1 }}>
          <div style={{ width: "48%", overflowY: "auto" }} data-binder="">
            <div style={{ fontWeight: 600, display: "flex", gap: 8, alignItems: "center" }}>
              Binder
              <span style={{ width: 10, height: 10, background: "#4f46e5", borderRadius: 2 }} />
              <span style={{ fontWeight: 400, fontSize: 12 }}>chapter</span>
              {mode === "manual" && (
                <span style={{ fontWeight: 400, fontSize: 12, color: "#64748b" }}>
                  click a folder to mark
                </span>
              )}
            </div>
            {groups.map((g, gi) => (
              <BinderTree
                key={`${g.node.uuid}-${gi}`}
                root={g.node}
                skipped={routes[gi] === "skip"}
                chapters={new Set(chaptersOf(gi))}
                expanded={expanded}
                onToggleExpand={(id) => setExpanded((e) => toggle(e, id))}
                onMark={
                  mode === "manual" && routes[gi] !== "skip"
                    ? (id) => setManual((m) => toggle(m, id))
                    : undefined
                }
              />
            ))}
          </div>
          <div style={{ flex: 1, overflowY: "auto" }}>
            <div style={{ display: "flex", gap: 8 }}>
              {(["auto", "manual"] as const).map((m) => (
                <button
                  key={m}
                  aria-pressed={mode === m}
                  style={{ ...buttonStyle(mode === m ? "primary" : "plain"), flex: 1 }}
                  onClick={() => setMode(m)}
                >
                  {m === "auto" ? "Auto (by depth)" : "Select manually"}
                </button>
              ))}
            </div>
            <div style={{ fontWeight: 600, marginTop: 12 }}>Boards</div>
            {boards.map((b, bi) => (
              <input
                key={b.id}
                aria-label={`Board ${bi + 1} name`}
                value={b.name}
                onChange={(e) =>
                  setBoards((bs) =>
                    bs.map((x) => (x.id === b.id ? { ...x, name: e.target.value } : x)),
                  )
                }
                style={{ display: "block", width: "100%", margin: "4px 0", padding: "4px 8px" }}
              />
            ))}
            <button
              style={buttonStyle()}
              onClick={() =>
                setBoards((bs) => [
                  ...bs,
                  { id: `b${bs.length + 1}`, name: `Board ${bs.length + 1}` },
                ])
              }
            >
              + Add
            </button>
            {groups.map((g, gi) => {
              const max = binderMaxDepth(g.node);
              const c = counts[gi];
              return (
                <div
                  key={`${g.node.uuid}-${gi}`}
                  data-group-card={g.node.title}
                  style={{ border: "1px solid #e2e8f0", borderRadius: 8, padding: 8, marginTop: 8 }}
                >
                  <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
                    <strong style={{ flex: 1 }}>{g.node.title}</strong>
                    <select
                      aria-label={`Route ${g.node.title}`}
                      value={routes[gi]}
                      onChange={(e) =>
                        setRoutes((rs) => rs.map((r, i) => (i === gi ? e.target.value : r)))
                      }
                    >
                      {boards.map((b) => (
                        <option key={b.id} value={b.id}>
                          {b.name.trim() || "Board"}
                        </option>
                      ))}
                      <option value="skip">Skip</option>
                    </select>
                  </div>
                  {routes[gi] !== "skip" && mode === "auto" && max > 1 && (
                    <div style={{ display: "flex", gap: 6, alignItems: "center", marginTop: 4 }}>
                      Chapter depth
                      <button
                        aria-label="Shallower chapters"
                        disabled={depths[gi] <= 1}
                        onClick={() => setDepth(gi, depths[gi] - 1)}
                      >
                        −
                      </button>
                      <span data-depth="">{depths[gi]}</span>
                      <button
                        aria-label="Deeper chapters"
                        disabled={depths[gi] >= max}
                        onClick={() => setDepth(gi, depths[gi] + 1)}
                      >
                        +
                      </button>
                    </div>
                  )}
                  {routes[gi] !== "skip" && (
                    <div style={{ color: "#64748b", fontSize: 12.5 }} data-counts="">
                      {plural(c.chapters, "chapter", "chapters")},{" "}
                      {plural(c.scenes, "scene", "scenes")}
                    </div>
                  )}
                </div>
              );
            })}
          </div>
        </div>
        <div style={{ display: "flex", gap: 12, alignItems: "center", marginTop: 16 }}>
          <span style={{ flex: 1, color: "#64748b", fontSize: 12.5 }}>
            This sets everything up as a new project. Any project you have open will close, and its
            saved file isn&apos;t changed.
          </span>
          <button style={buttonStyle("primary")} disabled={!anyRouted} onClick={build}>
            Build Project
          </button>
        </div>
      </div>
    </DialogFrame>
  );
}
