// The one queue every write of the project file goes through. Jobs run one at a time in the
// order they were queued, and each builds its text when its turn comes, so a later job always
// writes a newer text than an earlier one and the older of two texts can never land last.

export interface SaveQueue {
  run<T>(job: () => Promise<T>): Promise<T>;
  /** A job is running or waiting. */
  readonly busy: boolean;
  /** Resolves when everything queued so far has finished. */
  idle(): Promise<void>;
}

export function createSaveQueue(): SaveQueue {
  let tail: Promise<unknown> = Promise.resolve();
  let pending = 0;
  return {
    run<T>(job: () => Promise<T>): Promise<T> {
      pending++;
      const result = tail.then(job);
      tail = result
        .catch(() => undefined)
        .finally(() => {
          pending--;
        });
      return result;
    },
    get busy() {
      return pending > 0;
    },
    idle: () => tail.then(() => undefined),
  };
}
