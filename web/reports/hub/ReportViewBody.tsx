// The body of the current view.
import type { ReactNode } from "react";
import type { EarlierVersion } from "../model/comparison";
import type { ReportViewId } from "../model/reportViews";
import { HealthView } from "../views/HealthView";
import { ExperienceView } from "../views/ExperienceView";
import { SensoryView } from "../views/SensoryView";
import { ThreadsView } from "../views/ThreadsView";
import { ReaderDebtView } from "../views/ReaderDebtView";
import { GravityView, PresenceView, RelationshipsView } from "../views/CharacterViews";
import { CraftView, StructureView } from "../views/StructureViews";
import { ChaptersView, ChronologyView, LocationsView } from "../views/ManuscriptViews";
import { ProgressView } from "../views/ProgressView";
import { DossierView } from "../views/DossierView";
import { DiffView } from "../views/DiffView";
import type { ViewProps } from "../views/viewProps";

export interface HubViewState {
  template: number;
  onTemplate: (k: number) => void;
  earlier: EarlierVersion | null;
  compareError: string | null;
  onCompareFile: (file: File) => void;
  /** The Writing Record view, made by the hub, which holds its demo flag. */
  recordView: ReactNode;
}

export function ReportViewBody({
  view,
  props,
  hub,
}: {
  view: ReportViewId;
  props: ViewProps;
  hub: HubViewState;
}) {
  switch (view) {
    case "health":
      return <HealthView {...props} />;
    case "experience":
      return <ExperienceView {...props} />;
    case "chars":
      return <PresenceView {...props} />;
    case "threads":
      return <ThreadsView {...props} />;
    case "reader-debt":
      return <ReaderDebtView {...props} />;
    case "relationships":
      return <RelationshipsView {...props} />;
    case "gravity":
      return <GravityView {...props} />;
    case "craft":
      return <CraftView {...props} />;
    case "sensory":
      return <SensoryView {...props} />;
    case "structure":
      return <StructureView {...props} template={hub.template} onTemplate={hub.onTemplate} />;
    case "chapters":
      return <ChaptersView {...props} />;
    case "locations":
      return <LocationsView {...props} />;
    case "chronology":
      return <ChronologyView {...props} />;
    case "progress":
      return <ProgressView {...props} />;
    case "record":
      return hub.recordView;
    case "dossier":
      return <DossierView {...props} />;
    case "diff":
      return (
        <DiffView
          {...props}
          earlier={hub.earlier}
          error={hub.compareError}
          onFile={hub.onCompareFile}
        />
      );
  }
}
