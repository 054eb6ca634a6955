// One character's profile in the panel: name, photo, notes strip and the four tabs.
import { useState } from "react";
import { characterColor } from "@/templates/characterPalette";
import { characterDeleteText, paddedSlotLabel } from "@/story/model/entryLists";
import { BIO_FIELDS, SECTION_HELP } from "@/story/model/vocabularies";
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";
import { RemoveButton, RenameField } from "@/story/entries/panelFrame";
import { BTN } from "@/story/entries/DatePopover";
import type { CharacterEngineProps } from "./characterEngineProps";
import { CharacterEntries, entriesOf, type EntriesUi } from "./CharacterEntries";
import type { Section } from "./characterSections";

type Tab = "bio" | Section;
const TABS: [Tab, string][] = [
  ["bio", "Bio"],
  ["facts", "Facts"],
  ["backstory", "Backstory"],
  ["motivations", "Motivations"],
];

export function BioFields(p: CharacterEngineProps & { name: string }) {
  const bio = p.charBios?.[p.name] ?? {};
  return (
    <div style={{ display: "grid", gridTemplateColumns: "auto 1fr", gap: 4 }}>
      {BIO_FIELDS.map((f) => (
        <label key={f.key} style={{ display: "contents" }}>
          <span style={{ fontSize: 11, opacity: 0.7 }}>{f.label}</span>
          <input
            placeholder="—"
            value={bio[f.key] ?? ""}
            onChange={(e) => p.onCharBioChange?.(p.name, { ...bio, [f.key]: e.target.value })}
          />
        </label>
      ))}
    </div>
  );
}

export function CharacterProfile(
  p: CharacterEngineProps & {
    name: string;
    ui: EntriesUi;
    onBack: () => void;
    onPhotoClick: () => void;
    onSelect: (name: string | null) => void;
    onOpenView: () => void;
    viewOpen: boolean;
  },
) {
  const [tab, setTab] = useState<Tab>("motivations");
  const [renaming, setRenaming] = useState(false);
  const name = p.name;
  const photo = p.charPhotos?.[name];
  const switchTab = (t: Tab) => {
    setTab(t);
    p.ui.setOpen(null);
  };
  const bio = p.charBios?.[name] ?? {};
  const empty =
    tab === "bio"
      ? !Object.values(bio).some((v) => v?.trim())
      : entriesOf(p, name, tab).length === 0;
  const inScenes = p.slotMotivations
    .map((m, slot) => ({ slot, list: m?.[name] ?? [] }))
    .filter((x) => x.list.length);
  const n = (s: Section) => entriesOf(p, name, s).length;

  return (
    <div className="qx-char-profile" style={{ padding: "0 10px 16px" }}>
      <button type="button" style={BTN} onClick={p.onBack}>
        All characters
      </button>
      <div style={{ display: "flex", gap: 10, alignItems: "center", margin: "10px 0" }}>
        <span style={{ position: "relative" }}>
          <button
            type="button"
            title="Upload character photo"
            onClick={p.onPhotoClick}
            style={{
              width: 56,
              height: 56,
              borderRadius: "50%",
              border: "none",
              cursor: "pointer",
              color: "#fff",
              fontSize: 22,
              background: photo ? `center/cover url(${photo})` : characterColor(name, p.charColors),
            }}
          >
            {!photo && name.charAt(0).toUpperCase()}
          </button>
          {photo && (
            <button
              type="button"
              title="Remove photo"
              style={{ ...BTN, position: "absolute", top: -4, right: -8, padding: "0 4px" }}
              onClick={() => {
                const { [name]: _gone, ...rest } = p.charPhotos ?? {};
                p.onCharPhotosChange?.(rest);
              }}
            >
              ✕
            </button>
          )}
        </span>
        <div style={{ flex: 1 }}>
          <RenameField
            name={name}
            onEditing={setRenaming}
            onRename={(to) => {
              p.onRename?.(name, to);
              p.onSelect(to);
            }}
          />
          <div style={{ fontSize: 10, opacity: 0.6 }}>
            {renaming
              ? "Enter to save, Esc to cancel"
              : photo
                ? "Tap photo to replace · ✕ to remove · Click name to rename"
                : "Tap photo to add · Click name to rename"}
          </div>
        </div>
        <button type="button" title="Expand Character View" style={BTN} onClick={p.onOpenView}>
          ⤢
        </button>
      </div>
      {p.renderNotesStrip?.({
        notes: (p.stickyNotes ?? []).filter((s) => !s.stem && s.chars.includes(name)),
        emptyHint: "No notes tagged to this character yet.",
        onViewAll: p.viewOpen ? undefined : () => p.onViewNotesForChar?.(name),
        onAdd: () => p.onAddTaggedNote?.(name),
      })}
      <div role="tablist" style={{ display: "flex", gap: 4, margin: "8px 0" }}>
        {TABS.map(([t, label]) => (
          <button
            key={t}
            role="tab"
            type="button"
            aria-selected={tab === t}
            title={SECTION_HELP[t]}
            onClick={() => switchTab(t)}
            style={{ ...BTN, fontWeight: tab === t ? 700 : 400 }}
          >
            {label}
          </button>
        ))}
      </div>
      {empty && tab !== "motivations" && <p style={{ opacity: 0.6 }}>{SECTION_HELP[tab]}</p>}
      {tab === "bio" ? (
        <BioFields {...p} />
      ) : tab !== "motivations" ? (
        <CharacterEntries {...p} section={tab} />
      ) : (
        <>
          {empty && !inScenes.length && <p style={{ opacity: 0.6 }}>{SECTION_HELP.motivations}</p>}
          {inScenes.length > 0 && (
            <div className="qx-in-scenes">
              <strong>In Scenes</strong>
              {BW_MOTIV_CATS.map((c) => {
                const pairs = inScenes.flatMap((x) =>
                  x.list.filter((e) => e.type === c.type).map((e) => ({ slot: x.slot, e })),
                );
                if (!pairs.length) return null;
                return (
                  <div key={c.type}>
                    <div style={{ color: c.color, fontSize: 11 }}>{c.label}</div>
                    {pairs.map(({ slot, e }) => (
                      <div key={`${slot}-${e.id}`} style={{ display: "flex", gap: 6 }}>
                        <span style={{ flex: 1 }}>{e.text}</span>
                        <button
                          type="button"
                          title="Go to stack"
                          style={BTN}
                          onClick={() => p.onNavigateToSlot?.(slot)}
                        >
                          {paddedSlotLabel(p.slotTitles, slot)} ↗
                        </button>
                      </div>
                    ))}
                  </div>
                );
              })}
              <hr />
              <strong>General</strong>
            </div>
          )}
          <CharacterEntries {...p} section="motivations" />
          {empty && !inScenes.length && (
            <p style={{ opacity: 0.6 }}>
              Select a category above and start building their profile.
            </p>
          )}
        </>
      )}
      {p.onDeleteChar && (
        <RemoveButton
          label="Remove Character"
          name={name}
          body={characterDeleteText(n("motivations"), n("facts"), n("backstory"))}
          onDelete={() => {
            p.onDeleteChar!(name);
            p.onSelect(null);
          }}
        />
      )}
    </div>
  );
}
