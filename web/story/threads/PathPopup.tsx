"use client";
// A story thread's path at a glance: a strip chart of its steps on the guide curve, then one small
// card per step with the scene's details and the step's arc note.
import type { ArcElement, ArcKind, ArcNote } from "@/story/model/records";
import type { Card } from "@/cards/model/card";
import { demandStep, speedStep, tensionStep } from "@/cards/model/sdt";
import { isPsychCardId, isTechniqueId } from "@/cards/model/cardId";
import { safeCssColor } from "@/cards/model/cssColor";
import { notePlainText } from "@/writer/format/noteText";
import { characterColor } from "@/templates/characterPalette";
import { isLightColor } from "@/writer/format/cardColor";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { KINDS, typeColor, typeRow } from "./model/kinds";
import {
  CHART_H,
  chartPath,
  chartWidth,
  pathSteps,
  STEP_PITCH,
  stepCardColors,
  stepPoint,
  type PathStep,
} from "./model/pathChain";
import { ArcNoteEditor } from "./ArcNoteEditor";

export interface PathPopupProps {
  onUpdateArcNote?: (slot: number, note: ArcNote | null) => void;
  slotTitles: readonly (string | null)[];
  slotNotes: readonly (string | null)[];
  slotChars: readonly (readonly string[] | null)[];
  slotColors: readonly (string | null)[];
  slotTechs: readonly (Card | null)[];
  guideCurve?: readonly (number | null)[] | null;
  planners?: readonly { id: string; name: string }[];
  charColors?: Record<string, string>;
  onClose: () => void;
}

const ROLE_COLORS: Record<ArcKind, [string | null, string | null, string]> = {
  sq: ["#f59e0b", null, "#22c55e"],
  pp: [null, "rgba(255,255,255,0.5)", "#22c55e"],
  kn: [null, "rgba(200,200,200,0.6)", "#22c55e"],
};
const SDT_COLORS = ["#0ea5e9", "#f59e0b", "#ef4444"];
const pad2 = (n: number) => String(n).padStart(2, "0");

