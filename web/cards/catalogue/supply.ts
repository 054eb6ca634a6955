import type {
  CardCatalogue,
  CatalogueSupply,
  NamesCatalogue,
  PsychCardRecord,
  TechniqueRecord,
} from "./types";

/** Where the data files sit in the asset table. */
export const CATALOGUE_FILES = {
  techniques: "/catalogue/techniques.json",
  psych: "/catalogue/psych.json",
  taxonomy: "/catalogue/taxonomy.json",
  lensColors: "/catalogue/lens-colors.json",
  clinic: "/catalogue/clinic.json",
  names: "/catalogue/names.json",
} as const;

type Fetch = (url: string) => Promise<Response>;

/** The file is not there: a 404, or the shell's fallback page in place of a missing asset. */
class MissingFile extends Error {}

async function readJson(fetchFile: Fetch, url: string): Promise<unknown> {
  const res = await fetchFile(url);
  const type = res.headers.get("content-type") ?? "";
  if (res.status === 404 || type.includes("text/html")) throw new MissingFile(url);
  if (!res.ok) throw new Error(`${url}: status ${res.status}`);
  return res.json();
}

async function readOptional<T>(fetchFile: Fetch, url: string, fallback: T): Promise<unknown> {
  try {
    return await readJson(fetchFile, url);
  } catch (err) {
    if (err instanceof MissingFile) return fallback;
    throw err;
  }
}

/** Stands for a required file that is not there. */
const MISSING = Symbol("missing file");

function isObject(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

const positiveId = (v: unknown) => typeof v === "number" && Number.isInteger(v) && v > 0;

/**
 * Keeps the records that carry what every query relies on. A damaged record is left out
 * with a warning instead of breaking the whole data set.
 */
function keepValid<T>(
  what: string,
  list: unknown,
  valid: (r: Record<string, unknown>) => boolean,
): T[] {
  if (!Array.isArray(list)) {
    if (list !== undefined) console.warn(`[catalogue] ${what}: not a list, ignored`);
    return [];
  }
  const kept = list.filter((r) => isObject(r) && valid(r)) as T[];
  if (kept.length < list.length)
    console.warn(`[catalogue] ${what}: ${list.length - kept.length} damaged records left out`);
  return kept;
}

const validTechnique = (r: Record<string, unknown>) =>
  positiveId(r.id) && typeof r.name === "string" && typeof r.techniqueNumber === "string";
const validPsych = (r: Record<string, unknown>) =>
  positiveId(r.id) && typeof r.title === "string" && typeof r.lensName === "string";

/** Builds the supply over the catalogue files; `fetchFile` reads one file of the asset table. */
export function createFileSupply(fetchFile: Fetch): CatalogueSupply {
  let cards: Promise<CardCatalogue | null> | null = null;
  let names: Promise<NamesCatalogue | null> | null = null;
  let techniqueIndex: Map<number, TechniqueRecord> | null = null;
  let psychIndex: Map<number, PsychCardRecord> | null = null;

  async function readCards(): Promise<CardCatalogue | null> {
    const techniques = await readOptional(fetchFile, CATALOGUE_FILES.techniques, MISSING);
    if (techniques === MISSING) return null;
    const [psych, taxonomy, lensColors, clinic] = await Promise.all([
      readOptional(fetchFile, CATALOGUE_FILES.psych, []),
      readOptional(fetchFile, CATALOGUE_FILES.taxonomy, {}),
      readOptional(fetchFile, CATALOGUE_FILES.lensColors, {}),
      readOptional(fetchFile, CATALOGUE_FILES.clinic, { problems: [] }),
    ]);
    const tax = isObject(taxonomy) ? taxonomy : {};
    const problems = Array.isArray(clinic) ? clinic : isObject(clinic) ? clinic.problems : [];
    return {
      techniques: keepValid("techniques", techniques, validTechnique),
      psych: keepValid("psychology cards", psych, validPsych),
      taxonomy: {
        categories: keepValid(
          "categories",
          tax.categories,
          (c) => c.id != null && typeof c.name === "string",
        ),
        psychLenses: keepValid(
          "psychology lenses",
          tax.psychLenses,
          (l) => typeof l.name === "string",
        ),
      },
      lensColors: isObject(lensColors)
        ? Object.fromEntries(Object.entries(lensColors).filter(([, v]) => typeof v === "string"))
        : {},
      clinic: {
        problems: keepValid("clinic problems", problems, (p) => typeof p.slug === "string"),
      },
    } as CardCatalogue;
  }

  async function readNames(): Promise<NamesCatalogue | null> {
    const data = await readOptional(fetchFile, CATALOGUE_FILES.names, MISSING);
    if (data === MISSING) return null;
    if (!isObject(data)) throw new Error(`${CATALOGUE_FILES.names}: not an object`);
    return {
      names: keepValid(
        "names",
        data.names,
        (n) => n.id != null && typeof n.name === "string" && n.name !== "",
      ),
      themes: keepValid("name themes", data.themes, (t) => typeof t.slug === "string"),
    } as NamesCatalogue;
  }

  const supply: CatalogueSupply = {
    loadCardCatalogue() {
      cards ??= readCards();
      return cards;
    },
    async getTechniqueRecords(ids) {
      const catalogue = await supply.loadCardCatalogue();
      if (!catalogue) return [];
      techniqueIndex ??= new Map(catalogue.techniques.map((t) => [t.id, t]));
      return ids.map((id) => techniqueIndex!.get(id)).filter((t): t is TechniqueRecord => !!t);
    },
    async getPsychRecords(ids) {
      const catalogue = await supply.loadCardCatalogue();
      if (!catalogue) return [];
      psychIndex ??= new Map(catalogue.psych.map((c) => [c.id, c]));
      return ids.map((id) => psychIndex!.get(id)).filter((c): c is PsychCardRecord => !!c);
    },
    loadNamesCatalogue() {
      // A failed names read is tried again at the next request; only a success is kept.
      names ??= readNames().catch((err) => {
        names = null;
        throw err;
      });
      return names;
    },
  };
  return supply;
}

/** The program's supply: reads the files through the page's own fetch. */
export const catalogueSupply = createFileSupply((url) => globalThis.fetch(url));

export const loadCardCatalogue = () => catalogueSupply.loadCardCatalogue();
export const getTechniqueRecords = (ids: number[]) => catalogueSupply.getTechniqueRecords(ids);
export const getPsychRecords = (ids: number[]) => catalogueSupply.getPsychRecords(ids);
export const loadNamesCatalogue = () => catalogueSupply.loadNamesCatalogue();
