"use client";
// Layout pieces the library panel's tabs and deck view share.
import type { ReactNode } from "react";
import type { Card } from "@/cards/model/card";
import type { LibraryPsychCardProps, LibraryTechniqueCardProps } from "./LibraryTiles";
import type { PsychView } from "./records";

/** Draws a technique tile wired to the panel; `extra` sets what differs per grid. */
export type TechTile = (c: Card, extra?: Partial<LibraryTechniqueCardProps>) => ReactNode;
/** Draws a psychology tile wired to the panel. */
export type PsychTile = (r: PsychView, extra?: Partial<LibraryPsychCardProps>) => ReactNode;

export const grid = {
  display: "grid",
  gridTemplateColumns: "repeat(auto-fill, minmax(200px, 1fr))",
  gap: 14,
};
export const caption = {
  fontSize: 11,
  fontWeight: 700,
  letterSpacing: "0.08em",
  textTransform: "uppercase" as const,
  opacity: 0.6,
  gridColumn: "1 / -1",
};
export const link = {
  border: "none",
  background: "none",
  color: "#4f46e5",
  cursor: "pointer",
  padding: 0,
  fontSize: "inherit",
};

export function LibraryLinks({ navigate }: { navigate: (r: string) => void }) {
  return (
    <>
      <button type="button" style={link} onClick={() => navigate("/talewright")}>
        Story Atlas
      </button>
      ,{" "}
      <button type="button" style={link} onClick={() => navigate("/archive")}>
        Index
      </button>
      , or{" "}
      <button type="button" style={link} onClick={() => navigate("/sea/surface")}>
        Psychology &amp; Emotion
      </button>
    </>
  );
}