function PathPopup(p: PathPopupProps & { kind: ArcKind; el: ArcElement | null | undefined }) {
  const dark = useTheme().theme === "obsidian";
  if (!p.el) return null;
  const { kind, el } = p;
  const k = KINDS[kind];
  const type = typeRow(kind, el.type);
  const color = typeColor(kind, el.type);
  const steps = pathSteps(kind, el);
  const roleColor = (s: PathStep) => {
    const [a, b, c] = ROLE_COLORS[kind];
    return (s.role === "start" ? a : s.role === "mid" ? b : c) ?? color;
  };
  const title = String((el as unknown as Record<string, unknown>)[k.titleField] ?? "");
  const chip = (
    <span
      style={{
        fontSize: 10,
        fontWeight: 700,
        padding: "2px 6px",
        borderRadius: 4,
        background: color,
        color: "#fff",
      }}
    >
      {type?.label ?? el.type}
    </span>
  );
  const boards =
    kind !== "kn" && (p.planners?.length ?? 0) > 1 && el.plannerIds?.length
      ? p.planners!.filter((b) => el.plannerIds!.includes(b.id))
      : [];
  const pts = steps.map((s, i) => stepPoint(i, s.slot, p.guideCurve));
  const W = chartWidth(steps.length);
  return (
    <div
      role="dialog"
      aria-label={`${title || "Untitled"} path`}
      data-path-popup={kind}
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{
        position: "fixed",
        inset: 0,
        // Above the full-screen Manuscript view, whose scene context opens a thread's path too.
        zIndex: 950,
        background: "rgba(10,20,40,0.55)",
        backdropFilter: "blur(2px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        style={{
          width: "90vw",
          minWidth: 520,
          maxHeight: "90vh",
          display: "flex",
          flexDirection: "column",
          background: dark ? "#0f172a" : "#fff",
          color: dark ? "#e2e8f0" : "#1e293b",
          borderRadius: 12,
          boxShadow: "0 20px 60px rgba(0,0,0,0.35)",
        }}
      >
        <header style={{ display: "flex", alignItems: "center", gap: 8, padding: "12px 16px" }}>
          {kind === "sq" && chip}
          <strong style={{ fontSize: 15 }}>{title || "Untitled"}</strong>
          {kind !== "sq" && chip}
          <span
            style={{
              fontSize: 11,
              padding: "2px 8px",
              borderRadius: 999,
              border: "1px solid #94a3b8",
            }}
          >
            {k.pathStatus[el.status] ?? k.pathStatus.open}
          </span>
          <span style={{ fontSize: 11, opacity: 0.7 }}>
            {steps.length} {steps.length === 1 ? "scene" : "scenes"} in chain
          </span>
          {boards.map((b) => (
            <span
              key={b.id}
              style={{
                fontSize: 10,
                padding: "1px 6px",
                borderRadius: 999,
                background: "rgba(148,163,184,0.2)",
              }}
            >
              {b.name}
            </span>
          ))}
          <span style={{ flex: 1 }} />
          <button
            type="button"
            aria-label="Close"
            onClick={p.onClose}
            style={{
              background: "none",
              border: "none",
              color: "inherit",
              cursor: "pointer",
              fontSize: 16,
            }}
          >
            ✕
          </button>
        </header>
        {/* Room above the chart: a step at the top of the curve draws its halo past the
            chart's edge. */}
        <div style={{ overflowX: "auto", overflowY: "auto", padding: "8px 16px 16px" }}>
          {!steps.length ? (
            <p style={{ opacity: 0.7 }}>{k.noSteps}</p>
          ) : (
            <>
              <svg
                data-path-chart=""
                width={W}
                height={CHART_H}
                style={{ display: "block", overflow: "visible" }}
              >
                {steps.map((_, i) => (
                  <line
                    key={i}
                    x1={STEP_PITCH * i}
                    x2={STEP_PITCH * i}
                    y1={0}
                    y2={CHART_H}
                    stroke="rgba(148,163,184,0.2)"
                  />
                ))}
                {pts.length > 1 && (
                  <path
                    d={chartPath(pts)}
                    fill="none"
                    stroke={color}
                    strokeOpacity={0.5}
                    strokeWidth={2}
                  />
                )}
                {steps.map((s, i) => (
                  <g key={i}>
                    <circle cx={pts[i].x} cy={pts[i].y} r={6} fill={roleColor(s)} opacity={0.18} />
                    <circle
                      data-step-dot={i}
                      cx={pts[i].x}
                      cy={pts[i].y}
                      r={3.5}
                      fill={roleColor(s)}
                    />
                    <text x={pts[i].x} y={10} fontSize={9} textAnchor="middle" fill="currentColor">
                      {pad2(i + 1)}
                    </text>
                  </g>
                ))}
              </svg>
              <div style={{ display: "flex", gap: 12, marginTop: 8 }}>
                {steps.map((s, i) => (
                  <div
                    key={i}
                    style={{
                      width: 200,
                      flex: "none",
                      display: "flex",
                      flexDirection: "column",
                      gap: 6,
                    }}
                  >
                    <StepCard step={s} color={roleColor(s)} label={k.pathLabels[s.role]} {...p} />
                    {p.onUpdateArcNote && (
                      <ArcNoteEditor
                        slotIdx={s.slot}
                        arcNote={el.arcNotes?.[String(s.slot)] ?? null}
                        cardW={200}
                        onUpdate={p.onUpdateArcNote}
                        dark={dark}
                      />
                    )}
                  </div>
                ))}
              </div>
            </>
          )}
        </div>
      </div>
    </div>
  );
}

const clamp = (lines: number) =>
  ({
    display: "-webkit-box",
    WebkitLineClamp: lines,
    WebkitBoxOrient: "vertical",
    overflow: "hidden",
  }) as const;

