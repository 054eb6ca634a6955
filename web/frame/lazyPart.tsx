"use client";
// Parts of a page whose code is fetched the first time they are drawn: dialogs, panels and views
// that neither the start screen nor a project's open needs.
import { useEffect, useState, type ComponentType, type ReactElement } from "react";

export type LazyPart<P> = ((props: P) => ReactElement | null) & {
  /** Fetches the part's code ahead of its first drawing; the same promise on every call. */
  preload(): Promise<ComponentType<P>>;
};

/**
 * The component `load` gives, drawn as nothing until its code is here and straight away after
 * that. Not `lazy` with a suspense boundary: the renderer holds a boundary's content back until
 * 300 ms after its fallback showed, so each first opening took that long however soon the code
 * came. A load that fails draws nothing, and the next drawing of the part tries again.
 */
export function lazyPart<P extends object>(load: () => Promise<ComponentType<P>>): LazyPart<P> {
  let ready: ComponentType<P> | null = null;
  let pending: Promise<ComponentType<P>> | null = null;
  const preload = () => {
    if (!pending) {
      pending = load().then((c) => (ready = c));
      pending.catch(() => (pending = null));
    }
    return pending;
  };
  function Part(props: P) {
    // Held as `() => c`: a component is a function, which state would call as an updater.
    const [Loaded, setLoaded] = useState<ComponentType<P> | null>(() => ready);
    useEffect(() => {
      if (Loaded) return;
      let live = true;
      preload().then(
        (c) => live && setLoaded(() => c),
        () => {},
      );
      return () => {
        live = false;
      };
    }, [Loaded]);
    return Loaded ? <Loaded {...props} /> : null;
  }
  return Object.assign(Part, { preload });
}
