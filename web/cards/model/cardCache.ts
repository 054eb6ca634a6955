import { BUILTIN_CARDS } from "./builtinCards";
import {
  makePlaceholderCard,
  normaliseCard,
  psychCardToCard,
  recordId,
  withCardUid,
  type Card,
} from "./card";
import { cardIdToPsychId, isPsychCardId, isTechniqueId, psychIdToCardId } from "./cardId";

/** The part of `fetch` the cache uses; injectable so tests need no network. */
export type CardFetch = (
  url: string,
  init?: { method?: string; headers?: Record<string, string>; body?: string },
) => Promise<{ ok: boolean; status?: number; json(): Promise<unknown> }>;

/** Page-wide map card id → card without uid. Never cleared while the page lives. */
export const cardCache: Map<number, Card> = new Map();

export const TECHNIQUE_BATCH_SIZE = 40;

let defaultFetch: CardFetch | null = null;

/** Sets the fetch every card request uses (null: the page's `fetch`, read at call time). */
export function setCardFetch(f: CardFetch | null): void {
  defaultFetch = f;
}

export interface CardCacheOptions {
  fetch?: CardFetch;
  cache?: Map<number, Card>;
}

/** Outcome of a fetch: ids that failed to load (request error) and ids the catalogue lacks. */
export interface CardFetchReport {
  requested: number[];
  failed: number[];
  missing: number[];
}

const emptyReport = (): CardFetchReport => ({ requested: [], failed: [], missing: [] });

function fetchOf(opts?: CardCacheOptions): CardFetch {
  if (opts?.fetch) return opts.fetch;
  if (defaultFetch) return defaultFetch;
  return (url, init) => globalThis.fetch(url, init);
}

// Requests in progress per cache and id, so a board load and a deck opening never ask twice.
const inFlight = new WeakMap<Map<number, Card>, Map<number, Promise<void>>>();
function pendingOf(cache: Map<number, Card>): Map<number, Promise<void>> {
  let m = inFlight.get(cache);
  if (!m) inFlight.set(cache, (m = new Map()));
  return m;
}

/** Puts each built-in record into the cache unless its id is already there. */
export function registerBuiltinCards(cache: Map<number, Card> = cardCache): void {
  for (const c of BUILTIN_CARDS) if (!cache.has(c.id)) cache.set(c.id, c);
}

/** Stores a placed card under its id (without uid). Placeholders are never cached. */
export function rememberCard(card: Card | null | undefined, cache: Map<number, Card> = cardCache) {
  if (!card || card.placeholder) return;
  const { uid: _uid, placeholder: _p, ...rest } = card;
  cache.set(card.id, rest);
}

export function cachedCard(id: unknown, cache: Map<number, Card> = cardCache): Card | null {
  return typeof id === "number" ? (cache.get(id) ?? null) : null;
}

async function readData(res: Awaited<ReturnType<CardFetch>>): Promise<unknown> {
  if (!res.ok) throw new Error(`catalogue answered ${res.status ?? "an error"}`);
  const body = (await res.json()) as { data?: unknown } | null;
  if (!body || typeof body !== "object" || !("data" in body)) throw new Error("no data in answer");
  return body.data;
}

function uniqueNew(
  ids: Iterable<unknown>,
  ok: (id: unknown) => id is number,
  skip: (id: number) => boolean,
) {
  const out: number[] = [];
  const seen = new Set<number>();
  for (const id of ids) {
    if (!ok(id) || seen.has(id) || skip(id)) continue;
    seen.add(id);
    out.push(id);
  }
  return out;
}

/**
 * What a fetch works with: the ids it must ask for (valid, distinct, neither cached nor in
 * flight, under their card ids) and the requests in flight it waits for instead.
 */
function startFetch(
  ids: Iterable<unknown>,
  ok: (id: unknown) => id is number,
  cardIdOf: (id: number) => number,
  opts: CardCacheOptions | undefined,
) {
  const cache = opts?.cache ?? cardCache;
  const pending = pendingOf(cache);
  const report = emptyReport();
  const waitFor = new Set<Promise<void>>();
  const todo = uniqueNew(isIdList(ids), ok, (id) => {
    const cid = cardIdOf(id);
    if (cache.has(cid)) return true;
    const p = pending.get(cid);
    if (p) waitFor.add(p);
    return !!p;
  });
  report.requested = todo;
  return { cache, pending, report, waitFor, todo };
}

/**
 * Sends one request for `ids` and stores each answered record the request asked for. Ids still
 * uncached afterwards are reported missing, or failed when the request or its answer failed.
 */
async function loadBatch(
  ids: number[],
  request: () => ReturnType<CardFetch>,
  store: (rec: Record<string, unknown>, id: number) => void,
  isCached: (id: number) => boolean,
  report: CardFetchReport,
): Promise<void> {
  try {
    const data = await readData(await request());
    if (!Array.isArray(data)) throw new Error("data is not a list");
    const want = new Set(ids);
    for (const rec of data) {
      if (!rec || typeof rec !== "object") continue;
      const id = recordId((rec as Record<string, unknown>).id);
      if (id === null || !want.has(id)) continue;
      store(rec as Record<string, unknown>, id);
    }
    report.missing.push(...ids.filter((id) => !isCached(id)));
  } catch {
    report.failed.push(...ids.filter((id) => !isCached(id)));
  }
}

/**
 * Loads uncached technique ids (> 0), forty to a request, one request after the other. A failed
 * request does not stop the later ones; its ids stay uncached, so the next load asks again.
 * Never rejects: the report says what failed.
 */
