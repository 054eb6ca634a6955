import type { ReportModel } from "../model/reportModel";
import type { ReportViewId } from "../model/reportViews";

/** What every view receives from the hub. */
export interface ViewProps {
  m: ReportModel;
  /** Opens the scene drawer on a slot. */
  onScene: (slot: number) => void;
  /** Switches the hub to another view. */
  go: (view: ReportViewId) => void;
}
