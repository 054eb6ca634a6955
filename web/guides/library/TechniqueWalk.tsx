"use client";
// The technique modal over a list: previous and next move through the list's order.
import { TechniqueDetailModal } from "@/cards/library";

export function TechniqueWalk({
  ids,
  index,
  onIndex,
}: {
  ids: number[];
  index: number | null;
  onIndex: (i: number | null) => void;
}) {
  if (index === null || ids[index] === undefined) return null;
  return (
    <TechniqueDetailModal
      techniqueId={ids[index]}
      onClose={() => onIndex(null)}
      onPrev={index > 0 ? () => onIndex(index - 1) : undefined}
      onNext={index < ids.length - 1 ? () => onIndex(index + 1) : undefined}
    />
  );
}
