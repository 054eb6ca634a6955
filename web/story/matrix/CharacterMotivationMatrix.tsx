"use client";
// The full-window "Character Motivation Matrix": the grid, the character map and Perceptions.
import { useEffect, useRef, useState } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { CmmLinkEntry, CmmGroup } from "@/story/model/records";
import { downscaleCharacterPhoto, isAcceptedPhoto } from "@/story/entries/photos";
import type { RelSort } from "@/story/charmap/mapModel";
import {
  connectionCount,
  connectionSceneSpec,
  dropEntryFromLinks,
  entriesOf,
  makeConnection,
  removeLink,
  toggleCell,
  updateLink,
  visibleColumns,
  type CharFilter,
  type CharSort,
} from "./matrixModel";
import type { CmmView, MatrixProps } from "./matrixProps";
import { MatrixHeader } from "./MatrixHeader";
import { MatrixSidebar } from "./MatrixSidebar";
import { MatrixGrid } from "./MatrixGrid";
import { NewConnectionDialog } from "./NewConnectionDialog";
import { PerceptionsView } from "./PerceptionsView";
import { BarFrame, Pills } from "./CharacterBar";

const CharacterMap = lazyPart(() => import("@/story/charmap/CharacterMap").then((m) => m.default));

function mapHint(sel: string[]): string {
  if (!sel.length)
    return "Select a character to highlight their connections. Select two or more to link or group them.";
  if (sel.length === 1)
    return `Showing ${sel[0]}'s connections. Select another character to create a link or add to a group.`;
  return `${sel.join(" + ")} selected. Use the sidebar on the left to create a Link or Group.`;
}

