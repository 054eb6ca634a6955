"use client";
// The "Story Reports" overlay: header with the readiness pill, the rail, the current view with
// its info box, the scene drawer, and "Save as PDF".
import { useEffect, useMemo, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { PROJECT_FILE_BYTE_BOUND } from "@/project/projectLimits";
import {
  readEarlierVersion,
  UNREADABLE_COMPARISON,
  type EarlierVersion,
} from "../model/comparison";
import { infoStartsOpen } from "../model/infoStartOpen";
import { reportDocumentTitle, reportPrintDocument } from "../model/printDocument";
import type { ReportInputs } from "../model/reportInputs";
import { buildReportModel, hubSummary, readinessLabel } from "../model/reportModel";
import { REPORT_RAIL, REPORT_TITLES, reportViewOf, type ReportViewId } from "../model/reportViews";
import { REPORT_CSS } from "./reportCss";
import { ReportInfoBox } from "./ReportInfoBox";
import { ReportViewBody } from "./ReportViewBody";
import { WritingRecordView, type RecordViewInputs } from "../views/WritingRecordView";
import { Ring } from "./reportParts";
import { SceneDrawer } from "./SceneDrawer";

export const PRINT_FAILED = "The report could not be opened for printing.";

export interface StoryReportsHubProps extends ReportInputs, Partial<RecordViewInputs> {
  onClose: () => void;
  onOpenBeat: (slot: number) => void;
  /** Hands the print document to the system viewer; true once it was written and opened. */
  onPrint: (html: string) => Promise<boolean>;
  initialView?: string;
  /** The page asks for the Writing Record's demonstration. */
  initialRecDemo?: boolean;
  embedDemo?: boolean;
  isDark?: boolean;
  topInset?: number;
}

export function StoryReportsHub(props: StoryReportsHubProps) {
  const { onClose, onOpenBeat, onPrint, initialView, embedDemo, isDark, topInset = 0 } = props;
  const m = useMemo(() => buildReportModel(props), [props]);
  const [view, setView] = useState<ReportViewId>(reportViewOf(initialView));
  const [drawer, setDrawer] = useState<number | null>(null);
  const [template, setTemplate] = useState(0);
  const [earlier, setEarlier] = useState<EarlierVersion | null>(null);
  const [compareError, setCompareError] = useState<string | null>(null);
  const [printError, setPrintError] = useState<string | null>(null);
  const [mounted, setMounted] = useState(false);
  const [recDemo, setRecDemo] = useState(!!embedDemo || !!props.initialRecDemo);
  const canvas = useRef<HTMLDivElement>(null);
  const drawerOpen = useRef(false);
  drawerOpen.current = drawer !== null;

  useEffect(() => setMounted(true), []);
  useEffect(() => setView(reportViewOf(initialView)), [initialView]);
  useEffect(
    () => setRecDemo(!!embedDemo || !!props.initialRecDemo),
    [embedDemo, props.initialRecDemo],
  );
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      if (drawerOpen.current) setDrawer(null);
      else onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const theme = `rh${isDark ? " rh-theme-dark" : ""}`;
  const recordView = (
    <WritingRecordView
      writingRecord={props.writingRecord ?? null}
      trackWritingRecord={!!props.trackWritingRecord}
      recordFailing={props.recordFailing}
      onToggleTracking={props.onToggleTracking}
      wordHistory={props.wordHistory}
      demo={recDemo}
      embedded={!!embedDemo}
      onDemo={setRecDemo}
    />
  );
  if (embedDemo)
    return (
      <div className={`${theme} rh-embed`}>
        <style>{REPORT_CSS}</style>
        {recordView}
      </div>
    );
  if (!mounted) return null;

  const title = REPORT_TITLES[view];
  const scene = drawer !== null ? m.scenes[drawer] : undefined;
  const openScene = (slot: number) => {
    if (m.scenes[slot]) setDrawer(slot);
  };
  const printView = async () => {
    const html = canvas.current?.innerHTML;
    if (view === "diff" || html === undefined) return;
    setPrintError(null);
    const doc = reportPrintDocument({
      title: reportDocumentTitle(props.projectName, title),
      css: REPORT_CSS,
      canvasHtml: html,
    });
    if (!(await onPrint(doc))) setPrintError(PRINT_FAILED);
  };
  const onCompareFile = async (file: File) => {
    let text: string | null = null;
    // A file past the project size bound is refused before it is read into memory.
    if (file.size <= PROJECT_FILE_BYTE_BOUND) {
      try {
        text = await file.text();
      } catch {
        text = null;
      }
    }
    const read = text === null ? null : readEarlierVersion(text, file.name, props.boardId);
    setEarlier(read);
    setCompareError(read ? null : UNREADABLE_COMPARISON);
  };

  const overlay = (
    <div
      className={`${theme} report-overlay`}
      data-tour="report-hub-panel"
      role="dialog"
      aria-label="Story Reports"
    >
      <style>{REPORT_CSS}</style>
      <header className="rh-head">
        <button type="button" className="rh-back" onClick={onClose}>
          ‹ Planner
        </button>
        <span className="rh-mark" aria-hidden>
          <svg width="16" height="16" viewBox="0 0 16 16">
            <path
              d="M2 14V8M6 14V4M10 14V9M14 14V2"
              stroke="#fff"
              strokeWidth="2"
              strokeLinecap="round"
            />
          </svg>
        </span>
        <span className="rh-brand">
          <b>Story Reports</b>
          <span data-testid="hub-summary">{hubSummary(m)}</span>
        </span>
        <span className="rh-spacer" />
        <button
          type="button"
          className="rh-pdf"
          disabled={view === "diff"}
          title={view === "diff" ? "Comparison is on-screen only" : "Save this report as a PDF"}
          onClick={() => void printView()}
        >
          {view === "dossier" ? "Save bible as PDF" : "Save as PDF"}
        </button>
        <span className="rh-pill" title="Manuscript readiness">
          <Ring score={m.readiness.score} size={30} />
          <span>
            <b>Readiness</b>
            {readinessLabel(m.readiness.score)}
          </span>
        </span>
        <button
          type="button"
          className="rh-close"
          title="Close (Esc)"
          aria-label="Close reports"
          onClick={onClose}
        >
          ×
        </button>
      </header>
      {printError && (
        <div
          role="alert"
          style={{ background: "var(--rh-crit)", color: "#fff", padding: "6px 18px", fontSize: 13 }}
        >
          {printError}
        </div>
      )}
      <div className="rh-body">
        <nav className="rh-rail" aria-label="Reports">
          {REPORT_RAIL.map((g) => (
            <div key={g.group}>
              <div className="rh-group">{g.group}</div>
              {g.items.map((it) => (
                <button
                  type="button"
                  key={it.id}
                  className="rh-nav"
                  aria-current={it.id === view}
                  data-view={it.id}
                  onClick={() => setView(it.id)}
                >
                  <span>{it.label}</span>
                  {it.id === "threads" && m.loops.length > 0 && (
                    <span className="rh-tag">{m.loops.length}</span>
                  )}
                </button>
              ))}
            </div>
          ))}
          <div className="rh-rail-foot">
            Every figure is computed from this project&apos;s own data. Click any scene to open it
            in the Beat Writer.
          </div>
        </nav>
        <main className="rh-canvas" ref={canvas} data-report-view={view}>
          <div className="rh-print-head">
            <h1>{props.projectName || "Untitled project"}</h1>
            <div>
              {title} · {m.n} scenes · generated{" "}
              {new Date().toLocaleDateString(undefined, { dateStyle: "long" })}
            </div>
          </div>
          <ReportInfoBox key={view} infoKey={view} startOpen={infoStartsOpen(view, m)} />
          <ReportViewBody
            view={view}
            props={{ m, onScene: openScene, go: setView }}
            hub={{
              template,
              onTemplate: setTemplate,
              earlier,
              compareError,
              onCompareFile: (f) => void onCompareFile(f),
              recordView,
            }}
          />
        </main>
      </div>
      {scene && (
        <SceneDrawer
          scene={scene}
          charColors={props.charColors}
          topInset={topInset}
          onClose={() => setDrawer(null)}
          onOpenBeat={() => {
            onClose();
            onOpenBeat(scene.i);
          }}
        />
      )}
    </div>
  );
  return createPortal(overlay, document.body);
}
