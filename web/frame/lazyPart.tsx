"use client";
// A part of a page whose code loads the first time it is shown, so that the first screen
// (the welcome screen, most often) does not parse and hold code it does not use. Until the
// code has arrived the part draws nothing; afterwards it renders at once, every time.
import { useEffect, useState, type ComponentType } from "react";

export interface LazyPart<P> {
  (props: P): React.ReactElement | null;
  /** Loads the code now; resolves once the part renders at once. */
  preload(): Promise<void>;
  /** Whether the code has arrived. */
  loaded(): boolean;
}

const every = new Set<() => Promise<void>>();

/** Loads every lazy part made so far (tests that drive whole pages call it before rendering). */
export function preloadLazyParts(): Promise<void> {
  return Promise.all([...every].map((load) => load())).then(() => undefined);
}

export function lazyPart<P extends object>(load: () => Promise<ComponentType<P>>): LazyPart<P> {
  let Loaded: ComponentType<P> | null = null;
  let pending: Promise<void> | null = null;
  const preload = () =>
    (pending ??= load().then(
      (c) => {
        Loaded = c;
      },
      (e: unknown) => {
        // A failed load may be retried by the next render.
        pending = null;
        throw e;
      },
    ));
  every.add(preload);

  function Part(props: P) {
    const [, arrived] = useState(0);
    useEffect(() => {
      if (Loaded) return;
      let live = true;
      preload().then(
        () => live && arrived((n) => n + 1),
        (e: unknown) => console.error("A part of the page could not be loaded:", e),
      );
      return () => {
        live = false;
      };
    }, []);
    return Loaded ? <Loaded {...props} /> : null;
  }
  Part.preload = () => preload();
  Part.loaded = () => Loaded !== null;
  return Part;
}
