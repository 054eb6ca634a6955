type QueryValue = string | number | boolean | null | undefined;

/**
 * A request path under /api/ with every segment and query value encoded, so search text and
 * slugs can never change which endpoint is asked or add parameters. Empty and null values
 * are left out.
 */
export function apiPath(
  segments: (string | number)[],
  query: Record<string, QueryValue> = {},
): string {
  const path = "/api/" + segments.map((s) => encodeURIComponent(String(s))).join("/");
  const params = new URLSearchParams();
  for (const [key, value] of Object.entries(query)) {
    if (value === null || value === undefined || value === "") continue;
    params.set(key, String(value));
  }
  const search = params.toString();
  return search ? `${path}?${search}` : path;
}
