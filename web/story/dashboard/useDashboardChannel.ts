"use client";
// The dashboard's end of the channel: the last snapshot it was sent, its own copy of what it
// changed since, and the edits it posts back (pending ones go at once when the page hides).
import { useEffect, useRef, useState } from "react";
import { createEditPoster } from "./dashboardChannel";
import { DASHBOARD_CHANNEL, type DashboardEdit, type DashboardSnapshot } from "./dashboardMessages";

export const EMPTY_SNAPSHOT: DashboardSnapshot = {
  ns: "",
  storyQuestions: [],
  plantPayoffs: [],
  knowledgeItems: [],
  charProfiles: {},
  charColors: {},
  charNotes: {},
  locationProfiles: {},
  allChars: [],
  allLocations: [],
  slotTitles: [],
  stackTitles: [],
  slotWordCounts: [],
  stackWordCounts: [],
  slotActualWordCounts: [],
  stackActualWordCounts: [],
  targetWordCount: null,
  chapterGroups: [],
  slotLocations: [],
  slotMotivations: [],
  nonNullMask: [],
  activeCharFilters: [],
  activeLocationFilter: null,
};

export interface DashboardChannel {
  connected: boolean;
  data: DashboardSnapshot;
  /** Changes the local copy at once and posts the edit (debounced when `key` is given). */
  send(edit: DashboardEdit, local: (d: DashboardSnapshot) => DashboardSnapshot, key?: string): void;
  /** Bumped by every snapshot, so local filters can follow the planner's again. */
  snapshots: number;
}

type Local = (d: DashboardSnapshot) => DashboardSnapshot;

/**
 * A snapshot with the dashboard's own edits the planner had not received when it sent it laid
 * over again, so an edit being typed is never undone by a snapshot that crossed it. Edits the
 * snapshot acknowledges are forgotten.
 */
export function withUnacknowledged(
  snapshot: DashboardSnapshot,
  ack: number,
  own: Map<string, { seq: number; local: Local }>,
): DashboardSnapshot {
  let d = snapshot;
  for (const [key, o] of [...own]) {
    if (o.seq <= ack) own.delete(key);
    else d = o.local(d);
  }
  return d;
}

// Later windows number their edits above earlier ones, so an old acknowledgement never covers
// a new window's edits.
let nextSeq = Date.now() * 1000;

export function useDashboardChannel(): DashboardChannel {
  const [connected, setConnected] = useState(false);
  const [data, setData] = useState<DashboardSnapshot>(EMPTY_SNAPSHOT);
  const [snapshots, setSnapshots] = useState(0);
  const poster = useRef<ReturnType<typeof createEditPoster> | null>(null);
  const ns = useRef("");
  const own = useRef(new Map<string, { seq: number; local: Local }>());

  useEffect(() => {
    if (typeof BroadcastChannel === "undefined") return;
    const channel = new BroadcastChannel(DASHBOARD_CHANNEL);
    const edits = createEditPoster(channel);
    poster.current = edits;
    channel.onmessage = (e: MessageEvent) => {
      const msg = e.data;
      if (!msg || typeof msg !== "object" || msg.type !== "state") return;
      const {
        type: _type,
        ack,
        ...snapshot
      } = msg as DashboardSnapshot & {
        type: string;
        ack?: unknown;
      };
      const project = typeof snapshot.ns === "string" ? snapshot.ns : "";
      // Edits made on another project's snapshot never carry over.
      if (project !== ns.current) own.current.clear();
      ns.current = project;
      const acked = typeof ack === "number" && Number.isFinite(ack) ? ack : 0;
      setData(withUnacknowledged({ ...EMPTY_SNAPSHOT, ...snapshot }, acked, own.current));
      setSnapshots((n) => n + 1);
      setConnected(true);
    };
    channel.postMessage({ type: "request-state" });
    // Text typed just before the window closes still reaches the planner.
    const hide = () => edits.flush();
    window.addEventListener("pagehide", hide);
    return () => {
      window.removeEventListener("pagehide", hide);
      edits.flush();
      poster.current = null;
      channel.close();
    };
  }, []);

  const send: DashboardChannel["send"] = (edit, local, key) => {
    const seq = ++nextSeq;
    // One pending edit per key (the newest holds the whole value); edits without a key each.
    own.current.set(key ?? `#${seq}`, { seq, local });
    setData(local);
    poster.current?.post({ ...edit, ns: ns.current, seq }, key);
  };
  return { connected, data, send, snapshots };
}
