// Whether a view's "How this report works" box opens by itself: exactly when the view has
// nothing to show yet.
import type { ReportModel } from "./reportModel";
import type { ReportViewId } from "./reportViews";
import { hasSenseValue } from "./senses";

export function infoStartsOpen(view: ReportViewId, m: ReportModel): boolean {
  const sc = m.scenes;
  const noThreads = !m.inputs.plantPayoffs.length && !m.inputs.storyQuestions.length;
  switch (view) {
    case "experience":
      return !m.hasCurve && !hasSenseValue(m);
    case "chars":
    case "gravity":
      return !sc.some((s) => s.chars.length > 0);
    case "threads":
    case "reader-debt":
      return noThreads;
    case "relationships":
      return !m.inputs.cmmLinks.length;
    case "craft":
      return !sc.some((s) => s.tech);
    case "sensory":
      return !hasSenseValue(m);
    case "structure":
      return sc.length === 0;
    case "chapters":
    case "progress":
      return !sc.some((s) => s.words > 0);
    case "locations":
      return !sc.some((s) => s.loc);
    case "chronology":
      return !sc.some((s) => s.date);
    default:
      return false;
  }
}
