"use client";
// The story-marker drag and edit state shared by the Develop and Chapters views.
import { useState } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  addStoryMarkerAtEnd,
  dropStoryMarker,
  recolourStoryMarker,
  removeStoryMarker,
  renameStoryMarker,
} from "@/planner/model/storyMarkers";
import { readLastMarkerColor, writeLastMarkerColor } from "./markerColor";
import type { MarkerHandlers } from "./StoryMarkers";

type Edit = (op: (p: PlannerState) => PlannerState) => void;

/**
 * `tool` is a marker being placed from outside the view (the starter bar's marker tile): its
 * drop places a new marker like the view's own tool, then `done` ends that drag.
 */
export function useMarkerControls(edit: Edit, tool?: { placing: boolean; done: () => void }) {
  const toolPlacing = !!tool?.placing;
  const [placing, setPlacing] = useState(false);
  const [movingId, setMovingId] = useState<string | null>(null);
  const [editId, setEditId] = useState<string | null>(null);
  const [color, setColor] = useState(readLastMarkerColor);
  const handlers: MarkerHandlers = {
    onRename: (id, label) => edit((s) => renameStoryMarker(s, id, label)),
    onRecolour: (id, c) => {
      edit((s) => recolourStoryMarker(s, id, c));
      setColor(c);
      writeLastMarkerColor(c);
    },
    onRemove: (id) => edit((s) => removeStoryMarker(s, id)),
    onDragMarker: setMovingId,
    editId,
    onEditDone: () => setEditId(null),
  };
  const drop = (position: number) => {
    edit((s) => {
      const r = dropStoryMarker(s, position, { placing: placing || toolPlacing, movingId }, color);
      if (r.editId) setEditId(r.editId);
      return r.state;
    });
    setPlacing(false);
    setMovingId(null);
    if (toolPlacing) tool?.done();
  };
  const addAtEnd = () =>
    edit((s) => {
      const r = addStoryMarkerAtEnd(s, color);
      setEditId(r.id);
      return r.state;
    });
  return {
    active: placing || toolPlacing || movingId != null,
    placing,
    setPlacing,
    handlers,
    drop,
    addAtEnd,
    color,
  };
}
