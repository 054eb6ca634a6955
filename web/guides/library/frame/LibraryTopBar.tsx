"use client";
// The dark bar over the library pages: back to the planner, the page title, the library navigation.
import Link from "next/link";
import { usePathname } from "next/navigation";
import type { ReactNode } from "react";
import { currentArea, LIBRARY_NAV, topBarTitle } from "../model/atlasTables";
import { barStyle, CloseLink, PlannerLink, titleStyle } from "./barParts";

export interface LibraryTopBarProps {
  title?: string;
  hideNav?: boolean;
  standalone?: boolean;
  trailing?: ReactNode;
}

export function LibraryTopBar({ title, hideNav, standalone, trailing }: LibraryTopBarProps) {
  const path = usePathname() ?? "/";
  const active = currentArea(path);
  return (
    <header
      className="desktop-titlebar-inset"
      data-library-top-bar=""
      style={{ ...barStyle, position: "sticky", top: 0, zIndex: 40 }}
    >
      {!standalone && <PlannerLink href="/planner" label="Planner" />}
      <span data-top-bar-title="" style={titleStyle}>
        {topBarTitle(path, title)}
      </span>
      <span style={{ flex: 1 }} />
      {!hideNav && (
        <nav
          aria-label="Library"
          style={{ display: "flex", gap: 14, overflowX: "auto", scrollbarWidth: "none" }}
        >
          {LIBRARY_NAV.map((g) => (
            <div key={g.label} style={{ display: "flex", alignItems: "center", gap: 6 }}>
              <span style={{ fontSize: 9, textTransform: "uppercase", opacity: 0.6 }}>
                {g.label}
              </span>
              <span style={{ display: "flex", border: "1px solid #55576a", borderRadius: 8 }}>
                {g.areas.map((a) => {
                  const on = a.href === active?.href;
                  return (
                    <Link
                      key={a.href}
                      href={a.href}
                      aria-current={on ? "page" : undefined}
                      style={{
                        padding: "4px 10px",
                        fontSize: 12,
                        whiteSpace: "nowrap",
                        textDecoration: "none",
                        borderRadius: 7,
                        background: on ? "#2c3e50" : undefined,
                        color: on ? "#fff" : "#a5a8b8",
                        fontWeight: on ? 700 : 400,
                      }}
                    >
                      {a.label}
                    </Link>
                  );
                })}
              </span>
            </div>
          ))}
        </nav>
      )}
      {trailing}
      {!standalone && <CloseLink />}
    </header>
  );
}
