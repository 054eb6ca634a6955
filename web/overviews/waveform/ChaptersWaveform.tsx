"use client";
// The waveform over the Chapters view, drawn from the view's own columns.
import type { Card } from "@/cards/model";
import { StructureWaveform } from "./StructureWaveform";
import type { SenseName, WaveVisibility } from "./waveModel";

export interface ChapterWaveColumn {
  card: Card | null;
  pressure: number | null;
  senses: Record<string, number | null>;
  markerOffset: number;
}

export function ChaptersWaveform({
  columns,
  waveVis,
}: {
  columns: ChapterWaveColumn[];
  waveVis: WaveVisibility;
}) {
  const senses: Partial<Record<SenseName, (number | null)[]>> = {};
  for (const k of ["sight", "sound", "smell", "taste", "touch"] as SenseName[])
    senses[k] = columns.map((c) => c.senses[k] ?? null);
  return (
    <StructureWaveform
      slots={columns.map((c) => c.card)}
      waveVis={waveVis}
      markerXOffsets={columns.map((c) => c.markerOffset)}
      pressureData={columns.map((c) => c.pressure)}
      senseData={senses}
    />
  );
}
