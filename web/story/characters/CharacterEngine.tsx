// The character panel: the list, one character's profile, and the full-window character view.
import { useEffect, useRef, useState } from "react";
import type { EntrySort } from "@/story/model/entryLists";
import { PanelFrame, panelWidthOf } from "@/story/entries/panelFrame";
import { useUndoSnackbar } from "@/story/entries/useUndoSnackbar";
import { downscaleCharacterPhoto, isAcceptedPhoto } from "@/story/entries/photos";
import type { CharacterEngineProps } from "./characterEngineProps";
import { CharacterList } from "./CharacterList";
import { CharacterProfile } from "./CharacterProfile";
import { CharacterView } from "./CharacterView";
import type { Section } from "./characterSections";

const HEADER_BTN = { background: "none", border: "none", color: "inherit", cursor: "pointer" };

export default function CharacterEngine(p: CharacterEngineProps) {
  const [selected, setSelected] = useState<string | null>(null);
  const [open, setOpen] = useState<string | null>(null);
  const [viewOpen, setViewOpen] = useState(false);
  const [sorts, setSorts] = useState<Record<Section, EntrySort>>({
    facts: "timeline",
    backstory: "timeline",
    motivations: "grouped",
  });
  const { deleteWithUndo, snackbar } = useUndoSnackbar();
  const photoFor = useRef<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const { state, focusChar, onFocusCharConsumed, openCanvasSignal } = p;

  useEffect(() => {
    if (state === "closed") setSelected(null);
  }, [state]);
  useEffect(() => {
    if (!focusChar) return;
    setSelected(focusChar);
    onFocusCharConsumed?.();
  }, [focusChar, onFocusCharConsumed]);
  useEffect(() => {
    if (openCanvasSignal) setViewOpen(true);
  }, [openCanvasSignal]);

  const select = (name: string | null) => {
    setSelected(name);
    setOpen(null);
  };
  const ui = {
    sorts,
    setSort: (s: Section, v: EntrySort) => setSorts((o) => ({ ...o, [s]: v })),
    open,
    setOpen,
    deleteWithUndo,
  };
  const pickPhoto = (name: string) => {
    photoFor.current = name;
    input.current?.click();
  };
  const onFile = async (file: File | undefined) => {
    // A file that reaches the input without a photo button goes to the open profile.
    const name = photoFor.current ?? selected;
    if (input.current) input.current.value = "";
    if (!file || !name) return;
    if (!isAcceptedPhoto(file)) {
      window.alert("Only JPG and PNG files are allowed.");
      return;
    }
    try {
      const url = await downscaleCharacterPhoto(file);
      p.onCharPhotosChange?.({ ...p.charPhotos, [name]: url });
    } catch (e) {
      window.alert((e as Error)?.message || "Upload failed.");
    }
  };
  const onRowClick = (name: string) => {
    if (p.state === "full") select(selected === name ? null : name);
    else {
      select(name);
      p.onStateChange("full");
    }
  };
  const showProfile = p.state === "full" && selected && p.allChars.includes(selected);

  return (
    <>
      {p.state !== "closed" && (
        <PanelFrame
          title="Character Engine"
          icon="/icons/charcaters.png"
          closeTitle="Close Character Engine"
          tour="ce-panel"
          width={panelWidthOf(p.state, p.panelWidth)}
          onClose={() => p.onStateChange("closed")}
          tools={
            <>
              {p.onScanCharacters && (
                <button
                  type="button"
                  title="Scan beats for character mentions"
                  style={HEADER_BTN}
                  onClick={p.onScanCharacters}
                >
                  🔍
                </button>
              )}
              <button
                type="button"
                title="Expand character view"
                style={HEADER_BTN}
                onClick={() => setViewOpen(true)}
              >
                ⤢
              </button>
            </>
          }
        >
          {showProfile ? (
            <CharacterProfile
              {...p}
              key={selected}
              name={selected}
              ui={ui}
              viewOpen={viewOpen}
              onBack={() => select(null)}
              onSelect={select}
              onPhotoClick={() => pickPhoto(selected)}
              onOpenView={() => setViewOpen(true)}
            />
          ) : (
            <CharacterList
              {...p}
              selected={selected}
              onRowClick={onRowClick}
              onPhotoClick={pickPhoto}
            />
          )}
        </PanelFrame>
      )}
      {viewOpen && (
        <CharacterView
          {...p}
          selected={selected && p.allChars.includes(selected) ? selected : null}
          onSelect={select}
          ui={ui}
          onPhotoClick={pickPhoto}
          onClose={() => setViewOpen(false)}
        />
      )}
      <input
        ref={input}
        type="file"
        accept="image/jpeg,image/png"
        data-photo-input="character"
        style={{ display: "none" }}
        onChange={(e) => void onFile(e.target.files?.[0])}
      />
      {snackbar}
    </>
  );
}
