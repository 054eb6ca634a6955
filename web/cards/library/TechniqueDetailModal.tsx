"use client";
import { useEffect, useMemo, useRef, useState } from "react";
import { latestOnly } from "@/frame/latestOnly";
import { useArcContext } from "@/frame/providers/ArcProvider";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { getLensColor } from "@/cards/model/lensColors";
import { getTechniqueRecord } from "./catalogueRequests";
import { tintFromBottom } from "./cardParts";
import { techniqueView, type TechniqueView } from "./records";
import { TechniqueCard } from "./TechniqueCard";
import { followInPage } from "./navigation";

export interface TechniqueDetailModalProps {
  techniqueId: number;
  onClose: () => void;
  onPrev?: () => void;
  onNext?: () => void;
  darkMode?: boolean;
}

/** One technique over the page, loaded by id, with where the writer's boards use it. */
export function TechniqueDetailModal({
  techniqueId,
  onClose,
  onPrev,
  onNext,
  darkMode,
}: TechniqueDetailModalProps) {
  const { theme } = useTheme();
  const dark = !!darkMode || theme === "obsidian";
  const { getUsages } = useArcContext();
  // A related technique opened inside the card; a new id from the caller drops it.
  const [related, setRelated] = useState<number | null>(null);
  useEffect(() => setRelated(null), [techniqueId]);
  const shownId = related ?? techniqueId;
  const [record, setRecord] = useState<TechniqueView | null>(null);
  const [loading, setLoading] = useState(true);
  const load = useMemo(() => latestOnly(getTechniqueRecord), []);

  useEffect(() => {
    setLoading(true);
    setRecord(null);
    void load(shownId)
      .then((r) => {
        if (r.stale) return;
        setRecord(r.value ? techniqueView(r.value) : null);
        setLoading(false);
      })
      .catch(() => setLoading(false));
  }, [shownId, load]);

  const keys = useRef({ onClose, onPrev, onNext });
  keys.current = { onClose, onPrev, onNext };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") keys.current.onClose();
      else if (e.key === "ArrowLeft") keys.current.onPrev?.();
      else if (e.key === "ArrowRight") keys.current.onNext?.();
      else return;
      e.preventDefault();
      e.stopPropagation();
    };
    window.addEventListener("keydown", onKey, true);
    const overflow = document.body.style.overflow;
    document.body.style.overflow = "hidden";
    return () => {
      window.removeEventListener("keydown", onKey, true);
      document.body.style.overflow = overflow;
    };
  }, []);

  const usages = record ? getUsages(record.id) : [];
  const lens = record?.lensColor ?? getLensColor(record?.categoryName);
  const navBtn = (side: "left" | "right") => ({
    position: "fixed" as const,
    top: "50%",
    [side]: 24,
    width: 44,
    height: 44,
    borderRadius: 22,
    border: "none",
    background: "rgba(255,255,255,0.15)",
    color: "#fff",
    fontSize: 24,
    cursor: "pointer",
  });
  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={record?.name ?? "Technique"}
      data-technique-modal={shownId}
      onClick={onClose}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: dark ? "rgba(19,19,19,0.88)" : "rgba(15,23,42,0.55)",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 10,
      }}
    >
      {onPrev && (
        <button
          type="button"
          aria-label="Previous technique"
          onClick={(e) => (e.stopPropagation(), onPrev())}
          style={navBtn("left")}
        >
          ‹
        </button>
      )}
      {onNext && (
        <button
          type="button"
          aria-label="Next technique"
          onClick={(e) => (e.stopPropagation(), onNext())}
          style={navBtn("right")}
        >
          ›
        </button>
      )}
      <div
        onClick={(e) => e.stopPropagation()}
        style={{
          height: "85vh",
          aspectRatio: "3 / 4",
          maxWidth: "94vw",
          borderRadius: 18,
          overflow: "hidden",
          background: dark ? "#1d1d21" : "#fff",
          backgroundImage: tintFromBottom(lens, "33", 22),
          boxShadow: "0 20px 60px rgba(0,0,0,0.4)",
        }}
      >
        {loading ? (
          <div style={{ padding: 24, color: dark ? "#e5e7eb" : "#334155" }}>Loading...</div>
        ) : record ? (
          <TechniqueCard {...record} darkMode={dark} onClose={onClose} onOpenRelated={setRelated} />
        ) : null}
      </div>
      {usages.length > 0 && (
        <div
          onClick={(e) => e.stopPropagation()}
          style={{
            color: "#e5e7eb",
            fontSize: 13,
            display: "flex",
            flexWrap: "wrap",
            gap: 10,
            maxWidth: "80vw",
          }}
        >
          <b>In your arc</b>
          {usages.map((u, i) => (
            <a
              key={i}
              href="/planner"
              onClick={(e) => {
                onClose();
                // On the planner already: the board is there behind the modal.
                if (window.location.pathname.replace(/\/$/, "").endsWith("/planner"))
                  e.preventDefault();
                else followInPage(e, "/planner");
              }}
              style={{ color: "#c7d2fe" }}
            >
              ↳ {u.slotTitle || `Scene ${u.slotIndex + 1}`} — {u.plannerName}
            </a>
          ))}
        </div>
      )}
    </div>
  );
}
