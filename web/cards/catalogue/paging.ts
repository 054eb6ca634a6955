/** Page and limit of a listing: page ≥ 1, 1 ≤ limit ≤ 50, defaults 1 and 20. */
export function readPaging(query: URLSearchParams): { page: number; limit: number } {
  const page = Math.max(1, readInt(query.get("page"), 1));
  const limit = Math.min(50, Math.max(1, readInt(query.get("limit"), 20)));
  return { page, limit };
}

export function pageOf<T>(items: T[], page: number, limit: number): T[] {
  return items.slice((page - 1) * limit, (page - 1) * limit + limit);
}

function readInt(value: string | null, fallback: number): number {
  if (value === null) return fallback;
  const n = Number.parseInt(value, 10);
  return Number.isNaN(n) ? fallback : n;
}

/** A query parameter that was given with a value; empty counts as not given. */
export function param(query: URLSearchParams, name: string): string | null {
  const value = query.get(name);
  return value === null || value === "" ? null : value;
}

/** A numeric parameter, or null when absent or not a number. */
export function numericParam(query: URLSearchParams, name: string): number | null {
  const value = param(query, name);
  if (value === null) return null;
  const n = Number(value);
  return Number.isFinite(n) ? n : null;
}
