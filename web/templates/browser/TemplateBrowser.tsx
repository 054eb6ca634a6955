"use client";
// The Templates panel: browse the library by tab and genre, search every list at once, pick a
// template, and save the current project as a template of its own.
import { useEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import type { StoryTemplate } from "@/templates/library/storyTemplates";
import { SaveTemplateRow } from "./SaveTemplateRow";
import {
  CustomTile,
  Grid,
  GroupHeading,
  LibraryTile,
  SceneTile,
  TileStyles,
} from "./TemplateTiles";
import {
  genreChips,
  groupByCategory,
  ofKind,
  searchTemplates,
  subgenreChips,
  tabRows,
  type BrowserTab,
  type Chip,
  type CustomTemplateView,
} from "./templateLists";

export interface TemplateBrowserProps {
  sheets: readonly StoryTemplate[];
  onSelect: (t: StoryTemplate) => void;
  onClose: () => void;
  customTemplates: readonly CustomTemplateView[];
  onDeleteCustomTemplate?: (id: string) => void;
  onSelectCustomTemplate: (c: CustomTemplateView) => void;
  onSaveTemplate?: (name: string, description: string, includeCards: boolean) => void;
  initialTab?: BrowserTab;
  openSaveOnMount?: boolean;
  /** The guided tour's step counter: each step puts the panel back on `initialTab`. */
  tourTick?: number;
  isDark?: boolean;
}

const TABS: [BrowserTab, string][] = [
  ["structure", "Story Structures"],
  ["scene", "Stack Templates"],
  ["trope", "Arc Tropes"],
];
const SCENE_TILE = 150;

export function TemplateBrowser(p: TemplateBrowserProps) {
  const [tab, setTabState] = useState<BrowserTab>(p.initialTab ?? "structure");
  const [genre, setGenre] = useState("All");
  const [subgenre, setSubgenre] = useState<string | null>(null);
  const [query, setQuery] = useState("");
  const [saveOpen, setSaveOpen] = useState(!!p.openSaveOnMount && !!p.onSaveTemplate);
  const dark = !!p.isDark;

  const setTab = (t: BrowserTab) => {
    setTabState(t);
    setGenre("All");
    setSubgenre(null);
    setQuery("");
  };
  const first = useRef(true);
  useEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    setTab(p.initialTab ?? "structure");
  }, [p.initialTab, p.tourTick]);

  const scenes = useMemo(() => ofKind(p.sheets, "scene"), [p.sheets]);
  const chips = useMemo(() => genreChips(scenes), [scenes]);
  const subChips = useMemo(() => subgenreChips(scenes, genre), [scenes, genre]);
  const results = useMemo(
    () => searchTemplates(p.sheets, p.customTemplates, query),
    [p.sheets, p.customTemplates, query],
  );
  const customCount = p.customTemplates.length;
  const searching = results !== null;

  const fg = dark ? "#e5e7eb" : "#1e293b";
  const border = dark ? "#2a2d35" : "#e2e8f0";
  const tile = { dark, onSelect: p.onSelect };

  return (
    <section
      data-tour="templates-panel"
      aria-label="Templates"
      style={{
        margin: "8px",
        borderRadius: 14,
        border: `1px solid ${border}`,
        boxShadow: "0 8px 28px rgba(15,23,42,0.12)",
        background: dark ? "var(--glass-panel-a, #0d0d10)" : "rgba(248,249,252,0.96)",
        color: fg,
        overflow: "hidden",
      }}
    >
      <TileStyles />
      <header
        style={{
          display: "flex",
          alignItems: "center",
          gap: 10,
          padding: "10px 16px",
          borderBottom: `1px solid ${border}`,
        }}
      >
        {p.onSaveTemplate && (
          <button onClick={() => setSaveOpen((o) => !o)} style={pill(dark, saveOpen)}>
            Save current project as template
          </button>
        )}
        <input
          type="search"
          placeholder="Search all templates…"
          value={query}
          onChange={(e) => setQuery(e.target.value)}
          style={{
            width: searching ? 192 : 144,
            fontSize: 12,
            padding: "4px 10px",
            borderRadius: 999,
            border: `1px solid ${searching ? "#3b82f6" : border}`,
            background: dark ? "#0f172a" : "#fff",
            color: "inherit",
            transition: "width .15s",
          }}
        />
        <div role="tablist" style={{ display: "flex", gap: 4, flex: 1 }}>
          {TABS.map(([id, label]) => (
            <button
              key={id}
              role="tab"
              aria-selected={tab === id}
              onClick={() => setTab(id)}
              style={pill(dark, tab === id)}
            >
              {label}
            </button>
          ))}
          {customCount > 0 && (
            <button
              role="tab"
              aria-selected={tab === "custom"}
              onClick={() => setTab("custom")}
              style={pill(dark, tab === "custom")}
            >
              Custom ({customCount})
            </button>
          )}
        </div>
        <button
          aria-label="Close templates"
          onClick={p.onClose}
          style={{
            width: 28,
            height: 28,
            borderRadius: 14,
            border: `1px solid ${border}`,
            background: "none",
            color: "inherit",
            cursor: "pointer",
          }}
        >
          ×
        </button>
      </header>
      {saveOpen && p.onSaveTemplate && (
        <SaveTemplateRow onSave={p.onSaveTemplate} onClose={() => setSaveOpen(false)} dark={dark} />
      )}
      <div
        style={{ maxHeight: "calc(100vh - 180px)", overflowY: "auto", padding: "8px 16px 16px" }}
      >
        {results ? (
          <SearchResultsView results={results} {...tile} onUseCustom={p.onSelectCustomTemplate} />
        ) : tab === "custom" ? (
          <Grid min={200}>
            {p.customTemplates.map((c) => (
              <CustomTile
                key={c.id}
                c={c}
                dark={dark}
                onUse={() => p.onSelectCustomTemplate(c)}
                onDelete={p.onDeleteCustomTemplate && (() => p.onDeleteCustomTemplate!(c.id))}
              />
            ))}
          </Grid>
        ) : (
          <>
            {tab === "scene" && (
              <ChipRows
                chips={chips}
                genre={genre}
                subChips={subChips}
                subgenre={subgenre}
                dark={dark}
                onGenre={(g) => {
                  setGenre(g);
                  setSubgenre(null);
                }}
                onSubgenre={(s) => setSubgenre((cur) => (cur === s ? null : s))}
              />
            )}
            <TabList
              rows={tabRows(p.sheets, tab, genre, subgenre)}
              tab={tab}
              grouped={tab === "trope" || (tab === "scene" && genre !== "All")}
              {...tile}
            />
          </>
        )}
      </div>
    </section>
  );
}

