// "Groups & Connections": groups that follow story threads, and the connections in them.
import { useState } from "react";
import type { CmmLink, CmmState, MotivationEntry } from "@/story/model/records";
import { linkChars, linkTitle, linkTypeRow, newGroup } from "./matrixModel";
import { BTN, PLAIN, charColor } from "./matrixProps";
import { ConnectionEditor } from "./ConnectionEditor";

export interface SidebarProps {
  cmmState: CmmState;
  onCmmChange: (s: CmmState) => void;
  selectedGroup: string | null;
  onSelectGroup: (id: string | null) => void;
  expanded: string[];
  onExpandedChange: (ids: string[]) => void;
  newLinkId: string | null;
  /** The new connection has been folded: it is an ordinary one from now on. */
  onNewLinkSeen: () => void;
  charProfiles: Record<string, MotivationEntry[]>;
  charColors: Record<string, string>;
  onUpdateLink: (id: string, fields: Partial<CmmLink>) => void;
  onRemoveLink: (id: string) => void;
  onLinkScene: (link: CmmLink) => void;
}

export function MatrixSidebar(p: SidebarProps) {
  const [adding, setAdding] = useState(false);
  const [name, setName] = useState("");
  const [folded, setFolded] = useState<string[]>([]);
  const { groups, links } = p.cmmState;
  const addGroup = () => {
    const g = newGroup(name);
    p.onCmmChange({ ...p.cmmState, groups: [...groups, g] });
    p.onSelectGroup(g.id);
    setAdding(false);
    setName("");
  };
  const toggleFold = (id: string) =>
    setFolded((f) => (f.includes(id) ? f.filter((x) => x !== id) : [...f, id]));
  const ungrouped = links.filter((l) => !l.groupId || !groups.some((g) => g.id === l.groupId));

  const row = (l: CmmLink) => {
    const cfg = linkTypeRow(l.linkType);
    if (p.expanded.includes(l.id))
      return (
        <ConnectionEditor
          key={l.id}
          link={l}
          cfg={cfg}
          charProfiles={p.charProfiles}
          charColors={p.charColors}
          groups={groups}
          isNew={p.newLinkId === l.id}
          onUpdate={(f) => p.onUpdateLink(l.id, f)}
          onGroupChange={(g) => p.onUpdateLink(l.id, { groupId: g ?? undefined })}
          onRemove={() => p.onRemoveLink(l.id)}
          onCollapse={() => {
            if (p.newLinkId === l.id) p.onNewLinkSeen();
            p.onExpandedChange(p.expanded.filter((x) => x !== l.id));
          }}
          onAddOrphanScene={() => p.onLinkScene(l)}
        />
      );
    const chars = linkChars(l);
    return (
      <button
        key={l.id}
        type="button"
        data-connection-row={l.id}
        onClick={() => p.onExpandedChange([...p.expanded, l.id])}
        style={{
          ...BTN,
          textAlign: "left",
          borderLeft: `3px solid ${cfg.color}`,
          display: "block",
        }}
      >
        <span style={{ color: cfg.color, fontWeight: 700 }}>{cfg.label}</span> {linkTitle(l)}
        {l.isWritten && <span style={{ color: "#22c55e" }}> ✓</span>}
        {l.name && l.notes && <div style={{ opacity: 0.7 }}>{l.notes}</div>}
        <div style={{ display: "flex", gap: 3, marginTop: 3, flexWrap: "wrap" }}>
          {chars.slice(0, 5).map((c) => (
            <span key={c} style={{ color: charColor(c, p.charColors), fontSize: 11 }}>
              {c}
            </span>
          ))}
          {chars.length > 5 && <span style={{ fontSize: 11 }}>+{chars.length - 5}</span>}
        </div>
      </button>
    );
  };

  const section = (
    id: string,
    label: string,
    list: CmmLink[],
    onHead: () => void,
    title: string,
  ) => {
    const isFolded = folded.includes(id);
    return (
      <div key={id} style={{ display: "grid", gap: 4 }}>
        <div style={{ display: "flex", gap: 4 }}>
          <button
            type="button"
            title={title}
            onClick={onHead}
            style={{
              ...PLAIN,
              flex: 1,
              textAlign: "left",
              fontWeight: p.selectedGroup === id ? 700 : 400,
            }}
          >
            {label} <span style={{ opacity: 0.6 }}>{list.length}</span>
          </button>
          <button
            type="button"
            style={PLAIN}
            title={isFolded ? "Expand" : "Collapse"}
            onClick={() => toggleFold(id)}
          >
            {isFolded ? "▸" : "▾"}
          </button>
        </div>
        {!isFolded && list.map(row)}
      </div>
    );
  };

  return (
    <aside
      aria-label="Groups & Connections"
      style={{
        width: 300,
        flexShrink: 0,
        overflowY: "auto",
        padding: 10,
        borderRight: "1px solid #1e293b",
        display: "grid",
        gap: 8,
        alignContent: "start",
      }}
    >
      <strong>Groups & Connections</strong>
      {adding ? (
        <div style={{ display: "flex", gap: 4 }}>
          <input
            autoFocus
            placeholder="e.g. The Marriage…"
            value={name}
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") addGroup();
              if (e.key === "Escape") setAdding(false);
            }}
          />
          <button type="button" style={BTN} onClick={addGroup}>
            Add
          </button>
          <button type="button" style={BTN} onClick={() => setAdding(false)}>
            ✕
          </button>
        </div>
      ) : (
        <button type="button" style={BTN} onClick={() => setAdding(true)}>
          Group
        </button>
      )}
      <button
        type="button"
        title="Show every connection"
        onClick={() => p.onSelectGroup(null)}
        style={{ ...PLAIN, textAlign: "left", fontWeight: p.selectedGroup ? 400 : 700 }}
      >
        All connections <span style={{ opacity: 0.6 }}>{links.length}</span>
      </button>
      {!groups.length && !adding && (
        <div style={{ fontSize: 12, opacity: 0.7 }}>
          Groups organise connections by story thread — e.g. &quot;The Marriage&quot; or &quot;The
          Investigation&quot;
        </div>
      )}
      {groups.map((g) => {
        const list = links.filter((l) => l.groupId === g.id);
        const isFolded = folded.includes(g.id);
        return section(
          g.id,
          g.name,
          list,
          () => {
            p.onSelectGroup(g.id);
            if (list.length) toggleFold(g.id);
          },
          !list.length
            ? "Select this group"
            : isFolded
              ? "Expand this group"
              : "Collapse this group",
        );
      })}
      {ungrouped.length > 0 &&
        section(
          "__ungrouped",
          "Ungrouped",
          ungrouped,
          () => toggleFold("__ungrouped"),
          "Ungrouped",
        )}
    </aside>
  );
}
