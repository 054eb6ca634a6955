// A character's facts, backstory or motivations: sort buttons, the add form and the rows.
import { useState } from "react";
import { sortEntries, SORT_LABELS, type EntrySort } from "@/story/model/entryLists";
import { addLink, removeLink } from "@/story/model/entryLists";
import type { FactEntry, MotivationEntry } from "@/story/model/records";
import { timedId } from "@/story/model/records";
import { BTN } from "./DatePopover";
import { EntryEditorRow, type CategoryGroup } from "./EntryEditorRow";
import type { BoardTitles } from "./LinkScene";

export type AnyEntry = FactEntry | MotivationEntry;
type Row = { type: string; label: string; color: string };

export interface SectionText {
  add: string;
  placeholder?: string;
  submit: string;
  empty: string;
  removed: string;
}

export interface EntrySectionProps {
  entries: AnyEntry[];
  /** "category" for facts and backstory, "type" for motivations. */
  key_: "category" | "type";
  table: readonly Row[];
  groups: CategoryGroup[];
  defaultCategory: string;
  text: SectionText;
  sort: EntrySort;
  onSort: (s: EntrySort) => void;
  open: string | null;
  setOpen: (id: string | null) => void;
  onChange: (list: AnyEntry[]) => void;
  titles: BoardTitles;
  onNavigateToSlot?: (slot: number) => void;
  charLabel: string;
  bioAge: number;
  onSetBioAge?: (age: number) => void;
  onAddOrphan?: (e: AnyEntry) => number | null | undefined;
  deleteWithUndo: (label: string, remove: () => void, restore: () => void) => void;
  /** Shown entries (the character view's filters); all when missing. */
  visible?: (e: AnyEntry) => boolean;
  placeholderOf?: (category: string) => string;
}

const groupOf = (k: "category" | "type") => (e: AnyEntry) =>
  (e as unknown as Record<string, string>)[k];

export function EntrySection(p: EntrySectionProps) {
  const [adding, setAdding] = useState(false);
  const [cat, setCat] = useState(p.defaultCategory);
  const [draft, setDraft] = useState("");
  const order = p.table.map((r) => r.type);
  const sorted = sortEntries(p.entries, p.sort, groupOf(p.key_), order, p.key_ === "category");
  const shown = p.visible ? sorted.filter(p.visible) : sorted;
  const meta = (v: string) => p.table.find((r) => r.type === v);
  const submit = () => {
    const t = draft.trim();
    if (!t) return;
    p.onChange([...p.entries, { id: timedId(), [p.key_]: cat, text: t } as unknown as AnyEntry]);
    setDraft("");
    setAdding(false);
  };
  const put = (id: string, f: (e: AnyEntry) => AnyEntry) =>
    p.onChange(p.entries.map((e) => (e.id === id ? f(e) : e)));

  return (
    <div className="qx-entry-section">
      <div style={{ display: "flex", gap: 4, marginBottom: 6 }}>
        {SORT_LABELS.map(([s, label]) => (
          <button
            key={s}
            type="button"
            onClick={() => p.onSort(s)}
            style={{
              ...BTN,
              fontWeight: p.sort === s ? 700 : 400,
              opacity: p.sort === s ? 1 : 0.7,
            }}
          >
            {label}
          </button>
        ))}
      </div>
      {!adding ? (
        <button type="button" style={BTN} onClick={() => setAdding(true)}>
          {p.text.add}
        </button>
      ) : (
        <div style={{ display: "flex", flexDirection: "column", gap: 4 }}>
          <div style={{ display: "flex", gap: 4 }}>
            <select value={cat} onChange={(e) => setCat(e.target.value)} style={{ flex: 1 }}>
              {p.groups.map((g, i) =>
                g.label ? (
                  <optgroup key={i} label={g.label}>
                    {g.options.map((o) => (
                      <option key={o.value} value={o.value}>
                        {o.label}
                      </option>
                    ))}
                  </optgroup>
                ) : (
                  g.options.map((o) => (
                    <option key={o.value} value={o.value}>
                      {o.label}
                    </option>
                  ))
                ),
              )}
            </select>
            <button type="button" style={BTN} onClick={() => setAdding(false)}>
              ✕
            </button>
          </div>
          <textarea
            autoFocus
            value={draft}
            placeholder={p.placeholderOf ? p.placeholderOf(cat) : p.text.placeholder}
            onChange={(e) => setDraft(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && !e.shiftKey) {
                e.preventDefault();
                submit();
              } else if (e.key === "Escape") setAdding(false);
            }}
          />
          <button type="button" style={BTN} disabled={!draft.trim()} onClick={submit}>
            {p.text.submit}
          </button>
        </div>
      )}
      {p.entries.length === 0 && <p style={{ opacity: 0.6 }}>{p.text.empty}</p>}
      {shown.map((e) => {
        const v = groupOf(p.key_)(e);
        const m = meta(v);
        return (
          <EntryEditorRow
            key={e.id}
            entryId={e.id}
            text={e.text}
            tagLabel={m?.label}
            tagColor={m?.color}
            date={e.date}
            ageAtEvent={e.ageAtEvent}
            sceneRefs={e.sceneRefs}
            sceneRefStacks={e.sceneRefStacks}
            sceneRefUids={e.sceneRefUids}
            expanded={p.open === e.id}
            onToggle={() => p.setOpen(p.open === e.id ? null : e.id)}
            onTextChange={(text) => put(e.id, (x) => ({ ...x, text }))}
            onDateChange={(date) => put(e.id, (x) => ({ ...x, date, ageAtEvent: null }))}
            onAgeChange={(ageAtEvent, date) => put(e.id, (x) => ({ ...x, ageAtEvent, date }))}
            onAddSceneRef={(slot, stack) => put(e.id, (x) => addLink(x, slot, stack))}
            onRemoveSceneRef={(i) => put(e.id, (x) => removeLink(x, i))}
            onAddOrphan={
              p.onAddOrphan &&
              (() => {
                const slot = p.onAddOrphan!(e);
                if (slot != null) put(e.id, (x) => addLink(x, slot, null));
              })
            }
            onDelete={() => {
              const before = p.entries;
              p.setOpen(null);
              p.deleteWithUndo(
                p.text.removed,
                () => p.onChange(before.filter((x) => x.id !== e.id)),
                () => p.onChange(before),
              );
            }}
            bioAge={p.bioAge}
            onSetBioAge={p.onSetBioAge}
            charLabel={p.charLabel}
            titles={p.titles}
            onNavigateToSlot={p.onNavigateToSlot}
            categoryGroups={p.groups}
            category={v}
            onCategoryChange={(value) => put(e.id, (x) => ({ ...x, [p.key_]: value }))}
          />
        );
      })}
    </div>
  );
}
