// The words and colours of the three thread panels, one table per kind.
import type { ArcKind } from "@/story/model/records";
import { BW_KN_TYPE_CONFIGS, PP_TYPE_META, SQ_TYPE_META } from "@/writer/format/vocabulary";
import type { StepRole } from "./threadEdits";

type TypeRow = { type: string; label: string; color: string };

export interface KindText {
  kind: ArcKind;
  title: string;
  icon: string;
  tour: string;
  closeTitle: string;
  add: string;
  types: readonly TypeRow[];
  defaultType: string;
  /** Status values in group order, with the filter buttons' and the editor's words. */
  statuses: readonly { value: string; filter: string; button: string; group: string }[];
  accent: string;
  filterAccent: string;
  titleField: "text" | "name";
  titlePlaceholder: string;
  notesPlaceholder: string;
  roles: Record<StepRole, { label: string; hint: string; orphan: string }>;
  hints: { type: string; chars: string; boards: string; status: string };
  sample: string;
  sampleText: string;
  emptyTitle: string;
  pathLabels: Record<StepRole, string>;
  pathStatus: Record<string, string>;
  noSteps: string;
}

const STATUS = (done: string, doneLabel: string, groupLabel = doneLabel) =>
  [
    { value: "open", filter: "Open", button: "◌ Open", group: "Open" },
    { value: done, filter: doneLabel, button: `✓ ${doneLabel}`, group: groupLabel },
    { value: "dropped", filter: "Dropped", button: "– Dropped", group: "Dropped" },
  ] as const;

