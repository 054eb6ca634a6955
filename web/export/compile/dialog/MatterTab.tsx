// "Front & Back Matter": the cover, title, author and contact block, and the matter pages.
import { useState } from "react";
import type { CompileMeta, MatterPage } from "../types";
import { CoverSection } from "./CoverSection";
import { button, input, label, note, type Tone } from "./dialogStyles";
import { MatterPageEditor } from "./MatterPageEditor";
import { MATTER_PRESETS, movePage, pageFromPreset } from "./matterPresets";

export function MatterTab(props: {
  tone: Tone;
  showCover: boolean;
  cover: string | null;
  coverError: string | null;
  onCoverFile(f: File): void;
  onCoverRemove(): void;
  title: string;
  titlePlaceholder: string;
  onTitle(v: string): void;
  meta: CompileMeta;
  pages: MatterPage[];
  settingsAuthor: string;
  copyrightLine: string;
  onMeta(patch: Partial<CompileMeta>): void;
  selected: string | null;
  onSelect(id: string | null): void;
  bindReader(read: (() => string) | null): void;
}) {
  const t = props.tone;
  const [menu, setMenu] = useState<MatterPage["kind"] | null>(null);
  const pages = props.pages;
  const setPages = (next: MatterPage[]) => props.onMeta({ pages: next });
  const page = pages.find((p) => p.id === props.selected) ?? null;
  const list = (kind: MatterPage["kind"], heading: string) => (
    <div style={{ flex: 1 }}>
      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between" }}>
        <div style={label(t)}>{heading}</div>
        <button
          type="button"
          style={button(t)}
          onClick={() => setMenu(menu === kind ? null : kind)}
        >
          + Add
        </button>
      </div>
      {menu === kind && (
        <div
          role="menu"
          aria-label={`Add to ${heading}`}
          style={{ display: "flex", gap: 4, flexWrap: "wrap", margin: "6px 0" }}
        >
          {MATTER_PRESETS.filter((x) => x.kind === kind).map((x) => (
            <button
              key={x.button}
              type="button"
              role="menuitem"
              style={button(t)}
              onClick={() => {
                const made = pageFromPreset(x, props.meta.author, props.copyrightLine);
                setPages([...pages, made]);
                props.onSelect(made.id);
                setMenu(null);
              }}
            >
              {x.button}
            </button>
          ))}
        </div>
      )}
      {pages.filter((p) => p.kind === kind).length === 0 && (
        <div style={note(t)}>No pages yet.</div>
      )}
      {pages
        .filter((p) => p.kind === kind)
        .map((p) => (
          <div
            key={p.id}
            data-page={p.id}
            style={{
              display: "flex",
              gap: 4,
              alignItems: "center",
              padding: "3px 6px",
              borderRadius: 6,
              background: p.id === props.selected ? t.field : undefined,
            }}
          >
            <button
              type="button"
              onClick={() => props.onSelect(p.id)}
              style={{
                flex: 1,
                textAlign: "left",
                background: "none",
                border: "none",
                color: t.fg,
                cursor: "pointer",
                font: "inherit",
              }}
            >
              {p.title || "Untitled page"}
            </button>
            <button
              type="button"
              aria-label="Move up"
              style={button(t)}
              onClick={() => setPages(movePage(pages, p.id, -1))}
            >
              ▲
            </button>
            <button
              type="button"
              aria-label="Move down"
              style={button(t)}
              onClick={() => setPages(movePage(pages, p.id, 1))}
            >
              ▼
            </button>
            <button
              type="button"
              aria-label="Delete page"
              style={button(t)}
              onClick={() => {
                setPages(pages.filter((x) => x.id !== p.id));
                if (props.selected === p.id) props.onSelect(null);
              }}
            >
              ✕
            </button>
          </div>
        ))}
    </div>
  );
  return (
    <div>
      {props.showCover && (
        <CoverSection
          tone={t}
          cover={props.cover}
          error={props.coverError}
          onFile={props.onCoverFile}
          onRemove={props.onCoverRemove}
        />
      )}
      <div style={{ display: "flex", gap: 12 }}>
        <div style={{ flex: 1 }}>
          <div style={label(t)}>Title</div>
          <input
            aria-label="Title"
            style={input(t)}
            placeholder={props.titlePlaceholder}
            value={props.title}
            onChange={(e) => props.onTitle(e.target.value)}
          />
        </div>
        <div style={{ flex: 1 }}>
          <div style={label(t)}>Author</div>
          <input
            aria-label="Author"
            style={input(t)}
            placeholder="Your name"
            value={props.meta.author}
            onChange={(e) => props.onMeta({ author: e.target.value })}
          />
          {props.settingsAuthor.trim() !== "" &&
            props.meta.author === props.settingsAuthor.trim() && (
              <div style={note(t)}>
                Default from Settings ▸ Publishing. Change it here for this project only.
              </div>
            )}
        </div>
      </div>
      <div style={label(t)}>Contact block (title page, top left)</div>
      <textarea
        aria-label="Contact block"
        rows={3}
        style={input(t)}
        placeholder={"Name\nEmail\nPhone"}
        value={props.meta.contact}
        onChange={(e) => props.onMeta({ contact: e.target.value })}
      />
      <div style={{ display: "flex", gap: 16 }}>
        {list("front", "Front matter")}
        {list("back", "Back matter")}
      </div>
      <div style={note(t)}>Front pages appear before chapter one, back pages after THE END.</div>
      {page ? (
        <MatterPageEditor
          key={page.id}
          tone={t}
          page={page}
          bindReader={props.bindReader}
          onChange={(next) => setPages(pages.map((x) => (x.id === next.id ? next : x)))}
        />
      ) : (
        <div style={note(t)}>Select a page to design it, or add one.</div>
      )}
    </div>
  );
}
