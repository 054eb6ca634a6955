// One location's profile: name, photo, notes strip, the scenes set there and its entries.
import { useRef, useState } from "react";
import { addLink, locationDeleteText, paddedSlotLabel, removeLink } from "@/story/model/entryLists";
import type { LocationEntry } from "@/story/model/records";
import { timedId } from "@/story/model/records";
import { LOCATION_FIELDS } from "@/story/model/vocabularies";
import { BTN } from "@/story/entries/DatePopover";
import { EntryEditorRow } from "@/story/entries/EntryEditorRow";
import { RemoveButton, RenameField } from "@/story/entries/panelFrame";
import { loadLocationPhoto } from "@/story/entries/photos";
import { profileOf, type LocationEngineProps } from "./LocationEngine";

const GROUPS = [{ options: LOCATION_FIELDS.map((f) => ({ value: f.field, label: f.label })) }];

export function LocationProfileView(
  p: LocationEngineProps & {
    name: string;
    deleteWithUndo: (label: string, remove: () => void, restore: () => void) => void;
    onSelect: (name: string | null) => void;
  },
) {
  const name = p.name;
  const prof = profileOf(p, name);
  const [field, setField] = useState("purpose");
  const [text, setText] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [over, setOver] = useState(false);
  const [open, setOpen] = useState<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const textInput = useRef<HTMLInputElement>(null);
  const save = (entries: LocationEntry[]) => p.onProfileChange?.(name, { ...prof, entries });
  const put = (id: string, f: (e: LocationEntry) => LocationEntry) =>
    save(prof.entries.map((e) => (e.id === id ? f(e) : e)));
  const upload = async (file: File | undefined) => {
    if (fileInput.current) fileInput.current.value = "";
    if (!file) return;
    setError(null);
    try {
      const photo = await loadLocationPhoto(file);
      p.onProfileChange?.(name, { ...prof, photo });
    } catch (e) {
      setError((e as Error)?.message || "Upload failed.");
    }
  };
  const add = () => {
    const t = text.trim();
    if (!t) return;
    save([...prof.entries, { id: timedId(), field, text: t }]);
    setText("");
    textInput.current?.focus();
  };
  const usedIn = p.slotLocations.flatMap((l, slot) => (l === name ? [slot] : []));
  const question = LOCATION_FIELDS.find((f) => f.field === field)?.question ?? "";

  return (
    <div
      className="qx-loc-profile"
      style={{ padding: "8px 10px 16px", borderTop: "1px solid #1e293b" }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6 }}>
        <span aria-hidden>📍</span>
        <RenameField
          name={name}
          onRename={(to) => {
            p.onRename?.(name, to);
            p.onSelect(to);
          }}
        />
      </div>
      {prof.photo ? (
        <div style={{ position: "relative", margin: "8px 0" }}>
          <img src={prof.photo} alt={name} style={{ width: "100%", borderRadius: 6 }} />
          <button
            type="button"
            title="Remove photo"
            style={{ ...BTN, position: "absolute", top: 4, right: 4 }}
            onClick={() => p.onProfileChange?.(name, { ...prof, photo: null })}
          >
            ✕
          </button>
        </div>
      ) : (
        <div
          className="qx-drop-zone"
          role="button"
          onClick={() => fileInput.current?.click()}
          onDragOver={(e) => {
            e.preventDefault();
            setOver(true);
          }}
          onDragLeave={() => setOver(false)}
          onDrop={(e) => {
            e.preventDefault();
            setOver(false);
            void upload(e.dataTransfer.files?.[0]);
          }}
          style={ZONE}
        >
          {over ? "Drop to upload" : "Drop photo or click · JPG or PNG · max 6 MB"}
        </div>
      )}
      {error && <div style={{ color: "#f87171", fontSize: 12 }}>{error}</div>}
      <input
        ref={fileInput}
        type="file"
        accept="image/jpeg,image/png"
        data-photo-input="location"
        style={{ display: "none" }}
        onChange={(e) => void upload(e.target.files?.[0])}
      />
      {p.renderNotesStrip?.({
        notes: (p.stickyNotes ?? []).filter((s) => !s.stem && (s.locations ?? []).includes(name)),
        emptyHint: "No notes tagged to this location yet.",
        onViewAll: () => p.onViewNotesForLocation?.(name),
        onAdd: () => p.onAddTaggedNote?.(name),
      })}
      {usedIn.length > 0 && (
        <div style={{ margin: "8px 0" }}>
          <strong>Used In</strong>
          <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
            {usedIn.map((slot) => (
              <button
                key={slot}
                type="button"
                title="Scroll to stack"
                style={BTN}
                onClick={() => p.onNavigateToSlot?.(slot)}
              >
                {paddedSlotLabel(p.slotTitles, slot)} ↗
              </button>
            ))}
          </div>
        </div>
      )}
      <div style={{ display: "flex", flexDirection: "column", gap: 4, margin: "8px 0" }}>
        <select value={field} onChange={(e) => setField(e.target.value)}>
          {LOCATION_FIELDS.map((f) => (
            <option key={f.field} value={f.field}>
              {f.label}
            </option>
          ))}
        </select>
        <input
          ref={textInput}
          value={text}
          placeholder={`${question}…`}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => e.key === "Enter" && add()}
        />
        <button type="button" style={BTN} onClick={add}>
          + Add Location Entry
        </button>
      </div>
      {prof.entries.length === 0 && (
        <p style={{ opacity: 0.6 }}>
          No entries yet. Select a category and describe this location.
        </p>
      )}
      {LOCATION_FIELDS.map((f) =>
        prof.entries
          .filter((e) => e.field === f.field)
          .map((e) => (
            <EntryEditorRow
              key={e.id}
              entryId={e.id}
              text={e.text}
              tagLabel={f.label}
              tagColor={f.color}
              date={e.date}
              ageEnabled={false}
              sceneRefs={e.sceneRefs}
              sceneRefStacks={e.sceneRefStacks}
              sceneRefUids={e.sceneRefUids}
              expanded={open === e.id}
              onToggle={() => setOpen(open === e.id ? null : e.id)}
              onTextChange={(t) => put(e.id, (x) => ({ ...x, text: t }))}
              onDateChange={(date) => put(e.id, (x) => ({ ...x, date }))}
              onAddSceneRef={(slot, stack) => put(e.id, (x) => addLink(x, slot, stack))}
              onRemoveSceneRef={(i) => put(e.id, (x) => removeLink(x, i))}
              onAddOrphan={
                p.onAddOrphanScene &&
                (() => {
                  const slot = p.onAddOrphanScene!({
                    name: `${name}: ${e.text}`,
                    premise: e.text,
                    chars: [],
                    date: e.date ?? null,
                  });
                  if (slot != null) put(e.id, (x) => addLink(x, slot, null));
                })
              }
              onDelete={() => {
                const before = prof.entries;
                setOpen(null);
                p.deleteWithUndo(
                  "Entry removed",
                  () => save(before.filter((x) => x.id !== e.id)),
                  () => save(before),
                );
              }}
              titles={p}
              onNavigateToSlot={p.onNavigateToSlot}
              categoryGroups={GROUPS}
              category={e.field}
              onCategoryChange={(v) => put(e.id, (x) => ({ ...x, field: v }))}
            />
          )),
      )}
      {p.onDeleteLocation && (
        <RemoveButton
          label="Remove Location"
          name={name}
          body={locationDeleteText(prof.entries.length, usedIn.length)}
          onDelete={() => {
            p.onDeleteLocation!(name);
            p.onSelect(null);
          }}
        />
      )}
    </div>
  );
}

const ZONE = {
  margin: "8px 0",
  padding: 16,
  border: "1px dashed rgba(255,255,255,0.3)",
  borderRadius: 6,
  textAlign: "center",
  fontSize: 12,
  cursor: "pointer",
} as const;
