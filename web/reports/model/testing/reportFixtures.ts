// Small fixture projects for the report tests: cards, threads and boards built in a line.
import type { Card } from "@/cards/model";
import type { PlantPayoff, StoryQuestion } from "@/story/model/records";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import { reportInputs, type ReportInputs } from "../reportInputs";
import { buildReportModel } from "../reportModel";

export const card = (id: number, name: string, over: Partial<Card> = {}): Card => ({
  id,
  name,
  techniqueNumber: "",
  categoryName: "",
  lensColor: null,
  pacingDelta: null,
  cognitiveLoad: null,
  powerSuspense: null,
  definition: "",
  ...over,
});

export const plant = (p: Partial<PlantPayoff> = {}): PlantPayoff => ({
  id: "p1",
  name: "Key",
  type: "object",
  status: "open",
  plantedAt: null,
  appearances: [],
  payoffAt: null,
  ...p,
});

export const question = (p: Partial<StoryQuestion> = {}): StoryQuestion => storyQuestion(p);

/** A board of n slots whose per-slot lists are all n long. */
export function board(n: number, over: Partial<ReportInputs> = {}): ReportInputs {
  const nul = () => new Array(n).fill(null);
  return reportInputs({
    slots: nul(),
    slotTitles: nul(),
    slotStatuses: nul(),
    slotChars: nul(),
    slotPovChars: nul(),
    slotPurposes: nul(),
    slotLocations: nul(),
    slotDateValues: nul(),
    slotActualWordCounts: nul(),
    stackActualWordCounts: nul(),
    ...over,
  });
}

export const model = (n: number, over: Partial<ReportInputs> = {}) =>
  buildReportModel(board(n, over));

/** Insights as "k: bold + text" lines, easy to compare. */
export const lines = (list: { k: string; bold: string; text: string }[]) =>
  list.map((i) => `${i.k}: ${i.bold}${i.text}`);
