// The one channel the file bridge talks through: a named operation with a JSON argument object.
// The shell back end forwards to the native host; tests install an in-memory one.

export type Invoke = (name: string, args?: Record<string, unknown>) => Promise<unknown>;

interface TalewrightHost {
  invoke(name: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __TALEWRIGHT__?: TalewrightHost;
  }
}

const shellInvoke: Invoke = (name, args) => {
  const host = typeof window !== "undefined" ? window.__TALEWRIGHT__ : undefined;
  if (!host) return Promise.reject(new Error("desktop shell not available"));
  return host.invoke(name, args ?? {});
};

let current: Invoke = shellInvoke;

export const bridgeInvoke: Invoke = (name, args) => current(name, args);

/** Installs another back end (tests); returns a function that restores the previous one. */
export function setBridgeBackend(invoke: Invoke): () => void {
  const previous = current;
  current = invoke;
  return () => {
    current = previous;
  };
}
