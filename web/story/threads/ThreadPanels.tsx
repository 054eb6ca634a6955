"use client";
// The three story-thread panels under their own names and properties.
import type { KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { ThreadPanel, type ThreadPanelProps } from "./ThreadPanel";

type Common<T extends StoryQuestion | PlantPayoff | KnowledgeItem> = Omit<
  ThreadPanelProps<T>,
  "kind" | "list" | "onOpenPath"
>;

export function StoryQuestionsPanel({
  questions,
  onOpenSqPath,
  ...p
}: Common<StoryQuestion> & {
  questions: StoryQuestion[];
  onOpenSqPath?: (q: StoryQuestion) => void;
}) {
  return <ThreadPanel {...p} kind="sq" list={questions} onOpenPath={onOpenSqPath} />;
}

export function PlantPayoffPanel({
  plantPayoffs,
  onOpenPpPath,
  ...p
}: Common<PlantPayoff> & {
  plantPayoffs: PlantPayoff[];
  onOpenPpPath?: (pp: PlantPayoff) => void;
}) {
  return <ThreadPanel {...p} kind="pp" list={plantPayoffs} onOpenPath={onOpenPpPath} />;
}

export function StoryKnowledgePanel({
  items,
  onOpenKnPath,
  ...p
}: Common<KnowledgeItem> & { items: KnowledgeItem[]; onOpenKnPath?: (k: KnowledgeItem) => void }) {
  return <ThreadPanel {...p} kind="kn" list={items} onOpenPath={onOpenKnPath} />;
}
