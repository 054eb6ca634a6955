"use client";
// The dashboard window: the story panels side by side on one wide, dark screen, mirroring the
// planner's open project. It holds nothing of its own; every change goes back to the planner.
import { useEffect, useState, type ReactNode } from "react";
import CharacterEngine from "@/story/characters/CharacterEngine";
import LocationEngine, { EMPTY_LOCATION } from "@/story/locations/LocationEngine";
import type { EngineState } from "@/story/entries/panelFrame";
import { WordCountPanel } from "@/reports/progress/WordCountPanel";
import { padArray } from "@/planner/model/boardState";
import {
  PlantPayoffPanel,
  StoryKnowledgePanel,
  StoryQuestionsPanel,
} from "@/story/threads/ThreadPanels";
import type { ArcElement, ArcKind } from "@/story/model/records";
import { useDashboardChannel, type DashboardChannel } from "./useDashboardChannel";
import { DASHBOARD_CSS, PANEL_WIDTH } from "./dashboardStyles";

const own = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);

function Header({ connected }: { connected: boolean }) {
  return (
    <header className="tw-dash-header">
      <b style={{ flex: 1 }}>Talewright Dashboard</b>
      <span
        aria-hidden
        style={{
          width: 7,
          height: 7,
          borderRadius: 4,
          background: connected ? "#22c55e" : "rgba(255,255,255,0.3)",
        }}
      />
      <span
        data-dashboard-status=""
        style={{ color: connected ? "#22c55e" : undefined, opacity: connected ? 1 : 0.5 }}
      >
        {connected ? "Connected" : "Waiting for main window…"}
      </span>
    </header>
  );
}

function Waiting() {
  return (
    <div className="tw-dash-waiting">
      <div style={{ fontSize: 32 }}>⬛</div>
      <p>Open this dashboard from the Talewright planner to connect.</p>
      <p style={{ opacity: 0.6 }}>
        Click the <b>Dashboard</b> button in the planner toolbar.
      </p>
    </div>
  );
}

function Panel({ children }: { children: ReactNode }) {
  return <div className="tw-dash-panel">{children}</div>;
}

const NO_UIDS = new Map<string, { slotIdx: number; stackIdx: number | null }>();
const LIST_OF = {
  sq: { type: "sq-update", field: "storyQuestions" },
  pp: { type: "pp-update", field: "plantPayoffs" },
  kn: { type: "kn-update", field: "knowledgeItems" },
} as const;

/** The three story-thread panels; every change goes back whole, 600 ms after the last. */
function ThreadPanels({ channel }: { channel: DashboardChannel }) {
  const { data, send } = channel;
  const [closed, setClosed] = useState<ArcKind[]>([]);
  // The window knows cards by position only; the planner finds their uids.
  const ctx = {
    slotTitles: data.slotTitles,
    stackTitles: data.stackTitles,
    nonNullMask: data.nonNullMask,
    uidAtPos: () => null,
    cardUidToPos: NO_UIDS,
    allChars: data.allChars,
    planners: [],
  };
  const panel = (kind: ArcKind) => ({
    ...ctx,
    open: true,
    panelWidth: PANEL_WIDTH,
    onClose: () => setClosed((c) => [...c, kind]),
    onChange: (list: ArcElement[]) => {
      const { type, field } = LIST_OF[kind];
      send({ type, payload: list } as never, (d) => ({ ...d, [field]: list }), kind);
    },
  });
  return (
    <>
      {!closed.includes("sq") && (
        <Panel>
          <StoryQuestionsPanel {...panel("sq")} questions={data.storyQuestions} />
        </Panel>
      )}
      {!closed.includes("pp") && (
        <Panel>
          <PlantPayoffPanel {...panel("pp")} plantPayoffs={data.plantPayoffs} />
        </Panel>
      )}
      {!closed.includes("kn") && (
        <Panel>
          <StoryKnowledgePanel {...panel("kn")} items={data.knowledgeItems} />
        </Panel>
      )}
    </>
  );
}

