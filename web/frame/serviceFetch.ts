import type { ServeFromCatalogue } from "@/cards/catalogue/serveFromCatalogue";

export type Fetch = typeof fetch;

export interface ServiceFetchOptions {
  /** The browser's own fetch. */
  nativeFetch: Fetch;
  serveFromCatalogue: ServeFromCatalogue;
  /** Origin of the service; empty: there is none. */
  serviceBase: string;
  /** Sent as x-kw-app-key to the service; empty: none. */
  appKey: string;
}

const APP_KEY_HEADER = "x-kw-app-key";

/** What a request to a service that is not configured gets: a plain failure, like an outage. */
function noService(): Response {
  return new Response(JSON.stringify({ error: "The Talewright service is not available." }), {
    status: 503,
    headers: { "content-type": "application/json" },
  });
}

/**
 * The page's fetch: `/api/` requests go to the local catalogue first and to the service
 * only when it yields nothing; every other request passes unchanged.
 */
export function createServiceFetch(options: ServiceFetchOptions): Fetch {
  const { nativeFetch, serveFromCatalogue, serviceBase, appKey } = options;

  return async function serviceFetch(
    input: RequestInfo | URL,
    init?: RequestInit,
  ): Promise<Response> {
    // A request object always carries an absolute URL, so it is never rerouted.
    const url =
      typeof Request !== "undefined" && input instanceof Request ? input.url : String(input);
    if (!url.startsWith("/api/")) return nativeFetch(input, init);

    const local = await serveFromCatalogue(url, { method: init?.method, body: init?.body });
    if (local) return local;

    if (!serviceBase) return noService();
    const headers = new Headers(init?.headers);
    if (!headers.has(APP_KEY_HEADER) && appKey) headers.set(APP_KEY_HEADER, appKey);
    return nativeFetch(serviceBase + url, { ...init, headers, credentials: "include" });
  };
}
