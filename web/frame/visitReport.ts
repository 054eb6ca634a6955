const NEVER_REPORTED = ["/admin", "/api", "/_next"];

/** Whether a route change is reported: not empty, not the last one, not an internal path. */
export function shouldReportVisit(
  path: string | null | undefined,
  lastReported: string | null,
): boolean {
  if (!path || path === lastReported) return false;
  return !NEVER_REPORTED.some((prefix) => path.startsWith(prefix));
}

/** Tells the service which page was opened; the answer and any failure are ignored. */
export function sendVisit(fetchFn: typeof fetch, serviceBase: string, path: string): void {
  if (!serviceBase) return;
  fetchFn(serviceBase + "/api/track-visit", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    credentials: "include",
    body: JSON.stringify({ page: path }),
  }).catch(() => {});
}