export function DashboardPanels({ channel }: { channel: DashboardChannel }) {
  const { data, send, snapshots } = channel;
  const [charState, setCharState] = useState<EngineState>("partial");
  const [locState, setLocState] = useState<EngineState>("partial");
  const [charFilter, setCharFilter] = useState<string[]>([]);
  const [locFilter, setLocFilter] = useState<string | null>(null);
  // Every snapshot brings the planner's filters back.
  useEffect(() => {
    setCharFilter(data.activeCharFilters);
    setLocFilter(data.activeLocationFilter);
  }, [snapshots]); // eslint-disable-line react-hooks/exhaustive-deps

  const titles = {
    slotTitles: data.slotTitles,
    stackTitles: data.stackTitles,
    nonNullMask: data.nonNullMask,
  };
  const addName = (list: string[], name: string) => (list.includes(name) ? list : [...list, name]);
  return (
    <div className="tw-dash-row">
      <Panel>
        <CharacterEngine
          state={charState === "closed" ? "partial" : charState}
          onStateChange={(v) => setCharState(v === "closed" ? "partial" : v)}
          panelWidth={PANEL_WIDTH}
          allChars={data.allChars}
          charColors={data.charColors}
          onColorChange={(name, color) =>
            send({ type: "char-color", name, color }, (d) => ({
              ...d,
              charColors: { ...d.charColors, [name]: color },
            }))
          }
          charProfiles={data.charProfiles}
          onProfileChange={(name, entries) =>
            send(
              { type: "char-profile", name, entries },
              (d) => ({ ...d, charProfiles: { ...d.charProfiles, [name]: entries } }),
              `char-profile-${name}`,
            )
          }
          activeFilters={charFilter}
          onToggleFilter={(n) =>
            setCharFilter((f) => (f.includes(n) ? f.filter((x) => x !== n) : [...f, n]))
          }
          onClearFilters={() => setCharFilter([])}
          slotMotivations={data.slotMotivations}
          {...titles}
          onNavigateToSlot={() => undefined}
          onAddChar={(name) =>
            send({ type: "char-add", name }, (d) => ({ ...d, allChars: addName(d.allChars, name) }))
          }
        />
      </Panel>
      <Panel>
        <LocationEngine
          state={locState === "closed" ? "partial" : locState}
          onStateChange={(v) => setLocState(v === "closed" ? "partial" : v)}
          panelWidth={PANEL_WIDTH}
          allLocations={data.allLocations}
          locationProfiles={data.locationProfiles}
          onProfileChange={(name, profile) =>
            send(
              { type: "loc-profile", name, profile },
              (d) => ({ ...d, locationProfiles: { ...d.locationProfiles, [name]: profile } }),
              `loc-profile-${name}`,
            )
          }
          slotLocations={data.slotLocations}
          {...titles}
          onNavigateToSlot={() => undefined}
          activeFilter={locFilter}
          onToggleFilter={(n) => setLocFilter((l) => (l === n ? null : n))}
          onAddLocation={(name) =>
            send({ type: "loc-add", name }, (d) => ({
              ...d,
              allLocations: addName(d.allLocations, name),
              locationProfiles: own(d.locationProfiles, name)
                ? d.locationProfiles
                : { ...d.locationProfiles, [name]: EMPTY_LOCATION },
            }))
          }
        />
      </Panel>
      <ThreadPanels channel={channel} />
      <Panel>
        <WordCountPanel
          panelWidth={PANEL_WIDTH}
          slotModes={data.slotTitles.map(() => "writing")}
          slotWordCounts={data.slotWordCounts}
          stackWordCounts={data.stackWordCounts}
          slotActualWordCounts={data.slotActualWordCounts}
          stackActualWordCounts={data.stackActualWordCounts}
          // Per slot whether it holds a card: slot 0 and stack position 0 count like the rest.
          displaySlots={data.nonNullMask.map((has) => (has ? true : null))}
          displayTitles={data.slotTitles}
          displayStackSlots={data.stackTitles.map((row) => (row ? row.map(() => true) : null))}
          displayStackTitles={data.stackTitles}
          chapterGroups={data.chapterGroups}
          onSlotWordCountChange={(index, value) =>
            send({ type: "wc-slot", index, value }, (d) => {
              const list = padArray(d.slotWordCounts, index + 1, null);
              list[index] = value;
              return { ...d, slotWordCounts: list };
            })
          }
          onStackWordCountChange={(slotIndex, stackIndex, value) =>
            send({ type: "wc-stack", slotIndex, stackIndex, value }, (d) => {
              const rows = padArray(d.stackWordCounts, slotIndex + 1, null);
              const row = padArray(rows[slotIndex] ?? [], stackIndex + 1, null);
              row[stackIndex] = value;
              rows[slotIndex] = row;
              return { ...d, stackWordCounts: rows };
            })
          }
          targetWordCount={data.targetWordCount}
          onTargetChange={(value) =>
            send({ type: "wc-target", value }, (d) => ({ ...d, targetWordCount: value }))
          }
        />
      </Panel>
    </div>
  );
}

export function DashboardWindow() {
  const channel = useDashboardChannel();
  useEffect(() => {
    const root = document.documentElement;
    root.setAttribute("data-dashboard", "true");
    return () => root.removeAttribute("data-dashboard");
  }, []);
  return (
    <div className="dashboard-window">
      <style>{DASHBOARD_CSS}</style>
      <Header connected={channel.connected} />
      {channel.connected ? <DashboardPanels channel={channel} /> : <Waiting />}
    </div>
  );
}