export default function CharacterMotivationMatrix(p: MatrixProps) {
  const [view, setView] = useState<CmmView>(p.requestedView);
  const [group, setGroup] = useState<string | null>(null);
  const [cells, setCells] = useState<CmmLinkEntry[]>([]);
  const [pending, setPending] = useState<CmmLinkEntry[] | null>(null);
  const [expanded, setExpanded] = useState<string[]>([]);
  const [newLink, setNewLink] = useState<string | null>(null);
  const [hidden, setHidden] = useState<string[]>([]);
  const [filter, setFilter] = useState<CharFilter>("content");
  const [sort, setSort] = useState<CharSort>("az");
  const [relSort, setRelSort] = useState<RelSort>("hierarchy");
  const [barOn, setBarOn] = useState(false);
  const [focal, setFocal] = useState<string | null>(null);
  const [mapSel, setMapSel] = useState<string[]>([]);
  const photoFor = useRef<string | null>(null);
  const input = useRef<HTMLInputElement>(null);

  useEffect(() => setView(p.requestedView), [p.requestedView]);
  useEffect(() => {
    if (view !== "tree") setMapSel([]);
  }, [view]);

  const st = p.cmmState;
  const selGroup: CmmGroup | undefined = st.groups.find((g) => g.id === group);
  const columns = visibleColumns({
    chars: p.allChars,
    groupChars: selGroup ? selGroup.chars : null,
    hidden,
    filter,
    sort,
    profiles: p.charProfiles,
    links: st.links,
    sceneChars: p.sceneChars,
  });
  const entryText = (c: CmmLinkEntry) =>
    entriesOf(p.charProfiles, c.char).find((e) => e.id === c.entryId)?.text ?? "";
  const setGroupChars = (chars: string[]) =>
    p.onCmmChange({
      ...st,
      groups: st.groups.map((g) => (g.id === group ? { ...g, chars } : g)),
    });
  const pickType = (linkType: string) => {
    if (!pending) return;
    const r = makeConnection(st, pending, linkType, selGroup ? selGroup.id : null);
    p.onCmmChange(r.state);
    setExpanded((x) => [...x, r.link.id]);
    setNewLink(r.link.id);
    setPending(null);
    setCells([]);
  };
  const deleteEntry = (name: string, id: string) => {
    p.onProfileChange(
      name,
      entriesOf(p.charProfiles, name).filter((e) => e.id !== id),
    );
    p.onCmmChange(dropEntryFromLinks(st, name, id));
    setCells((c) => c.filter((x) => !(x.char === name && x.entryId === id)));
  };
  const onFile = async (file: File | undefined) => {
    const name = photoFor.current;
    if (input.current) input.current.value = "";
    if (!file || !name) return;
    if (!isAcceptedPhoto(file)) {
      window.alert("Only JPG and PNG files are allowed.");
      return;
    }
    try {
      const url = await downscaleCharacterPhoto(file);
      p.onCharPhotosChange({ ...p.charPhotos, [name]: url });
    } catch {
      // A picture that cannot be converted leaves the photo as it was.
    }
  };
  const pickPhoto = (name: string) => {
    photoFor.current = name;
    input.current?.click();
  };

  const members = selGroup ? selGroup.chars : p.allChars;
  const focalChar = focal && members.includes(focal) ? focal : (members[0] ?? null);
  let bar = null;
  if (view === "focus")
    bar = (
      <BarFrame allChars={p.allChars} onAddChar={p.onAddChar}>
        <Pills
          names={members}
          colors={p.charColors}
          on={(n) => n === focalChar}
          onClick={setFocal}
        />
      </BarFrame>
    );
  else if (view === "matrix" && barOn)
    bar = (
      <BarFrame allChars={p.allChars} onAddChar={p.onAddChar}>
        {selGroup ? (
          <>
            <span style={{ opacity: 0.7 }}>In group:</span>
            {selGroup.chars.length ? (
              <Pills
                names={selGroup.chars}
                colors={p.charColors}
                on={() => true}
                title="Remove from group"
                onClick={(n) => setGroupChars(selGroup.chars.filter((x) => x !== n))}
              />
            ) : (
              <span style={{ opacity: 0.6 }}>None yet —</span>
            )}
            <Pills
              names={p.allChars.filter((n) => !selGroup.chars.includes(n))}
              colors={p.charColors}
              on={() => false}
              title="Add to group"
              onClick={(n) => setGroupChars([...selGroup.chars, n])}
            />
          </>
        ) : (
          <Pills
            names={p.allChars}
            colors={p.charColors}
            on={(n) => !hidden.includes(n)}
            onClick={(n) =>
              setHidden((h) => (h.includes(n) ? h.filter((x) => x !== n) : [...h, n]))
            }
            onReorder={p.onCharPillOrderChange}
          />
        )}
      </BarFrame>
    );

  return (
    <div
      className="qx-cmm"
      data-tour="cmm-panel"
      role="dialog"
      aria-label="Character Motivation Matrix"
      style={{
        position: "fixed",
        inset: 0,
        top: 28,
        zIndex: 70,
        background: "#0f172a",
        color: "#e2e8f0",
        fontSize: 13,
        display: "flex",
        flexDirection: "column",
      }}
    >
      <MatrixHeader
        icon={p.icon}
        view={view}
        onView={setView}
        selected={cells}
        entryText={entryText}
        onDropCell={(c) => setCells((x) => toggleCell(x, c))}
        onClear={() => setCells([])}
        onMake={() => setPending(cells)}
        filter={filter}
        onFilter={setFilter}
        sort={sort}
        onSort={setSort}
        relSort={relSort}
        onRelSort={setRelSort}
        showReset={barOn && hidden.length > 0}
        onReset={() => setHidden([])}
        barOn={barOn}
        onBar={() => setBarOn((b) => !b)}
        onClose={p.onClose}
      />
      {bar}
      <div style={{ flex: 1, display: "flex", minHeight: 0 }}>
        {view === "tree" ? (
          <CharacterMap
            allChars={p.allChars}
            charColors={p.charColors}
            sceneChars={p.sceneChars}
            slotTitles={p.slotTitles}
            chapterTitles={p.chapterTitles}
            onGoToSlot={p.onGoToSlot}
            relState={p.relTreeState}
            onRelStateChange={p.onRelTreeChange}
            onAddOrphanScene={p.onAddOrphanScene}
            relSort={relSort}
            charPhotos={p.charPhotos}
            onCharPhotosChange={p.onCharPhotosChange}
            onAddChar={p.onAddChar}
            selectedChars={mapSel}
            onSelectedCharsChange={setMapSel}
            canvasHeader={
              barOn ? (
                <BarFrame allChars={p.allChars} onAddChar={p.onAddChar}>
                  <Pills
                    names={p.allChars}
                    colors={p.charColors}
                    on={(n) => mapSel.includes(n)}
                    onClick={(n) =>
                      setMapSel((s) => (s.includes(n) ? s.filter((x) => x !== n) : [...s, n]))
                    }
                  />
                  <span style={{ fontSize: 11, opacity: 0.7 }}>{mapHint(mapSel)}</span>
                </BarFrame>
              ) : null
            }
          />
        ) : (
          <>
            <MatrixSidebar
              cmmState={st}
              onCmmChange={p.onCmmChange}
              selectedGroup={group}
              onSelectGroup={setGroup}
              expanded={expanded}
              onExpandedChange={setExpanded}
              newLinkId={newLink}
              onNewLinkSeen={() => setNewLink(null)}
              charProfiles={p.charProfiles}
              charColors={p.charColors}
              onUpdateLink={(id, f) => p.onCmmChange(updateLink(st, id, f))}
              onRemoveLink={(id) => p.onCmmChange(removeLink(st, id))}
              onLinkScene={(l) => p.onAddOrphanScene(connectionSceneSpec(l, p.charProfiles))}
            />
            {view === "matrix" ? (
              <MatrixGrid
                columns={columns}
                emptyReason={selGroup ? "group" : filter}
                charProfiles={p.charProfiles}
                charColors={p.charColors}
                charPhotos={p.charPhotos}
                connections={(n) => connectionCount(st.links, n)}
                selected={cells}
                onToggleCell={(c) => setCells((x) => toggleCell(x, c))}
                onAddEntry={(n, e) => p.onProfileChange(n, [...entriesOf(p.charProfiles, n), e])}
                onDeleteEntry={deleteEntry}
                onPhotoClick={pickPhoto}
              />
            ) : (
              <PerceptionsView
                group={selGroup ?? { id: "all", name: "All Characters", chars: p.allChars }}
                focalChar={focalChar}
                charProfiles={p.charProfiles}
                charColors={p.charColors}
                cmmState={st}
                onCmmChange={p.onCmmChange}
                onAddOrphanScene={p.onAddOrphanScene}
                slotCharMotivations={p.slotCharMotivations}
                slotTitles={p.slotTitles}
                onGoToSlot={p.onGoToSlot}
              />
            )}
          </>
        )}
      </div>
      {pending && (
        <NewConnectionDialog cells={pending} onPick={pickType} onCancel={() => setPending(null)} />
      )}
      <input
        ref={input}
        type="file"
        accept="image/png,image/jpeg"
        data-photo-input="matrix"
        hidden
        onChange={(e) => void onFile(e.target.files?.[0])}
      />
    </div>
  );
}
