"use client";
// The Glance page: the whole story as rows of slim spine cards, by track or by chapter.
import type { PlannerState, StoryMarker } from "@/planner/model/boardTypes";
import { slotStyle } from "@/planner/model/boardState";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import { buildBeatRequest } from "@/planner/screen/beatRequests";
import { setSlotField } from "@/planner/screen/slotEdits";
import { CollapsedSceneCard } from "@/cards/scene/CollapsedSceneCard";
import { StageMarker } from "@/cards/stage/StageMarker";
import { BeatWriterButtonIcon } from "@/cards/stage/BeatWriterButtonIcon";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { glanceGroups, glanceLabel, markersAt, markersBeyond } from "./glanceGroups";

function MarkerSpine({ m }: { m: StoryMarker }) {
  return (
    <div
      data-glance-marker=""
      title={m.label}
      style={{
        width: 26,
        flex: "0 0 auto",
        background: `${m.color}22`,
        borderLeft: `3px solid ${m.color}`,
        borderRadius: 4,
        writingMode: "vertical-rl",
        textTransform: "uppercase",
        fontSize: 10,
        fontWeight: 700,
        letterSpacing: "0.08em",
        padding: "6px 0",
        textAlign: "center",
        overflow: "hidden",
      }}
    >
      {m.label.trim() || "·"}
    </div>
  );
}

export function GlanceView({ model, update }: PlannerHostProps) {
  const p = model.planner;
  const writer = useBeatWriter();
  const dark = useTheme().theme === "obsidian";
  if (!p) return null;
  const chapters = model.screen.chapterView;
  const groups = glanceGroups(p, chapters);
  if (!groups.length)
    return (
      <div style={{ padding: 60, textAlign: "center", opacity: 0.6 }}>No cards to index yet.</div>
    );
  const b = p.board;
  const edit = (op: (s: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const open = (slot: number) => {
    const r = buildBeatRequest(p, edit, slot, -1);
    if (r) writer?.openBeatWriter(r);
  };
  return (
    <div
      data-tour="glance-page"
      style={{ overflowX: "auto", overflowY: "hidden", padding: "16px 0 22px 16px" }}
    >
      {groups.map((g, gi) => (
        <div key={g.key} data-glance-group={g.label ?? ""} style={{ marginTop: gi ? 18 : 0 }}>
          {g.label && (
            <div
              style={{
                fontSize: 11,
                fontWeight: 700,
                textTransform: "uppercase",
                letterSpacing: "0.08em",
                opacity: 0.7,
                marginBottom: 6,
              }}
            >
              {g.label}
            </div>
          )}
          <div style={{ display: "flex", gap: 6 }}>
            {g.slots.map((slot, k) => (
              <div key={slot} style={{ display: "contents" }}>
                {markersAt(b.storyMarkers, slot).map((m) => (
                  <MarkerSpine key={m.id} m={m} />
                ))}
                <CollapsedSceneCard
                  slot={b.slots[slot]}
                  title={b.slotTitles[slot]}
                  status={b.slotStatuses[slot]}
                  colorLabel={b.slotColors[slot]}
                  sceneLabel={glanceLabel(k)}
                  isObsidian={dark}
                  active={!chapters && g.trackIndex != null && p.view.activeTrack === g.trackIndex}
                  beatStyle={slotStyle(b, slot)}
                  StageMarker={StageMarker}
                  BeatWriterButtonIcon={BeatWriterButtonIcon}
                  onOpen={() => open(slot)}
                  onSetStatus={(st) => edit((s) => setSlotField(s, "slotStatuses", slot, st))}
                  onColorChange={(c) => edit((s) => setSlotField(s, "slotColors", slot, c))}
                />
              </div>
            ))}
            {gi === groups.length - 1 &&
              markersBeyond(b.storyMarkers, b.slots.length).map((m) => (
                <MarkerSpine key={m.id} m={m} />
              ))}
          </div>
        </div>
      ))}
    </div>
  );
}
