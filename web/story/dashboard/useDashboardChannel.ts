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

export function useDashboardChannel(): DashboardChannel {
  const [connected, setConnected] = useState(false);
  const [data, setData] = useState<DashboardSnapshot>(EMPTY_SNAPSHOT);
  const [snapshots, setSnapshots] = useState(0);
  const poster = useRef<ReturnType<typeof createEditPoster> | null>(null);
  const ns = useRef("");

  useEffect(() => {
    if (typeof BroadcastChannel === "undefined") return;
    const channel = new BroadcastChannel(DASHBOARD_CHANNEL);
    const edits = createEditPoster(channel);
    poster.current = edits;
    channel.onmessage = (e: MessageEvent) => {
      const msg = e.data;
      if (!msg || typeof msg !== "object" || msg.type !== "state") return;
      const { type: _type, ...snapshot } = msg as DashboardSnapshot & { type: string };
      ns.current = typeof snapshot.ns === "string" ? snapshot.ns : "";
      setData({ ...EMPTY_SNAPSHOT, ...snapshot });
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
    setData(local);
    poster.current?.post({ ...edit, ns: ns.current }, key);
  };
  return { connected, data, send, snapshots };
}
