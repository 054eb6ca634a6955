// The hover preview of a technique or psychology row: its text fetched once per "<kind>-<id>".
import { cardCache, fetchTechniqueCard } from "@/cards/model/cardCache";
import { getPsychRecords } from "./catalogueRequests";

export interface GlossaryTerm {
  kind: "technique" | "psych";
  /** Technique id, or psychology record id. */
  id: number;
  name: string;
  sub: string;
  lead: string;
  aliases: string[];
  color: string;
}

export interface GlossaryText {
  lead: string;
  definition: string;
}

export type GlossaryPreview = GlossaryTerm & GlossaryText & { top: number; left: number };

export async function loadGlossaryDefinition(
  term: GlossaryTerm,
  cache: Map<string, GlossaryText>,
): Promise<GlossaryText> {
  const key = `${term.kind}-${term.id}`;
  const hit = cache.get(key);
  if (hit) return hit;
  let got: GlossaryText = { lead: term.lead, definition: "" };
  if (term.kind === "technique") {
    const card = cardCache.get(term.id) ?? (await fetchTechniqueCard(term.id));
    if (card) got = { lead: term.lead, definition: card.definition };
  } else {
    const rec = (await getPsychRecords([term.id]))?.find((r) => Number(r.id) === term.id);
    if (rec)
      got = {
        lead: typeof rec.subtitle === "string" ? rec.subtitle : "",
        definition: typeof rec.definition === "string" ? rec.definition : "",
      };
  }
  cache.set(key, got);
  return got;
}

export const GLOSSARY_WIDTH = 320;

/** 10 px right of the row, or left of it when less than 330 px remain on the right. */
export function glossaryLeft(row: { left: number; right: number }, windowWidth: number): number {
  if (windowWidth - row.right >= GLOSSARY_WIDTH + 10) return row.right + 10;
  return Math.max(8, row.left - 10 - GLOSSARY_WIDTH);
}

/** The card's top kept 8 px inside the window. */
export function glossaryTop(top: number, height: number, windowHeight: number): number {
  return Math.max(8, Math.min(top, windowHeight - height - 8));
}

type Rec = Record<string, unknown>;
const str = (v: unknown) => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const aliasesOf = (r: Rec) =>
  Array.isArray(r.aliases) ? r.aliases.filter((a): a is string => typeof a === "string") : [];

/** The hover term of a technique search result. */
export function techniqueTerm(r: Rec, color: string): GlossaryTerm {
  return {
    kind: "technique",
    id: Number(r.id),
    name: str(r.name),
    sub: [str(r.techniqueNumber), str(r.categoryName)].filter(Boolean).join(" · "),
    lead: "",
    aliases: aliasesOf(r),
    color,
  };
}

/** The hover term of a psychology search result: its subtitle leads. */
export function psychTerm(r: Rec, color: string): GlossaryTerm {
  return {
    kind: "psych",
    id: Number(r.id),
    name: str(r.title),
    sub: [str(r.cardNum), str(r.lensName)].filter(Boolean).join(" · "),
    lead: str(r.subtitle),
    aliases: aliasesOf(r),
    color,
  };
}
