"use client";
// The motivation matrix over the planner page while the screen has it open. Its code (with the
// character map) is fetched the first time it opens.
import { useRef, type ComponentType } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerHostProps, PlannerMounts } from "@/planner/screen/PlannerPage";
import type { PlannerState } from "@/planner/model/boardTypes";
import { addOrphanScene } from "@/planner/model/slotOps";
import { sceneMotivations } from "@/planner/model/sceneMotivations";
import { closeSidePanel } from "@/planner/screen/screenState";
import { scrollToSceneCard } from "@/story/entries/scrollToSceneCard";
import type { StoryRecords } from "@/story/model/records";
import { addExtra, pillOrderedChars } from "./pageStory";

const CharacterMotivationMatrix = lazyPart(() =>
  import("@/story/matrix/CharacterMotivationMatrix").then((m) => m.default),
);

export function MatrixMount({ model, update }: PlannerHostProps) {
  const p = model.planner;
  const timer = useRef<number | null>(null);
  if (!p || !model.screen.cmmOpen) return null;
  const edit = (op: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const setStory = (patch: Partial<StoryRecords>) =>
    edit((x) => ({ ...x, story: { ...x.story, ...patch } }));
  const close = () =>
    update((m) => ({ ...m, screen: { ...closeSidePanel(m.screen, "cmm"), cmmOpen: false } }));
  const st = p.story;
  const b = p.board;
  return (
    <CharacterMotivationMatrix
      icon="/icons/cmm.png"
      allChars={pillOrderedChars(p)}
      charColors={st.charColors}
      charProfiles={st.charProfiles}
      onProfileChange={(name, list) =>
        edit((x) => ({
          ...x,
          story: { ...x.story, charProfiles: { ...x.story.charProfiles, [name]: list } },
        }))
      }
      cmmState={st.cmmState}
      onCmmChange={(cmmState) => setStory({ cmmState })}
      onClose={close}
      onAddChar={(n) => edit((x) => addExtra(x, "chars", n))}
      onAddOrphanScene={(spec) => edit((x) => addOrphanScene(x, spec).state)}
      slotCharMotivations={sceneMotivations(p)}
      slotTitles={b.slotTitles}
      onGoToSlot={(slot) => {
        close();
        if (timer.current != null) window.clearTimeout(timer.current);
        timer.current = window.setTimeout(
          () => scrollToSceneCard(slot, { behavior: "smooth", block: "center", inline: "center" }),
          120,
        );
      }}
      sceneChars={b.slotChars}
      chapterTitles={b.chapterTitles}
      relTreeState={st.charRelTree}
      onRelTreeChange={(charRelTree) => setStory({ charRelTree })}
      charPhotos={st.charPhotos}
      onCharPhotosChange={(charPhotos) => setStory({ charPhotos })}
      onCharPillOrderChange={(charPillOrder) => setStory({ charPillOrder })}
      requestedView={model.screen.cmmInitialView}
    />
  );
}

/** The page's mounts with the motivation matrix added beside the given overlays. */
export function withMotivationMatrix(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.Overlays;
  const Overlays: ComponentType<PlannerHostProps> = (host) => (
    <>
      {Given && <Given {...host} />}
      <MatrixMount {...host} />
    </>
  );
  return { ...mounts, Overlays };
}