export const KINDS: Record<ArcKind, KindText> = {
  sq: {
    kind: "sq",
    title: "Story Questions",
    icon: "/icons/story-questions.png",
    tour: "sq-panel",
    closeTitle: "Close Story Questions",
    add: "+ Add Story Question Event",
    types: SQ_TYPE_META,
    defaultType: "central",
    statuses: STATUS("answered", "Answered"),
    accent: "#365690",
    filterAccent: "#8baede",
    titleField: "text",
    titlePlaceholder: "What is the story question?",
    notesPlaceholder: "Notes on this question…",
    roles: {
      start: {
        label: "Raised in",
        hint: "The scene where the reader starts wanting to know.",
        orphan: "RAISED",
      },
      mid: {
        label: "Developed",
        hint: "Scenes that keep the question alive without settling it.",
        orphan: "DEVELOPS",
      },
      end: { label: "Answered in", hint: "The scene that settles it.", orphan: "ANSWERED" },
    },
    hints: {
      type: "How big the question is: the whole story, a subplot, a character, or a theme.",
      chars: "Tag who this belongs to, so you can group and filter by them.",
      boards: "Which boards show this question. All of them unless you narrow it.",
      status: "Open while the reader is still waiting. Mark it answered when the story settles it.",
    },
    sample: "Will Hamlet avenge his father?",
    sampleText:
      "Track the dramatic questions driving your story — central tension, subplot threads, character arcs, and themes.",
    emptyTitle: "Untitled question",
    pathLabels: { start: "RAISED", mid: "DEVELOPS", end: "ANSWERED" },
    pathStatus: { answered: "✓ Answered", dropped: "– Dropped", open: "◌ Open" },
    noSteps: "No scenes associated yet. Link this question in the Story Questions panel.",
  },
  pp: {
    kind: "pp",
    title: "Plants & Payoffs",
    icon: "/icons/plants.png",
    tour: "pp-panel",
    closeTitle: "Close Plants & Payoffs",
    add: "+ Add Plant & Payoff Event",
    types: PP_TYPE_META,
    defaultType: "object",
    statuses: STATUS("paid-off", "Paid Off"),
    accent: "#0d9488",
    filterAccent: "#2dd4bf",
    titleField: "name",
    titlePlaceholder: "Name this plant…",
    notesPlaceholder: "Notes on this plant…",
    roles: {
      start: {
        label: "Planted in",
        hint: "The scene where the reader first sees it, without knowing why.",
        orphan: "PLANT",
      },
      mid: {
        label: "Appears in",
        hint: "Scenes that keep it in view between the plant and the payoff.",
        orphan: "APPEARS",
      },
      end: { label: "Paid off in", hint: "The scene where it finally matters.", orphan: "PAYOFF" },
    },
    hints: {
      type: "What kind of thing is planted: an object, a phrase, a piece of information.",
      chars: "Tag who this belongs to, so you can group and filter by them.",
      boards: "Which boards show this plant. All of them unless you narrow it.",
      status: "Open until the payoff lands. Mark it paid off when it does.",
    },
    sample: "The gun in Act 1…",
    sampleText: "No plants yet. Add one to track foreshadowing.",
    emptyTitle: "Untitled plant",
    pathLabels: { start: "PLANTED", mid: "APPEARS", end: "PAID OFF" },
    pathStatus: { "paid-off": "✓ Paid Off", dropped: "– Dropped", open: "◌ Open" },
    noSteps: "No scenes associated yet. Link this item in the Plants & Payoffs panel.",
  },
  kn: {
    kind: "kn",
    title: "Story Knowledge",
    icon: "/icons/knowledge.png",
    tour: "kn-panel",
    closeTitle: "Close Story Knowledge",
    add: "+ Add Knowledge Event",
    types: BW_KN_TYPE_CONFIGS,
    defaultType: "reveal",
    statuses: STATUS("resolved", "Resolved"),
    accent: "#a86e2d",
    filterAccent: "#e8c08e",
    titleField: "name",
    titlePlaceholder: "Name this knowledge event…",
    notesPlaceholder: "Notes…",
    roles: {
      start: {
        label: "Introduced in",
        hint: "The scene where this knowledge enters the story.",
        orphan: "INTRODUCED",
      },
      mid: {
        label: "Active in",
        hint: "Scenes where it shapes what people do or say.",
        orphan: "ACTIVE",
      },
      end: {
        label: "Resolved in",
        hint: "The scene where it is finally out in the open.",
        orphan: "RESOLVED",
      },
    },
    hints: {
      type: "What kind of knowledge event this is: a reveal, a misdirection, a realisation.",
      chars: "Tag who this involves, so you can filter by them.",
      boards: "Which boards show this event. All of them unless you narrow it.",
      status: "Open while the knowledge is still in play. Resolved once it has landed.",
    },
    sample: "The poison in the ear.",
    sampleText: "Track what is known, revealed, hidden, and misunderstood — and by whom.",
    emptyTitle: "Untitled knowledge",
    pathLabels: { start: "INTRODUCED", mid: "ACTIVE", end: "RESOLVED" },
    pathStatus: { resolved: "✓ Resolved", dropped: "– Dropped", open: "◌ Open" },
    noSteps: "No scenes associated yet. Link this item in the Knowledge panel.",
  },
};

export const typeRow = (kind: ArcKind, type: string): TypeRow | undefined =>
  KINDS[kind].types.find((t) => t.type === type);

/** A type's colour; an unknown type takes the kind's first. */
export const typeColor = (kind: ArcKind, type: string): string =>
  typeRow(kind, type)?.color ?? KINDS[kind].types[0].color;

const ROLE_TAG: Record<ArcKind, string> = {
  sq: "Story Question",
  pp: "Plant & Payoff",
  kn: "Knowledge",
};

/** The placeholder scene "+ scene" and the arcs overview make for a missing step. */
export function orphanSpecFor(
  kind: ArcKind,
  el: { text?: string; name?: string; notes?: string; charNames?: string[]; type: string },
  role: StepRole,
) {
  const k = KINDS[kind];
  const title = ((kind === "sq" ? el.text : el.name) ?? "").trim() || k.emptyTitle;
  return {
    name: `${k.roles[role].orphan}: ${title}`,
    premise: el.notes ?? "",
    chars: el.charNames ?? [],
    noteTag: `[${ROLE_TAG[kind]}: ${title}]`,
    color: typeColor(kind, el.type),
  };
}
