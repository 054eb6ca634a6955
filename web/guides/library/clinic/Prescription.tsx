"use client";
// One clinic problem and the techniques prescribed for it.
import Link from "next/link";
import { useState } from "react";
import { apiPath } from "@/frame/apiPath";
import { TILE_GRID } from "../atlas/TechniqueResults";
import type { StageTechnique } from "../model/stageFilters";
import { TechniqueWalk } from "../TechniqueWalk";
import { TechniqueTile } from "../tiles/TechniqueTile";
import { LOAD_FAILED, useCatalogue } from "../useCatalogue";

interface ProblemView {
  problem: { title: string; description: string };
  techniques: StageTechnique[];
}

export function Prescription({ slug }: { slug: string }) {
  const view = useCatalogue<ProblemView>(apiPath(["clinic", slug]));
  const [open, setOpen] = useState<number | null>(null);
  const list = view.state === "ready" ? view.data.techniques : [];
  return (
    <div style={{ padding: 24, maxWidth: 1100, margin: "0 auto" }}>
      <Link href="/clinic">
        ← <i>Back to Clinic</i>
      </Link>
      {view.state === "loading" && <p>Loading…</p>}
      {view.state === "failed" && <p>{LOAD_FAILED}</p>}
      {view.state === "ready" && (
        <>
          <div style={{ textAlign: "center", margin: "20px auto", maxWidth: 700 }}>
            <div style={{ fontSize: 11, textTransform: "uppercase", opacity: 0.6 }}>
              Prescription
            </div>
            <h1>{view.data.problem.title}</h1>
            <p>{view.data.problem.description}</p>
          </div>
          <p>
            {list.length} {list.length === 1 ? "technique" : "techniques"} prescribed
          </p>
          {list.length === 0 ? (
            <p>No techniques prescribed yet.</p>
          ) : (
            <div style={TILE_GRID}>
              {list.map((t, i) => (
                <TechniqueTile key={t.id} {...t} onClick={() => setOpen(i)} showFavourite />
              ))}
            </div>
          )}
        </>
      )}
      <TechniqueWalk ids={list.map((t) => t.id)} index={open} onIndex={setOpen} />
    </div>
  );
}
