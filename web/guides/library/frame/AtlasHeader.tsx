"use client";
// The Story Atlas bar: back link, atlas icon and title, the two pill groups and a tools row.
import Link from "next/link";
import { useEffect, useRef, type ReactNode } from "react";
import { ATLAS_WAVE_FLAG, StoryAtlasIcon } from "@/cards/library";
import { ATLAS_LAND, ATLAS_SEA, SYS_COLOR, type AtlasSystem } from "../model/atlasTables";
import { barStyle, CloseLink, PlannerLink, titleStyle } from "./barParts";

export interface AtlasHeaderProps {
  backHref?: string;
  backLabel?: string;
  title: string;
  tagline?: string;
  system?: AtlasSystem;
  activeSlug?: string;
  tools?: ReactNode;
}

const GROUPS = [
  { system: "land" as const, label: "Writing Techniques", items: ATLAS_LAND, base: "/talewright/" },
  { system: "sea" as const, label: "Psychology & Emotion", items: ATLAS_SEA, base: "/sea/" },
];

export function AtlasHeader(p: AtlasHeaderProps) {
  const pills = useRef<HTMLDivElement>(null);
  useEffect(() => {
    try {
      if (sessionStorage.getItem(ATLAS_WAVE_FLAG) !== "1") return;
      sessionStorage.removeItem(ATLAS_WAVE_FLAG);
    } catch {
      return;
    }
    pills.current
      ?.querySelectorAll("[data-atlas-pill]")
      .forEach((el) => el.classList.add("atlas-nav-wave"));
  }, []);
  return (
    <div data-atlas-header="">
      <header style={barStyle}>
        <PlannerLink href={p.backHref ?? "/planner"} label={p.backLabel ?? "Planner"} />
        <StoryAtlasIcon size={34} />
        <h1 style={{ ...titleStyle, margin: 0 }}>{p.title}</h1>
        {!p.system && p.tagline ? (
          <span
            style={{
              flex: 1,
              textAlign: "center",
              fontSize: 11,
              letterSpacing: "0.18em",
              textTransform: "uppercase",
              opacity: 0.6,
            }}
          >
            {p.tagline}
          </span>
        ) : (
          <span style={{ flex: 1 }} />
        )}
        {p.system && (
          <div ref={pills} style={{ display: "flex", gap: 10, flexWrap: "wrap" }}>
            {GROUPS.map((g, gi) => (
              <div
                key={g.system}
                style={{
                  display: "flex",
                  alignItems: "center",
                  gap: 4,
                  border: `1px solid ${SYS_COLOR[g.system].color}`,
                  borderRadius: 16,
                  padding: "2px 6px",
                }}
              >
                <span style={{ fontSize: 9, color: SYS_COLOR[g.system].light, marginRight: 4 }}>
                  {g.label}
                </span>
                {g.items.map((item, i) => {
                  const on = p.system === g.system && p.activeSlug === item.slug;
                  return (
                    <Link
                      key={item.slug}
                      href={g.base + item.slug}
                      data-atlas-pill=""
                      aria-current={on ? "page" : undefined}
                      style={
                        {
                          "--wave-i": 4 * gi + i,
                          display: "inline-block",
                          padding: "3px 10px",
                          borderRadius: 12,
                          fontSize: 11,
                          textDecoration: "none",
                          color: on ? "#fff" : "#c9cbd6",
                          background: on ? SYS_COLOR[g.system].color : undefined,
                        } as React.CSSProperties
                      }
                    >
                      {item.label}
                    </Link>
                  );
                })}
              </div>
            ))}
          </div>
        )}
        <CloseLink />
      </header>
      {p.tools && (
        <div
          data-atlas-tools=""
          style={{
            background: "#30323b",
            color: "#e8e9f0",
            padding: "8px 16px",
            display: "flex",
            flexWrap: "wrap",
            alignItems: "center",
            gap: 12,
          }}
        >
          {p.tools}
        </div>
      )}
    </div>
  );
}
