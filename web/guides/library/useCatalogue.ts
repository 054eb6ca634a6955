"use client";
// One catalogue answer for a page: loading, the data, or failed (so a page never waits for ever).
import { useEffect, useState } from "react";
import { fetchOf, getData } from "@/cards/library/catalogueRequests";

export type Loaded<T> = { state: "loading" } | { state: "failed" } | { state: "ready"; data: T };

/** An endpoint that answers its object itself rather than under `data`; null on any failure. */
export async function getJson<T>(url: string): Promise<T | null> {
  try {
    const res = await fetchOf()(url);
    return res.ok ? ((await res.json()) as T) : null;
  } catch {
    return null;
  }
}

export function useCatalogue<T>(
  url: string | null,
  read: (url: string) => Promise<unknown> = getData,
): Loaded<T> {
  const [result, setResult] = useState<Loaded<T>>({ state: "loading" });
  useEffect(() => {
    if (!url) return;
    let live = true;
    setResult({ state: "loading" });
    void read(url).then((data) => {
      if (live)
        setResult(data === null ? { state: "failed" } : { state: "ready", data: data as T });
    });
    return () => {
      live = false;
    };
  }, [url, read]);
  return result;
}

export const LOAD_FAILED = "Could not load this page.";
