/**
 * Keeps only the newest of overlapping requests: each call supersedes the ones before it, and
 * an answer that arrives after a newer call was made resolves to `{ stale: true }` instead of
 * its value, so slow answers never overwrite newer results.
 */
export function latestOnly<A extends unknown[], T>(request: (...args: A) => Promise<T>) {
  let generation = 0;
  return async (...args: A): Promise<{ stale: false; value: T } | { stale: true }> => {
    const mine = ++generation;
    try {
      const value = await request(...args);
      return mine === generation ? { stale: false, value } : { stale: true };
    } catch (err) {
      // A superseded request's failure is as irrelevant as its answer.
      if (mine !== generation) return { stale: true };
      throw err;
    }
  };
}
