import type { GuideSection } from "../model/guideTypes";
import { tourGuide } from "./tour";
import { keepSafeGuide } from "./keep-safe";
import { scrivenerGuide } from "./scrivener";
import { outlineGuide } from "./outline";
import { pantsersGuide } from "./pantsers";
import { organisingGuide } from "./organising";
import { nonLinearGuide } from "./non-linear";
import { tracksBoardsGuide } from "./tracks-boards";
import { tvSeasonGuide } from "./tv-season";
import { castArcsGuide } from "./cast-arcs";
import { conflictScenesGuide } from "./conflict-scenes";
import { placesResearchGuide } from "./places-research";
import { craftCardsGuide } from "./craft-cards";
import { saggingMiddleGuide } from "./sagging-middle";
import { mysteryGuide } from "./mystery";
import { storyTimeGuide } from "./story-time";
import { captureIdeasGuide } from "./capture-ideas";
import { draftsTakesGuide } from "./drafts-takes";
import { deadlineGuide } from "./deadline";
import { writingRecordGuide } from "./writing-record";
import { collaborateGuide } from "./collaborate";
import { editorGuide } from "./editor";
import { exportGuide } from "./export";

/** The guides in the order the sidebar lists them, section by section. */
export const GUIDE_SECTIONS: GuideSection[] = [
  { id: "start", label: "Start here", guides: [tourGuide, keepSafeGuide, scrivenerGuide] },
  {
    id: "plan",
    label: "Plan and structure",
    guides: [
      outlineGuide,
      pantsersGuide,
      organisingGuide,
      nonLinearGuide,
      tracksBoardsGuide,
      tvSeasonGuide,
    ],
  },
  {
    id: "characters",
    label: "Characters and world",
    guides: [castArcsGuide, conflictScenesGuide, placesResearchGuide],
  },
  {
    id: "craft",
    label: "Story craft",
    guides: [craftCardsGuide, saggingMiddleGuide, mysteryGuide, storyTimeGuide],
  },
  {
    id: "writing",
    label: "Writing",
    guides: [captureIdeasGuide, draftsTakesGuide, deadlineGuide, writingRecordGuide],
  },
  { id: "share", label: "Share and finish", guides: [collaborateGuide, editorGuide, exportGuide] },
];
