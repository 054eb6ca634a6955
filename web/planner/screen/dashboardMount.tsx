"use client";
// The planner's end of the dashboard window: while the page is open it keeps the channel,
// sends a snapshot of the open project after each burst of changes, and applies the edits
// the dashboard sends back.
import { useEffect, useMemo, useRef, useState, type ComponentType } from "react";
import { applyDashboardMessage } from "@/story/dashboard/dashboardApply";
import { createSnapshotSender } from "@/story/dashboard/dashboardChannel";
import { buildStateMessage, DASHBOARD_CHANNEL } from "@/story/dashboard/dashboardMessages";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";

function DashboardSync({ model, update }: PlannerHostProps) {
  const sender = useRef<ReturnType<typeof createSnapshotSender> | null>(null);
  const updateRef = useRef(update);
  updateRef.current = update;
  // The newest edit received, sent back with each snapshot so the dashboard knows which of
  // its own edits the snapshot already holds.
  const [ack, setAck] = useState(0);

  useEffect(() => {
    if (typeof BroadcastChannel === "undefined") return;
    const channel = new BroadcastChannel(DASHBOARD_CHANNEL);
    const snapshots = createSnapshotSender(channel);
    sender.current = snapshots;
    channel.onmessage = (e: MessageEvent) => {
      const msg = e.data;
      if (msg && typeof msg === "object" && msg.type === "request-state")
        return snapshots.requestState();
      const seq = msg && typeof msg === "object" ? (msg as { seq?: unknown }).seq : undefined;
      if (typeof seq === "number" && Number.isFinite(seq)) setAck((a) => Math.max(a, seq));
      updateRef.current((m) => {
        const next = m.planner && applyDashboardMessage(m.planner, msg);
        return next ? { ...m, planner: next } : m;
      });
    };
    return () => {
      snapshots.dispose();
      sender.current = null;
      channel.close();
    };
  }, []);

  const p = model.planner;
  const filters = model.screen.filters;
  // Built when it is sent, not on each change: a board with hundreds of scenes takes a while.
  const message = useMemo(
    () =>
      p && p.projectId
        ? () => ({
            ...buildStateMessage(p, { chars: filters.selChars, location: filters.locationFilter }),
            ack,
          })
        : null,
    // The snapshot's inputs: the story records, the active board, the board's filters, the ack.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [p?.story, p?.board, p?.boards, p?.projectId, filters.selChars, filters.locationFilter, ack],
  );
  // A closed project is forgotten, so a dashboard opened later waits instead of showing it.
  useEffect(() => sender.current?.update(message), [message]);
  return null;
}

/** The page's mounts with the dashboard's channel kept beside the given side panels. */
export function withDashboardSync(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.SidePanels;
  const SidePanels: ComponentType<PlannerHostProps> = (host) => (
    <>
      <DashboardSync {...host} />
      {Given && <Given {...host} />}
    </>
  );
  return { ...mounts, SidePanels };
}
