"use client";
// The character map: a zoomable canvas of characters and their relationships, with a sidebar
// that lists, creates and edits relationships and clusters.
import { useEffect, useMemo, useRef, useState } from "react";
import { isUndoKey } from "@/planner/model/undo";
import { downscaleCharacterPhoto, isAcceptedPhoto } from "@/story/entries/photos";
import type { CharRelTree } from "@/story/model/records";
import { hasName } from "@/story/model/rename";
import {
  circleLayout,
  halfSizes,
  importances,
  mapRelationships,
  pushUndo,
  sharedScenes,
  type MapView,
  type Point,
} from "./mapModel";
import { placeLabels } from "./labels";
import { refine, tidyUp } from "./layout";
import { MapCanvas } from "./MapCanvas";
import { MapSidebar } from "./MapSidebar";
import type { CharacterMapProps } from "./mapProps";
import { BTN } from "@/story/matrix/matrixProps";

export default function CharacterMap(p: CharacterMapProps) {
  const [view, setView] = useState<MapView>({ zoom: 1, panX: 0, panY: 0 });
  const [size, setSize] = useState({ w: 900, h: 600, measured: false });
  // Earlier records for Undo; nothing on screen shows the stack, so a ref holds it.
  const undoStack = useRef<CharRelTree[]>([]);
  const [addMode, setAddMode] = useState(false);
  const [editRel, setEditRel] = useState<string | null>(null);
  const [selRel, setSelRel] = useState<string | null>(null);
  const box = useRef<HTMLDivElement>(null);
  const photoFor = useRef<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const state = p.relState;
  const latest = useRef(state);
  latest.current = state;

  useEffect(() => {
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(([e]) => {
      const r = e.contentRect;
      if (r.width > 0 && r.height > 0) setSize({ w: r.width, h: r.height, measured: true });
    });
    ro.observe(el);
    return () => ro.disconnect();
  }, []);

  const rels = useMemo(() => mapRelationships(state), [state]);
  const shared = useMemo(() => sharedScenes(p.sceneChars), [p.sceneChars]);
  const imp = useMemo(
    () => importances(p.allChars, rels, state.clusters ?? [], p.sceneChars),
    [p.allChars, rels, state.clusters, p.sceneChars],
  );
  const half = useMemo(() => halfSizes(imp), [imp]);
  const stored = state.nodePositions ?? {};
  const has = (c: string) => hasName(stored, c);
  const missing = p.allChars.filter((c) => !has(c));
  const circle = useMemo(
    () => circleLayout(p.allChars, size.w, size.h),
    [p.allChars, size.w, size.h],
  );
  const positions = useMemo(() => {
    const out: Record<string, Point> = {};
    for (const c of p.allChars) out[c] = has(c) ? stored[c] : circle[c];
    return out;
  }, [p.allChars, stored, circle]);
  const labels = useMemo(() => placeLabels(rels, positions, half), [rels, positions, half]);

  // Characters without a position get their circle place stored once per missing set and width.
  const storedFor = useRef("");
  const missingKey = `${missing.join("\u0000")}|${Math.round(size.w)}`;
  useEffect(() => {
    if (!missing.length || storedFor.current === missingKey) return;
    storedFor.current = missingKey;
    const cur = latest.current;
    const add = Object.fromEntries(missing.map((c) => [c, circle[c]]));
    p.onRelStateChange({ ...cur, nodePositions: { ...(cur.nodePositions ?? {}), ...add } });
  }, [missingKey]);

  const change = (next: CharRelTree, undoable: boolean) => {
    if (undoable) undoStack.current = pushUndo(undoStack.current, latest.current);
    p.onRelStateChange(next);
  };
  const undo = () => {
    const s = undoStack.current;
    if (!s.length) return;
    undoStack.current = s.slice(0, -1);
    p.onRelStateChange(s[s.length - 1]);
  };
  const undoRef = useRef(undo);
  undoRef.current = undo;
  useEffect(() => {
    // Ctrl+Z outside text fields is the map's own undo; the planner leaves a press taken here.
    const down = (e: KeyboardEvent) => {
      if (!isUndoKey(e)) return;
      e.preventDefault();
      undoRef.current();
    };
    window.addEventListener("keydown", down, true);
    return () => window.removeEventListener("keydown", down, true);
  }, []);

  const layoutInput = () => ({
    chars: p.allChars,
    positions,
    importance: imp,
    clusters: state.clusters ?? [],
    relationships: rels.map((r) => r.chars),
  });
  const apply = (r: { positions: Record<string, Point>; clusters: CharRelTree["clusters"] }) =>
    change({ ...state, nodePositions: { ...stored, ...r.positions }, clusters: r.clusters }, true);
  const tidy = () =>
    apply(tidyUp(layoutInput(), size.measured ? size.w : 900, size.measured ? size.h : 600));

  const pickPhoto = (name: string) => {
    photoFor.current = name;
    input.current?.click();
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
      p.onCharPhotosChange({ ...p.charPhotos, [name]: await downscaleCharacterPhoto(file) });
    } catch {
      // A picture that cannot be converted leaves the photo as it was.
    }
  };

  const zoomShown = Math.abs(view.zoom - 1) > 0.05;
  const sel = p.selectedChars;
  let canvasHint: string | null = null;
  if (!p.allChars.length) canvasHint = "Add characters in the Character Engine to get started.";
  else if (addMode && sel.length < 2)
    canvasHint = sel.length
      ? "Click more characters, or fill in the form to add"
      : "Click characters to select them for linking";

  return (
    <div style={{ flex: 1, display: "flex", minHeight: 0 }}>
      <MapSidebar
        {...p}
        rels={rels}
        imp={imp}
        shared={shared}
        addMode={addMode}
        setAddMode={setAddMode}
        editRel={editRel}
        setEditRel={setEditRel}
        selRel={selRel}
        setSelRel={setSelRel}
        change={change}
      />
      <div style={{ flex: 1, display: "flex", flexDirection: "column", minWidth: 0 }}>
        {p.canvasHeader}
        <div style={{ display: "flex", gap: 6, padding: 6, alignItems: "center" }}>
          <button
            type="button"
            style={BTN}
            title="Neatly space the character nodes on a grid — this only tidies the layout, it doesn't add or change any connections"
            onClick={tidy}
          >
            Tidy up
          </button>
          <button
            type="button"
            style={BTN}
            title="Push apart any overlapping characters and reflow the labels — run after Tidy up to declutter"
            onClick={() => apply(refine(layoutInput(), half))}
          >
            Refine
          </button>
          <button type="button" style={BTN} onClick={undo}>
            Undo
          </button>
          {zoomShown && <span data-zoom>{Math.round(view.zoom * 100)}%</span>}
          {canvasHint && <span style={{ opacity: 0.7 }}>{canvasHint}</span>}
        </div>
        <div ref={box} style={{ flex: 1, position: "relative", minHeight: 0, overflow: "hidden" }}>
          <MapCanvas
            {...p}
            rels={rels}
            positions={positions}
            half={half}
            labels={labels}
            shared={shared}
            view={view}
            setView={setView}
            addMode={addMode}
            editRel={editRel}
            setEditRel={setEditRel}
            selRel={selRel}
            setSelRel={setSelRel}
            setAddMode={setAddMode}
            onPhoto={pickPhoto}
          />
        </div>
      </div>
      <input
        ref={input}
        type="file"
        accept="image/png,image/jpeg"
        data-photo-input="map"
        hidden
        onChange={(e) => void onFile(e.target.files?.[0])}
      />
    </div>
  );
}
