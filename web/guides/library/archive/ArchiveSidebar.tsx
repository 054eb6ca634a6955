"use client";
// The Index's filter choice: fold-outs per lens group and area on wide windows, a list on narrow ones.
import { getLensFamilyColor } from "@/cards/model/lensColors";
import { indexLensName } from "../model/atlasTables";
import type { ArchiveFilter } from "../model/archiveQuery";

export interface ArchiveMeta {
  lensGroups: {
    lensName: string;
    color: string | null;
    categories: { id: number | string; name: string; count: number }[];
  }[];
  totalCount: number;
  psychAreas: {
    slug: string;
    label: string;
    color: string;
    totalCount: number;
    lenses: { lensName: string; color: string | null; count: number }[];
  }[];
  psychCardCount: number;
}

export const filterKey = (f: ArchiveFilter) =>
  f.kind === "category"
    ? `c:${f.id}`
    : f.kind === "area"
      ? `a:${f.slug}`
      : f.kind === "lens"
        ? `l:${f.name}`
        : f.kind;

const item = (on: boolean, color?: string) => ({
  display: "flex",
  justifyContent: "space-between",
  width: "100%",
  border: "none",
  textAlign: "left" as const,
  padding: "4px 10px",
  cursor: "pointer",
  borderRadius: 6,
  background: on ? `${color ?? "#2c3e50"}22` : "transparent",
  color: color ?? "inherit",
  fontWeight: on ? 700 : 400,
});

export function ArchiveSidebar({
  meta,
  filter,
  onFilter,
  openGroup,
  onOpenGroup,
  openAreas,
  onToggleArea,
}: {
  meta: ArchiveMeta;
  filter: ArchiveFilter;
  onFilter: (f: ArchiveFilter) => void;
  openGroup: string | null;
  onOpenGroup: (lens: string | null) => void;
  openAreas: Set<string>;
  onToggleArea: (slug: string) => void;
}) {
  const key = filterKey(filter);
  return (
    <nav aria-label="Categories" className="archive-sidebar" style={{ width: 260, flex: "none" }}>
      <div style={{ background: "#1e3a5f", color: "#fff", padding: "8px 10px", borderRadius: 6 }}>
        Categories <span style={{ float: "right" }}>{meta.totalCount + meta.psychCardCount}</span>
      </div>
      <button type="button" style={item(key === "all")} onClick={() => onFilter({ kind: "all" })}>
        All techniques
      </button>
      {meta.lensGroups.map((g) => {
        const color = g.color || getLensFamilyColor(g.lensName);
        const open = openGroup === g.lensName || g.categories.some((c) => key === `c:${c.id}`);
        return (
          <div key={g.lensName}>
            <button
              type="button"
              aria-expanded={open}
              style={item(false, color)}
              onClick={() => onOpenGroup(openGroup === g.lensName ? null : g.lensName)}
            >
              {indexLensName(g.lensName)} <span>{open ? "▲" : "▼"}</span>
            </button>
            {open &&
              g.categories.map((c) => (
                <button
                  key={c.id}
                  type="button"
                  data-archive-category={c.name}
                  style={{ ...item(key === `c:${c.id}`, color), paddingLeft: 22 }}
                  onClick={() => onFilter({ kind: "category", id: c.id, name: c.name })}
                >
                  {c.name} <span>{c.count}</span>
                </button>
              ))}
          </div>
        );
      })}
      <button
        type="button"
        style={item(key === "psych")}
        onClick={() => onFilter({ kind: "psych" })}
      >
        All Psychology
      </button>
      {meta.psychAreas.map((a) => (
        <div key={a.slug}>
          <button
            type="button"
            aria-expanded={openAreas.has(a.slug)}
            style={item(false, a.color)}
            onClick={() => onToggleArea(a.slug)}
          >
            {a.label} <span>{openAreas.has(a.slug) ? "▲" : "▼"}</span>
          </button>
          {openAreas.has(a.slug) && (
            <>
              <button
                type="button"
                style={{ ...item(key === `a:${a.slug}`, a.color), paddingLeft: 22 }}
                onClick={() =>
                  onFilter({ kind: "area", slug: a.slug, label: a.label, color: a.color })
                }
              >
                All {a.label} <span>{a.totalCount}</span>
              </button>
              {a.lenses.map((l) => (
                <button
                  key={l.lensName}
                  type="button"
                  style={{
                    ...item(key === `l:${l.lensName}`, l.color ?? a.color),
                    paddingLeft: 22,
                  }}
                  onClick={() =>
                    onFilter({ kind: "lens", name: l.lensName, color: l.color ?? a.color })
                  }
                >
                  {l.lensName} <span>{l.count}</span>
                </button>
              ))}
            </>
          )}
        </div>
      ))}
    </nav>
  );
}

/** The narrow-window form of the same choice. */
export function ArchiveFilterSelect({
  meta,
  filter,
  onFilter,
}: {
  meta: ArchiveMeta;
  filter: ArchiveFilter;
  onFilter: (f: ArchiveFilter) => void;
}) {
  const choices = new Map<string, ArchiveFilter>([
    ["all", { kind: "all" }],
    ["psych", { kind: "psych" }],
  ]);
  for (const g of meta.lensGroups)
    for (const c of g.categories)
      choices.set(`c:${c.id}`, { kind: "category", id: c.id, name: c.name });
  for (const a of meta.psychAreas) {
    choices.set(`a:${a.slug}`, { kind: "area", slug: a.slug, label: a.label, color: a.color });
    for (const l of a.lenses)
      choices.set(`l:${l.lensName}`, { kind: "lens", name: l.lensName, color: l.color ?? a.color });
  }
  return (
    <select
      className="archive-filter-select"
      aria-label="Filter"
      value={filterKey(filter)}
      onChange={(e) => onFilter(choices.get(e.target.value) ?? { kind: "all" })}
    >
      <option value="all">All Techniques</option>
      {meta.lensGroups.map((g) => (
        <optgroup key={g.lensName} label={indexLensName(g.lensName)}>
          {g.categories.map((c) => (
            <option key={c.id} value={`c:${c.id}`}>
              {c.name} ({c.count})
            </option>
          ))}
        </optgroup>
      ))}
      <optgroup label="── Psychology ──">
        <option value="psych">All Psychology</option>
      </optgroup>
      {meta.psychAreas.map((a) => (
        <optgroup key={a.slug} label={a.label}>
          <option value={`a:${a.slug}`}>
            All {a.label} ({a.totalCount})
          </option>
          {a.lenses.map((l) => (
            <option key={l.lensName} value={`l:${l.lensName}`}>
              {l.lensName} ({l.count})
            </option>
          ))}
        </optgroup>
      ))}
    </select>
  );
}