export async function fetchTechniqueCards(
  ids: Iterable<unknown>,
  opts?: CardCacheOptions,
): Promise<CardFetchReport> {
  const { cache, pending, report, waitFor, todo } = startFetch(
    ids,
    isTechniqueId,
    (id) => id,
    opts,
  );
  const doFetch = fetchOf(opts);
  const batches: number[][] = [];
  for (let i = 0; i < todo.length; i += TECHNIQUE_BATCH_SIZE)
    batches.push(todo.slice(i, i + TECHNIQUE_BATCH_SIZE));

  // Each batch waits for the one before it; every id is marked in flight from the start.
  let chain: Promise<void> = Promise.resolve();
  for (const batch of batches) {
    const run = chain.then(async () => {
      try {
        await loadBatch(
          batch,
          () => doFetch(`/api/techniques/batch?ids=${batch.join(",")}`),
          (rec, id) => cache.set(id, { ...normaliseCard(rec), id }),
          (id) => cache.has(id),
          report,
        );
      } finally {
        for (const id of batch) if (pending.get(id) === run) pending.delete(id);
      }
    });
    for (const id of batch) pending.set(id, run);
    chain = run;
  }
  await chain;
  await Promise.all(waitFor);
  return report;
}

/**
 * Loads psychology cards by psych id (card id = -(psych id + 100000)) in one POST. Errors are
 * caught and reported; the ids stay uncached.
 */
export async function fetchPsychCards(
  psychIds: Iterable<unknown>,
  opts?: CardCacheOptions,
): Promise<CardFetchReport> {
  const isPsych = (v: unknown): v is number =>
    typeof v === "number" && Number.isInteger(v) && v > 0;
  const { cache, pending, report, waitFor, todo } = startFetch(
    psychIds,
    isPsych,
    psychIdToCardId,
    opts,
  );
  if (todo.length) {
    const work = () =>
      loadBatch(
        todo,
        () =>
          fetchOf(opts)("/api/psych-cards/by-ids", {
            method: "POST",
            headers: { "Content-Type": "application/json" },
            body: JSON.stringify({ ids: todo }),
          }),
        (rec) => {
          const card = psychCardToCard(rec);
          cache.set(card.id, card);
        },
        (pid) => cache.has(psychIdToCardId(pid)),
        report,
      );
    const run = Promise.resolve().then(work);
    for (const pid of todo) pending.set(psychIdToCardId(pid), run);
    await run;
    for (const pid of todo) {
      const cid = psychIdToCardId(pid);
      if (pending.get(cid) === run) pending.delete(cid);
    }
  }
  await Promise.all(waitFor);
  return report;
}

/** One technique by id (GET /api/techniques/<id>); null when unknown or on any failure. */
export async function fetchTechniqueCard(
  id: number,
  opts?: CardCacheOptions,
): Promise<Card | null> {
  const cache = opts?.cache ?? cardCache;
  if (!isTechniqueId(id)) return null;
  try {
    const data = await readData(await fetchOf(opts)(`/api/techniques/${id}`));
    if (!data || typeof data !== "object") return null;
    const card = { ...normaliseCard(data as Record<string, unknown>), id };
    cache.set(id, card);
    return card;
  } catch {
    return null;
  }
}

function isIdList(ids: Iterable<unknown> | null | undefined): Iterable<unknown> {
  return ids && typeof (ids as Iterable<unknown>)[Symbol.iterator] === "function" ? ids : [];
}

/** Every id of a list of slot ids and stacks (nested lists), flattened. */
export function collectCardIds(slotIds: unknown, stacks?: unknown): number[] {
  const out: number[] = [];
  const add = (v: unknown) => {
    if (typeof v === "number") out.push(v);
  };
  if (Array.isArray(slotIds)) slotIds.forEach(add);
  if (Array.isArray(stacks)) for (const s of stacks) if (Array.isArray(s)) s.forEach(add);
  return out;
}

/**
 * Makes every id resolvable that can be: registers the built-ins, then asks for the uncached
 * technique and psychology ids at the same time. Never rejects.
 */
export async function ensureCards(
  ids: Iterable<unknown>,
  opts?: CardCacheOptions,
): Promise<{ techniques: CardFetchReport; psych: CardFetchReport }> {
  const cache = opts?.cache ?? cardCache;
  registerBuiltinCards(cache);
  const list = [...isIdList(ids)];
  const missing = list.filter((id): id is number => typeof id === "number" && !cache.has(id));
  const psych = missing.filter(isPsychCardId).map(cardIdToPsychId);
  const [techniques, psychReport] = await Promise.all([
    fetchTechniqueCards(missing, opts),
    fetchPsychCards(psych, opts),
  ]);
  return { techniques, psych: psychReport };
}

/**
 * The placed card for a stored id: the cached card with the stored uid, or, when nothing
 * resolves it, a placeholder that keeps the id (and uid) so nothing is lost on write-back.
 */
export function resolveCard(
  id: unknown,
  uid?: string | null,
  cache: Map<number, Card> = cardCache,
): Card | null {
  if (id === null || id === undefined) return null;
  const hit = typeof id === "number" ? cache.get(id) : undefined;
  return hit ? withCardUid(hit, uid) : makePlaceholderCard(id, uid);
}

/**
 * A stored stack as placed cards. Absent or empty lists give null; every entry keeps its
 * position (unresolvable ones become placeholders), so parallel stack arrays stay aligned.
 */
export function resolveStack(
  ids: unknown,
  uids?: unknown,
  cache: Map<number, Card> = cardCache,
): Card[] | null {
  if (!Array.isArray(ids) || ids.length === 0) return null;
  const u = Array.isArray(uids) ? uids : [];
  return ids.map((id, k) => {
    const uid = typeof u[k] === "string" ? (u[k] as string) : null;
    return resolveCard(id, uid, cache) ?? makePlaceholderCard(null, uid);
  });
}
