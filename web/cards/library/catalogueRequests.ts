// The library's catalogue requests. Every answer is {data}; any failure gives null.
import type { CardFetch } from "@/cards/model/cardCache";

let libraryFetch: CardFetch | null = null;

/** Tests hand in their own fetch; the page's own otherwise, read at call time. */
export function setLibraryFetch(f: CardFetch | null): void {
  libraryFetch = f;
}

export const fetchOf = (): CardFetch =>
  libraryFetch ?? ((url, init) => globalThis.fetch(url, init));

export async function getData(url: string, init?: Parameters<CardFetch>[1]): Promise<unknown> {
  try {
    const res = await fetchOf()(url, init);
    if (!res.ok) return null;
    const body = (await res.json()) as { data?: unknown } | null;
    return body && typeof body === "object" && "data" in body ? (body.data ?? null) : null;
  } catch {
    return null;
  }
}

type Rec = Record<string, unknown>;

export async function getTechniqueRecord(id: number): Promise<Rec | null> {
  const d = await getData(`/api/techniques/${id}`);
  return d && typeof d === "object" && !Array.isArray(d) ? (d as Rec) : null;
}

/** Psychology records by id (POST by-ids); null on failure, in the order answered. */
export async function getPsychRecords(ids: readonly number[]): Promise<Rec[] | null> {
  if (!ids.length) return [];
  const d = await getData("/api/psych-cards/by-ids", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ ids }),
  });
  return Array.isArray(d) ? d.filter((x): x is Rec => !!x && typeof x === "object") : null;
}

export async function searchLists(text: string): Promise<{ techniques: Rec[]; psych: Rec[] }> {
  const q = encodeURIComponent(text.trim());
  const [t, p] = await Promise.all([
    getData(`/api/techniques?search=${q}&limit=10`),
    getData(`/api/psych-cards/search?search=${q}&limit=6`),
  ]);
  if (!Array.isArray(t) || !Array.isArray(p)) return { techniques: [], psych: [] };
  const recs = (l: unknown[]) => l.filter((x): x is Rec => !!x && typeof x === "object");
  return { techniques: recs(t), psych: recs(p) };
}