function StepCard(p: PathPopupProps & { step: PathStep; color: string; label: string }) {
  const slot = p.step.slot;
  const face = stepCardColors(p.slotColors[slot]);
  const text = face.dark ? "#f8fafc" : "#1e293b";
  const tech = p.slotTechs[slot];
  const catalogue = tech && (isTechniqueId(tech.id) || isPsychCardId(tech.id)) ? tech : null;
  const chars = [...new Set(p.slotChars[slot] ?? [])].slice(0, 4);
  const done = p.step.role === "end" ? " ✓" : "";
  const levels = catalogue
    ? [
        speedStep(catalogue.pacingDelta),
        demandStep(catalogue.cognitiveLoad),
        tensionStep(catalogue.powerSuspense),
      ]
    : [];
  return (
    <div
      data-step-card={slot}
      style={{
        borderRadius: 8,
        overflow: "hidden",
        background: face.background,
        color: text,
        border: "1px solid rgba(148,163,184,0.35)",
      }}
    >
      <div
        style={{
          background: p.color,
          color: "#fff",
          fontSize: 10,
          fontWeight: 700,
          padding: "3px 8px",
          letterSpacing: 0.5,
        }}
      >
        {p.label}
        {done}
      </div>
      <div style={{ padding: 8, display: "flex", flexDirection: "column", gap: 4 }}>
        <span style={{ fontSize: 10, opacity: 0.7 }}>#{pad2(slot + 1)}</span>
        <strong style={{ fontSize: 12, ...clamp(2) }}>
          {p.slotTitles[slot] || `Scene ${slot + 1}`}
        </strong>
        {p.slotNotes[slot] && (
          <span style={{ fontSize: 11, opacity: 0.85, ...clamp(3) }}>
            {notePlainText(p.slotNotes[slot])}
          </span>
        )}
        {chars.length > 0 && (
          <div style={{ display: "flex", flexWrap: "wrap", gap: 3 }}>
            {chars.map((c) => {
              const bg = safeCssColor(characterColor(c, p.charColors), "#64748b");
              return (
                <span
                  key={c}
                  style={{
                    fontSize: 9,
                    padding: "1px 5px",
                    borderRadius: 999,
                    background: bg,
                    color: isLightColor(bg) ? "#1e293b" : "#fff",
                  }}
                >
                  {c}
                </span>
              );
            })}
          </div>
        )}
        {catalogue && (
          <>
            <span style={{ fontSize: 11, fontWeight: 600, ...clamp(2) }}>{catalogue.name}</span>
            <span style={{ fontSize: 9, opacity: 0.7, textTransform: "uppercase" }}>
              {catalogue.categoryName}
            </span>
            <div style={{ display: "flex", gap: 6 }}>
              {levels.map((lv, i) => (
                <span key={i} data-sdt={i} style={{ display: "flex", gap: 1 }}>
                  {[1, 2, 3].map((c) => (
                    <i
                      key={c}
                      style={{
                        width: 8,
                        height: 5,
                        borderRadius: 1,
                        background: lv >= c ? SDT_COLORS[i] : "rgba(148,163,184,0.3)",
                      }}
                    />
                  ))}
                </span>
              ))}
            </div>
          </>
        )}
      </div>
    </div>
  );
}

export const QuestionPathPopup = ({
  question,
  ...p
}: PathPopupProps & { question: ArcElement | null }) => (
  <PathPopup {...p} kind="sq" el={question} />
);
export const PlantPathPopup = ({
  question,
  ...p
}: PathPopupProps & { question: ArcElement | null }) => (
  <PathPopup {...p} kind="pp" el={question} />
);
export const KnowledgePathPopup = ({
  item,
  ...p
}: PathPopupProps & { item: ArcElement | null }) => <PathPopup {...p} kind="kn" el={item} />;
