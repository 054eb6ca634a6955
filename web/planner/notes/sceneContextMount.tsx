"use client";
// The beat writer's scene context joined to the page: the open scene's purpose and motivations
// through the writer's request, its characters' facts and backstory in the story records.
import { useRef, useState } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { setCharEntries } from "@/story/host/pageStory";
import type { BeatWriterRequest, MotivationEntry } from "@/writer/editor/beatWriterRequest";
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";
import { newEntryId } from "@/writer/notes/sceneContext";
import { SceneContextPanel, type SceneContextPanelProps } from "@/writer/notes/SceneContextPanel";

type Edit = (op: (p: PlannerState) => PlannerState) => void;

/** A scene opens with its context shown when it has a purpose or a motivation. */
export function requestHasContext(r: BeatWriterRequest | null): boolean {
  if (!r) return false;
  const p = r.purpose;
  const purpose = !!p && [p.goal, p.conflict, p.outcome].some((v) => !!v?.trim());
  return purpose || Object.values(r.slotMotivations ?? {}).some((l) => l?.length);
}

export function useSceneContext(
  planner: PlannerState | null,
  edit: Edit,
  request: BeatWriterRequest | null,
  isDark: boolean,
) {
  const [selected, setSelected] = useState<string | null>(null);
  const latest = useRef(planner);
  latest.current = planner;
  if (!planner || !request || typeof request.slotIdx !== "number") return undefined;
  const slot = request.slotIdx;
  const b = planner.board;
  const chars = b.slotChars[slot] ?? [];
  const motivations = (b.slotCharMotivations[slot] ?? null) as Record<
    string,
    MotivationEntry[]
  > | null;
  const setMotivations = (
    f: (m: Record<string, MotivationEntry[]>) => Record<string, MotivationEntry[]>,
  ) => {
    const cur = (latest.current?.board.slotCharMotivations[slot] ?? {}) as Record<
      string,
      MotivationEntry[]
    >;
    request.onMotivationsChange?.(f(cur));
  };
  const story = planner.story;
  return (onClose: () => void, width: number, extra?: Partial<SceneContextPanelProps>) => (
    <SceneContextPanel
      panelWidth={width}
      slotIdx={slot}
      purpose={b.slotPurposes[slot] ?? null}
      onPurposeChange={(field, text) => {
        const cur = latest.current?.board.slotPurposes[slot];
        request.onPurposeChange?.({
          goal: cur?.goal ?? null,
          conflict: cur?.conflict ?? null,
          outcome: cur?.outcome ?? null,
          [field]: text,
        });
      }}
      sceneChars={chars}
      selectedChar={selected ?? chars[0] ?? null}
      setSelectedChar={setSelected}
      motivations={motivations}
      motivationTypes={BW_MOTIV_CATS}
      onAddMotivation={(c, type, text) =>
        setMotivations((m) => ({ ...m, [c]: [...(m[c] ?? []), { id: newEntryId(), type, text }] }))
      }
      onRemoveMotivation={(c, id) =>
        setMotivations((m) => ({ ...m, [c]: (m[c] ?? []).filter((e) => e.id !== id) }))
      }
      charColors={story.charColors}
      isDark={isDark}
      onClose={onClose}
      charFacts={story.charFacts}
      onCharFactsChange={(c, l) => edit((s) => setCharEntries(s, "charFacts", c, l))}
      charBackstory={story.charBackstory}
      onCharBackstoryChange={(c, l) => edit((s) => setCharEntries(s, "charBackstory", c, l))}
      {...extra}
    />
  );
}
