// What the merge dialog shows of one change: the line under its label and, for replacing kinds,
// both versions side by side.
import { plural } from "@/project/persistence/backupsModel";
import type { MergeChangeItem } from "./changeKinds";
import { boardsOf, collectProjectNotes, isObj, listOf, mapOf, textOf } from "./fingerprint";

type Obj = Record<string, unknown>;

export const CHANGE_KIND_HEADINGS: Partial<Record<MergeChangeItem["kind"], string>> = {
  "sq-new": "New story questions",
  "sq-changed": "Story questions",
  "pp-new": "New plants & payoffs",
  "pp-changed": "Plants & payoffs",
  "ki-new": "New knowledge items",
  "ki-changed": "Knowledge items",
  "note-new": "New notes",
  "note-changed": "Notes",
  "char-new": "New characters",
  "char-entries": "Character motivations",
  "char-bio": "Character bios",
  "char-facts": "Character facts",
  "char-backstory": "Character backstory",
  "char-notes": "Character notes",
  "char-color": "Character colours",
  "char-photo": "Character photos",
  "loc-new": "New locations",
  "loc-entries": "Location details",
  "loc-notes": "Location notes",
  "loc-photo": "Location photos",
  "cmm-group-new": "New motivation groups",
  "cmm-link-new": "New motivation links",
  "cmm-focus-new": "New focus items",
};

export function describeChange(item: MergeChangeItem): string {
  const k = (item.affected ?? []).length;
  switch (item.kind) {
    case "board-new":
      return `Entire board will be added to your project (${item.detail ?? ""})`;
    case "slot-added":
      return `${plural(k, "scene", "scenes")} you do not have, inserted in their position: ${item.detail ?? ""}`;
    case "slot-changed":
      return (
        "Everything else in this board stays unchanged. " +
        (item.detail ?? (item.affected ?? []).map((i) => String(Number(i) + 1)).join(", "))
      );
    case "elements-moved":
      return item.detail ?? "These follow the scenes that moved.";
    case "board-structure":
      return "Act markers and chapter layout will be updated";
    case "rel-changed":
      return "Your current relationship map will be replaced";
    case "timeline":
      return "Your current story timeline will be replaced";
    case "chapter-act-map":
      return "Your chapter-to-act assignments will be replaced";
    default:
      return item.detail ?? "";
  }
}

const own = (m: Obj, k: string | undefined) =>
  k !== undefined && Object.prototype.hasOwnProperty.call(m, k) ? m[k] : undefined;
const joinTexts = (...parts: unknown[]) =>
  parts
    .map((p) => textOf(p).trim())
    .filter(Boolean)
    .join("\n\n");
const byId = (list: unknown, id: string | undefined): Obj =>
  mapOf(listOf(list).find((e) => isObj(e) && e.id === id));

/** One side of a replacing change, as the project or copy holds it; empty when it has none. */
export function describeChangeValue(item: MergeChangeItem, project: Obj): string {
  const el = item.affected?.[0];
  const subject = item.subject;
  switch (item.kind) {
    case "char-bio": {
      const bio = own(mapOf(project.charBios), subject);
      if (typeof bio === "string") return bio;
      return Object.entries(mapOf(bio))
        .filter(([, v]) => typeof v === "string" && v.trim())
        .map(([k, v]) => `${k.charAt(0).toUpperCase()}${k.slice(1)}: ${(v as string).trim()}`)
        .join("\n");
    }
    case "char-notes":
      return textOf(own(mapOf(project.charNotes), subject));
    case "char-color":
      return textOf(own(mapOf(project.charColors), subject));
    case "char-photo":
      return own(mapOf(project.charPhotos), subject) ? "A photo" : "";
    case "loc-photo":
      return mapOf(own(mapOf(project.locationProfiles), subject)).photo ? "A photo" : "";
    case "loc-notes":
      return textOf(mapOf(own(mapOf(project.locationProfiles), subject)).notes);
    case "sq-changed": {
      const q = byId(project.storyQuestions, el);
      return joinTexts(q.text, q.notes);
    }
    case "pp-changed":
    case "ki-changed": {
      const e = byId(
        item.kind === "pp-changed" ? project.plantPayoffs : project.knowledgeItems,
        el,
      );
      return joinTexts(e.name, e.notes);
    }
    case "note-changed":
      return textOf(byId(collectProjectNotes(project), el).text);
    case "rel-changed": {
      const t = mapOf(project.charRelTree);
      const r = listOf(t.relationships).length;
      const g = listOf(t.clusters).length;
      return `${plural(r, "relationship", "relationships")}, ${plural(g, "group", "groups")}`;
    }
    case "timeline": {
      const zones = listOf(project.storyDateZones);
      if (!zones.length) return "No timeline zones";
      return zones.map((z) => textOf(mapOf(z).name) || "Unnamed").join(", ");
    }
    case "chapter-act-map": {
      const n = Object.keys(mapOf(project.chapterActMap)).length;
      return `${plural(n, "chapter", "chapters")} assigned to acts`;
    }
    case "board-structure": {
      const b = mapOf(boardsOf(project).find((x) => String(x.id) === el));
      const acts = listOf(b.actLabels)
        .map((l) => textOf(l).trim())
        .filter(Boolean);
      const stages = listOf(b.structureLabels).filter((l) => textOf(l).trim()).length;
      const head = acts.length ? `Acts: ${acts.join(", ")}` : "No acts";
      return stages > 0 ? `${head}\n\n${plural(stages, "arc stage", "arc stages")}` : head;
    }
    default:
      return "";
  }
}