function TabList(p: {
  rows: StoryTemplate[];
  tab: BrowserTab;
  grouped: boolean;
  dark: boolean;
  onSelect: (t: StoryTemplate) => void;
}) {
  if (p.rows.length === 0) return <Empty />;
  const scene = p.tab === "scene";
  const Tile = scene ? SceneTile : LibraryTile;
  if (!p.grouped)
    return (
      <Grid min={scene ? SCENE_TILE : 200}>
        {p.rows.map((t, i) => (
          <Tile key={i} t={t} dark={p.dark} onSelect={() => p.onSelect(t)} />
        ))}
      </Grid>
    );
  const groups = groupByCategory(p.rows);
  if (!scene)
    return (
      <>
        {groups.map((g) => (
          <div key={g.label}>
            <GroupHeading label={g.label} count={g.items.length} />
            <Grid min={200}>
              {g.items.map((t, i) => (
                <LibraryTile key={i} t={t} dark={p.dark} onSelect={() => p.onSelect(t)} />
              ))}
            </Grid>
          </div>
        ))}
      </>
    );
  // A genre's stack templates: each category as wide as its tiles, the groups flowing in rows.
  return (
    <div style={{ display: "flex", flexWrap: "wrap", columnGap: 16 }}>
      {groups.map((g) => {
        const n = g.items.length;
        const width = n * (SCENE_TILE + 8) - 8;
        return (
          <div key={g.label} style={{ width, maxWidth: "100%", minWidth: SCENE_TILE }}>
            <GroupHeading label={g.label} count={n} />
            <div style={{ display: "flex", flexWrap: "wrap", gap: 8 }}>
              {g.items.map((t, i) => (
                <SceneTile
                  key={i}
                  t={t}
                  width={SCENE_TILE}
                  dark={p.dark}
                  onSelect={() => p.onSelect(t)}
                />
              ))}
            </div>
          </div>
        );
      })}
    </div>
  );
}

