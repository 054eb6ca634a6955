import { archiveMeta } from "./archiveQueries";
import { listProblems, problemView } from "./clinicQueries";
import { nameLetters, namesAtoZ, nameThemes, searchNames, themeView } from "./namesQueries";
import { areaView, searchPsych } from "./psychQueries";
import { catalogueSupply } from "./supply";
import {
  listTechniques,
  parseBatchIds,
  stageCounts,
  stageView,
  techniqueIds,
} from "./techniqueQueries";
import type { CardCatalogue, CatalogueSupply, NamesCatalogue } from "./types";

export interface CatalogueRequestInit {
  method?: string;
  body?: unknown;
}

export type ServeFromCatalogue = (
  url: string,
  init?: CatalogueRequestInit,
) => Promise<Response | null>;

function answer(body: unknown): Response {
  return new Response(JSON.stringify(body), {
    status: 200,
    headers: { "content-type": "application/json" },
  });
}

const wrapped = (value: unknown) => ({ data: value });

/** The answer body, or null to let the service answer. */
type Computed = unknown | null;

/** Ids of a by-ids body: text holding {ids: [...]}; a body that is not text asks for nothing. */
function readBodyIds(body: unknown): number[] | null {
  if (typeof body !== "string") return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return null;
  }
  const ids = (parsed as { ids?: unknown } | null)?.ids;
  if (!Array.isArray(ids)) return [];
  return ids.map(Number).filter((n) => Number.isInteger(n));
}

function decodeSegments(pathname: string): string[] | null {
  try {
    return pathname.split("/").slice(1).map(decodeURIComponent);
  } catch {
    return null;
  }
}

/**
 * The local answer of the catalogue endpoints. Returns null (the service answers) for
 * paths it does not know, unknown slugs, a missing catalogue, and after any failure.
 */
export function createCatalogueServer(supply: CatalogueSupply): ServeFromCatalogue {
  // Set only when the data set itself could not be supplied; lasts for the run.
  let switchedOff = false;

  async function cardCatalogue(): Promise<CardCatalogue | null> {
    try {
      return await supply.loadCardCatalogue();
    } catch (err) {
      console.warn(
        "[catalogue] the card catalogue could not be loaded; the service answers from now on",
        err,
      );
      switchedOff = true;
      return null;
    }
  }

  async function cardAnswer(
    method: string,
    segments: string[],
    query: URLSearchParams,
    body: unknown,
  ): Promise<Computed> {
    const [, root, second] = segments;
    const rest = segments.length;
    const get = method === "GET";

    if (root === "techniques" && get) {
      if (rest === 2) return withCatalogue((c) => listTechniques(c, query));
      if (rest === 3 && second === "batch") {
        const ids = parseBatchIds(query.get("ids"));
        return withCatalogue(async () => wrapped(await supply.getTechniqueRecords(ids)));
      }
      if (rest === 3 && second === "ids") return withCatalogue(techniqueIds);
      if (rest === 3 && /^\d+$/.test(second)) {
        const id = Number.parseInt(second, 10);
        return withCatalogue(async () =>
          wrapped((await supply.getTechniqueRecords([id]))[0] ?? null),
        );
      }
      return null;
    }
    if (root === "psych-cards" && rest === 3) {
      if (second === "by-ids" && method === "POST") {
        const ids = readBodyIds(body);
        if (ids === null) return null;
        return withCatalogue(async () =>
          wrapped(ids.length ? await supply.getPsychRecords(ids) : []),
        );
      }
      if (!get) return null;
      if (second === "search") return withCatalogue((c) => searchPsych(c, query));
      return withCatalogue((c) => orNull(areaView(c, second), wrapped));
    }
    if (!get) return null;
    if (root === "archive" && rest === 3 && second === "meta")
      return withCatalogue((c) => wrapped(archiveMeta(c)));
    if (root === "talewright" && rest === 2) return withCatalogue((c) => wrapped(stageCounts(c)));
    if (root === "talewright" && rest === 3)
      return withCatalogue((c) => orNull(stageView(c, second), wrapped));
    if (root === "clinic" && rest === 2) return withCatalogue((c) => wrapped(listProblems(c)));
    if (root === "clinic" && rest === 3)
      return withCatalogue((c) => orNull(problemView(c, second), wrapped));
    return null;
  }

  async function withCatalogue(compute: (c: CardCatalogue) => unknown): Promise<Computed> {
    const catalogue = await cardCatalogue();
    if (!catalogue) return null;
    return compute(catalogue);
  }

  async function namesAnswer(segments: string[], query: URLSearchParams): Promise<Computed> {
    const [, , second, third] = segments;
    const compute =
      segments.length === 3
        ? { letters: nameLetters, az: namesAtoZ, themes: nameThemes, search: searchNames }[second]
        : undefined;
    const theme = segments.length === 4 && second === "theme";
    if (!compute && !theme) return null;
    let catalogue: NamesCatalogue | null;
    try {
      catalogue = await supply.loadNamesCatalogue();
    } catch (err) {
      console.warn("[catalogue] the names catalogue could not be loaded", err);
      return null;
    }
    if (!catalogue) return null;
    return compute ? compute(catalogue, query) : themeView(catalogue, third);
  }

  return async function serveFromCatalogue(url, init) {
    if (switchedOff || typeof url !== "string" || !url.startsWith("/api/")) return null;
    let parsed: URL;
    try {
      parsed = new URL(url, "http://catalogue.invalid");
    } catch {
      return null;
    }
    const segments = decodeSegments(parsed.pathname);
    if (!segments) return null;
    const method = (init?.method ?? "GET").toUpperCase();
    try {
      const body =
        segments[1] === "names"
          ? method === "GET"
            ? await namesAnswer(segments, parsed.searchParams)
            : null
          : await cardAnswer(method, segments, parsed.searchParams, init?.body);
      return body === null || body === undefined ? null : answer(body);
    } catch (err) {
      // One failing request or damaged record must not take the catalogue away for the run.
      console.warn("[catalogue] could not answer", url, err);
      return null;
    }
  };
}

function orNull<T>(value: T | null, wrap: (v: T) => unknown): unknown {
  return value === null ? null : wrap(value);
}

/** The program's local catalogue, over the data files of the asset table. */
export const serveFromCatalogue: ServeFromCatalogue = createCatalogueServer(catalogueSupply);
