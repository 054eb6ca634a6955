// The export handler: one format and scope to a built file handed to the save dialog or a
// sheet handed to printing; a failure is told to the writer with the bridge's reason.
import type { SaveOutcome } from "@/project/bridge/desktopBridge";
import type { PlannerState } from "@/planner/model/boardTypes";
import { buildArcSvg, svgPrintPage, type PageGeometry } from "./arcSvg";
import { buildDataSheet } from "./dataSheet";
import { activeExportBoard, allExportBoards, exportSlotsOf, stackCountsOf } from "./fromPlanner";
import { exportOpml, exportOpmlAll } from "./opml";
import { exportFileStem } from "./shared";
import { exportText, exportTextAll } from "./text";
import type { ExportFile } from "./types";
import { buildWaveSvg } from "./waveSvg";
import type { ExportFormat, ExportScope } from "./formats";

export interface BoardExportIo {
  save(text: string, fileName: string, filterName: string, extension: string): Promise<SaveOutcome>;
  print(html: string): Promise<boolean>;
  /** The @font-face CSS the print sheets embed; without it they name the families only. */
  printFonts?(): Promise<string>;
  alert(message: string): void;
}

async function offer(io: BoardExportIo, f: ExportFile, filter: string, ext: string) {
  const outcome = await io.save(f.text, f.fileName, filter, ext);
  if (outcome.status === "failed") io.alert(`Export failed: ${outcome.reason}`);
}

async function printSheet(io: BoardExportIo, page: (fontCss: string) => string) {
  const fontCss = (await io.printFonts?.().catch(() => "")) ?? "";
  if (!(await io.print(page(fontCss))))
    io.alert("Export failed: the print page could not be opened.");
}

export async function runBoardExport(
  format: ExportFormat,
  scope: ExportScope,
  p: PlannerState,
  io: BoardExportIo,
  now = new Date(),
): Promise<void> {
  const all = scope === "all" && p.boards.length > 1;
  const b = p.board;
  const name = b.name || "Story";
  const geometry: PageGeometry = format.includes("a3") ? "A3" : "A4";
  const drawing = () =>
    buildArcSvg(exportSlotsOf(b), b.actMarkers, b.actLabels, name, geometry, now);
  const projectName = () => p.boards[0]?.name || name;
  switch (format) {
    case "txt":
      return offer(
        io,
        all
          ? exportTextAll(await allExportBoards(p), projectName(), now)
          : exportText(activeExportBoard(p), now),
        "File",
        "txt",
      );
    case "opml":
      return offer(
        io,
        all
          ? exportOpmlAll(await allExportBoards(p), projectName())
          : exportOpml(activeExportBoard(p)),
        "OPML Structure",
        "opml",
      );
    case "pdf-data":
      return printSheet(io, (css) => buildDataSheet(activeExportBoard(p), now, css));
    case "pdf-a4-visual":
    case "pdf-a3-visual":
      return printSheet(io, (css) => svgPrintPage(drawing(), name, geometry, css));
    case "img-a4":
    case "img-a3":
      return offer(
        io,
        { fileName: `${exportFileStem(name)}_arc_${geometry.toLowerCase()}.svg`, text: drawing() },
        "File",
        "svg",
      );
    case "svg":
      return offer(
        io,
        {
          fileName: `${exportFileStem(name)}_arc.svg`,
          text: buildWaveSvg(exportSlotsOf(b), stackCountsOf(b), b.actMarkers, b.actLabels),
        },
        "SVG Image",
        "svg",
      );
  }
}