function SearchResultsView(p: {
  results: NonNullable<ReturnType<typeof searchTemplates>>;
  dark: boolean;
  onSelect: (t: StoryTemplate) => void;
  onUseCustom: (c: CustomTemplateView) => void;
}) {
  const { structure, scene, trope, custom } = p.results;
  if (!structure.length && !scene.length && !trope.length && !custom.length) return <Empty />;
  const heading = (label: string, n: number) => (
    <h3 style={{ fontSize: 12, fontWeight: 700, margin: "12px 0 6px" }}>
      {label} ({n})
    </h3>
  );
  const lib = (rows: StoryTemplate[], min: number, Tile: typeof LibraryTile) => (
    <Grid min={min}>
      {rows.map((t, i) => (
        <Tile key={i} t={t} dark={p.dark} onSelect={() => p.onSelect(t)} />
      ))}
    </Grid>
  );
  return (
    <div data-search-results="">
      {structure.length > 0 && (
        <section>
          {heading("Story Structures", structure.length)}
          {lib(structure, 200, LibraryTile)}
        </section>
      )}
      {scene.length > 0 && (
        <section>
          {heading("Stack Templates", scene.length)}
          {lib(scene, 160, SceneTile)}
        </section>
      )}
      {trope.length > 0 && (
        <section>
          {heading("Arc Tropes", trope.length)}
          {lib(trope, 200, LibraryTile)}
        </section>
      )}
      {custom.length > 0 && (
        <section>
          {heading("Custom Templates", custom.length)}
          <Grid min={200}>
            {custom.map((c) => (
              <CustomTile key={c.id} c={c} dark={p.dark} onUse={() => p.onUseCustom(c)} />
            ))}
          </Grid>
        </section>
      )}
    </div>
  );
}

function ChipRows(p: {
  chips: Chip[];
  genre: string;
  subChips: Chip[];
  subgenre: string | null;
  dark: boolean;
  onGenre: (g: string) => void;
  onSubgenre: (s: string) => void;
}) {
  const row: CSSProperties = { display: "flex", flexWrap: "wrap", gap: 6, margin: "4px 0 8px" };
  return (
    <>
      <div style={row} data-genre-chips="">
        {p.chips.map((c) => (
          <ChipButton
            key={c.label}
            chip={c}
            on={p.genre === c.label}
            dark={p.dark}
            onClick={() => p.onGenre(c.label)}
          />
        ))}
      </div>
      {p.subChips.length > 0 && (
        <div style={row} data-subgenre-chips="">
          <span style={{ fontSize: 11, color: "#64748b", alignSelf: "center" }}>Sub</span>
          {p.subChips.map((c) => (
            <ChipButton
              key={c.label}
              chip={c}
              on={p.subgenre === c.label}
              dark={p.dark}
              onClick={() => p.onSubgenre(c.label)}
            />
          ))}
        </div>
      )}
    </>
  );
}

function ChipButton(p: { chip: Chip; on: boolean; dark: boolean; onClick: () => void }) {
  return (
    <button
      onClick={p.onClick}
      aria-pressed={p.on}
      style={pill(p.dark, p.on)}
      data-chip={p.chip.label}
    >
      {p.chip.label} <span style={{ opacity: 0.6 }}>{p.chip.count}</span>
    </button>
  );
}

const Empty = () => (
  <div style={{ padding: "24px 0", textAlign: "center", color: "#64748b", fontSize: 13 }}>
    No templates match
  </div>
);

const pill = (dark: boolean, on: boolean): CSSProperties => ({
  fontSize: 12,
  padding: "4px 10px",
  borderRadius: 999,
  border: `1px solid ${on ? "#6366f1" : dark ? "#334155" : "#e2e8f0"}`,
  background: on ? "rgba(99,102,241,0.12)" : "none",
  color: on ? "#6366f1" : "inherit",
  cursor: "pointer",
  whiteSpace: "nowrap",
});
