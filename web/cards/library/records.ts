// Full catalogue records as the library views read them: every text coerced to plain text (shown
// as text, never markup), every list to a list of texts, colours through the colour guard.
import { recordId } from "@/cards/model/card";
import { safeCssColor } from "@/cards/model/cssColor";

type Rec = Record<string, unknown>;

const str = (v: unknown): string =>
  typeof v === "string" ? v : typeof v === "number" && Number.isFinite(v) ? String(v) : "";
const num = (v: unknown): number | null => (typeof v === "number" && Number.isFinite(v) ? v : null);
const strList = (v: unknown): string[] =>
  Array.isArray(v)
    ? v.map(str).filter((s) => s.trim() !== "")
    : typeof v === "string" && v.trim()
      ? [v]
      : [];

export interface TechniqueView {
  id: number;
  name: string;
  techniqueNumber: string;
  categoryName: string;
  definition: string;
  examples: string;
  whenToUse: string;
  whenItBreaks: string;
  antidote: string;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
  powerSuspense: number | null;
  powerEmpathy: number | null;
  powerLogic: number | null;
  hookLine: string;
  mechFlow: string;
  aliases: string[];
  functionalQualities: string[];
  relatedTechniques: { id: number; name: string }[];
  storyStage: string;
  craftLens: string;
  lensColor: string | null;
}

export function techniqueView(r: Rec): TechniqueView {
  const related = Array.isArray(r.relatedTechniques) ? r.relatedTechniques : [];
  return {
    id: recordId(r.id) ?? 0,
    name: str(r.name),
    techniqueNumber: str(r.techniqueNumber),
    categoryName: str(r.categoryName),
    definition: str(r.definition),
    examples: Array.isArray(r.examples) ? strList(r.examples).join("\n") : str(r.examples),
    whenToUse: str(r.whenToUse),
    whenItBreaks: str(r.whenItBreaks),
    antidote: str(r.antidote),
    pacingDelta: str(r.pacingDelta) || null,
    cognitiveLoad: str(r.cognitiveLoad) || null,
    powerSuspense: num(r.powerSuspense),
    powerEmpathy: num(r.powerEmpathy),
    powerLogic: num(r.powerLogic),
    hookLine: str(r.hookLine),
    mechFlow: str(r.mechFlow),
    aliases: strList(r.aliases),
    functionalQualities: strList(r.functionalQualities),
    relatedTechniques: related.flatMap((x) => {
      const o = (x && typeof x === "object" ? x : {}) as Rec;
      const id = recordId(o.id);
      return id !== null && id > 0 ? [{ id, name: str(o.name) }] : [];
    }),
    storyStage: str(r.storyStage),
    craftLens: str(r.craftLens),
    lensColor: safeCssColor(r.lensColor),
  };
}

export interface PsychView {
  id: number;
  cardNum: string;
  title: string;
  subtitle: string;
  thinker: string;
  aliases: string[];
  definition: string;
  lensName: string;
  lensColor: string | null;
  level: string;
  intensity: string;
  powerSuspense: number | null;
  powerEmpathy: number | null;
  powerLogic: number | null;
  psychChain: string;
  example: string;
  whenToUse: string[];
  whenNotToUse: string[];
  coreTension: string;
  behaviourUnderPressure: string;
  distortion: string[];
  layers: string;
  generatedBy: string[];
  generates: string[];
}

export function psychView(r: Rec): PsychView {
  return {
    id: recordId(r.id) ?? 0,
    cardNum: str(r.cardNum),
    title: str(r.title),
    subtitle: str(r.subtitle),
    thinker: str(r.thinker),
    aliases: strList(r.aliases),
    definition: str(r.definition),
    lensName: str(r.lensName),
    lensColor: safeCssColor(r.lensColor),
    level: str(r.level),
    intensity: str(r.intensity),
    powerSuspense: num(r.powerSuspense),
    powerEmpathy: num(r.powerEmpathy),
    powerLogic: num(r.powerLogic),
    psychChain: Array.isArray(r.psychChain) ? strList(r.psychChain).join("|") : str(r.psychChain),
    example: str(r.example),
    whenToUse: strList(r.whenToUse),
    whenNotToUse: strList(r.whenNotToUse),
    coreTension: str(r.coreTension),
    behaviourUnderPressure: str(r.behaviourUnderPressure),
    distortion: strList(r.distortion),
    layers: Array.isArray(r.layers) ? strList(r.layers).join("\n") : str(r.layers),
    generatedBy: strList(r.generatedBy),
    generates: strList(r.generates),
  };
}

/** The parts of a "a | b | c" chain, trimmed, empty parts dropped. */
export const chainSteps = (chain: string): string[] =>
  chain
    .split("|")
    .map((s) => s.trim())
    .filter(Boolean);

/** The non-empty lines of a text, or null when it has no line breaks (shown as a paragraph). */
export function bulletLines(text: string): string[] | null {
  if (!text.includes("\n")) return null;
  return text
    .split("\n")
    .map((s) => s.trim())
    .filter(Boolean);
}
