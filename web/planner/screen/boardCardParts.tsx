"use client";
// The card pieces the board draws on its scene cards.
import type { SceneCardParts, StageMarkerProps } from "@/cards/scene/sceneCardParts";
import { StageMarker } from "@/cards/stage/StageMarker";
import { BeatWriterButtonIcon } from "@/cards/stage/BeatWriterButtonIcon";
import { ActTagPicker } from "@/cards/tags/ActTagPicker";

function CardStageMarker(p: StageMarkerProps) {
  return (
    <StageMarker
      status={p.status}
      onSet={p.onSetStatus}
      variant={p.variant}
      cardMode={p.cardMode}
      onSetMode={p.onSetMode}
      onDark={p.onDark}
      dataTour={p.tour}
      hideWhenEmpty={p.variant !== "card"}
    />
  );
}

function CardActTagPicker(p: Record<string, unknown>) {
  return (
    <ActTagPicker
      actTag={p.actTag as string | null}
      onActTagChange={p.onActTagChange as (n: string | null) => void}
      actZones={p.actZones as string[] | undefined}
      onAddActZone={p.onAddActZone as ((n: string) => void) | undefined}
      actInherited={!!p.inherited}
    />
  );
}

export const boardCardParts: SceneCardParts = {
  StageMarker: CardStageMarker,
  ActTagPicker: CardActTagPicker,
  BeatWriterButtonIcon,
};
