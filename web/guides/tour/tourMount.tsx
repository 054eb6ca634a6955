"use client";
// The guided tour on the planner page: shown while the screen's tour flag is up, each step's
// action carried out through the page's own state, and the tour's end handed to the action map.
import { useRef } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import { buildBeatRequest } from "@/planner/screen/beatRequests";
import { usePlannerSprint } from "@/planner/screen/sprintMount";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { GuidedTour } from "./GuidedTour";
import { firstSceneSlot, tourScreen } from "./tourScreen";
import type { TourAction } from "./tourSteps";

export function TourMount({ model, update, actions }: PlannerHostProps) {
  const writer = useBeatWriter();
  const sprint = usePlannerSprint();
  const ctx = useRef({ writer, sprint, planner: model.planner });
  ctx.current = { writer, sprint, planner: model.planner };
  const open = model.screen.dialogs.guidedTour;

  const show = (action: TourAction | undefined) => {
    const { writer: w, sprint: sp, planner: p } = ctx.current;
    w?.closeBeatWriter?.();
    sp.ctx?.stop();
    update((m) => tourScreen(m, action));
    if (action === "panel-sprint") sp.ctx?.start();
    if (action === "beat-writer" && p) {
      const slot = p && firstSceneSlot(p);
      const edit = (op: (s: PlannerState) => PlannerState) =>
        update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
      const req = slot != null ? buildBeatRequest(p, edit, slot, -1) : null;
      if (req) w?.openBeatWriter(req);
    }
  };
  const end = () => {
    show(undefined);
    actions.endTour();
  };

  return (
    <GuidedTour
      open={open}
      onClose={end}
      onFinish={end}
      onAction={show}
      writingStyle={model.planner?.board.writingStyle ?? "book"}
    />
  );
}
