// The options of a scene select: every filled slot and its stacked cards, in board order.

/** "7" for a slot card, "7.0" for the first stacked card of slot 7. */
export function sceneKey(slot: number, stack: number | null | undefined): string {
  return stack == null ? String(slot) : `${slot}.${stack}`;
}

/** The position a key names; null for the empty key. */
export function parseSceneKey(key: string): { slot: number | null; stack: number | null } {
  if (!key) return { slot: null, stack: null };
  const [a, b] = key.split(".");
  return { slot: Number(a), stack: b == null ? null : Number(b) };
}

export interface SceneOption {
  key: string;
  label: string;
  stacked: boolean;
}

export interface SceneSource {
  slotTitles: readonly (string | null | undefined)[];
  stackTitles?: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  nonNullMask?: readonly boolean[];
  /** Cards stacked under each slot; the stack titles' lengths where not given. */
  stackCounts?: readonly number[];
}

/** Slots stop being added once this many options are listed, so huge boards stay usable. */
export const SCENE_OPTION_CAP = 2000;

const pad2 = (n: number) => String(n).padStart(2, "0");

export function sceneLabel(src: SceneSource, slot: number, stack: number | null): string {
  if (stack == null) return src.slotTitles[slot] || `Scene ${pad2(slot + 1)}`;
  return `↳ ${src.stackTitles?.[slot]?.[stack] || `Stack ${stack + 2}`}`;
}

/** The listed positions, the current value first when it is not among them. */
export function sceneOptions(
  src: SceneSource,
  value: number | null,
  stackValue: number | null,
  excludeKeys: readonly string[] = [],
): SceneOption[] {
  const out: SceneOption[] = [];
  const skip = new Set(excludeKeys);
  for (let i = 0; i < src.slotTitles.length; i++) {
    if (src.nonNullMask && !src.nonNullMask[i]) continue;
    if (out.length >= SCENE_OPTION_CAP) break;
    const own = sceneKey(i, null);
    if (!skip.has(own)) out.push({ key: own, label: sceneLabel(src, i, null), stacked: false });
    const n = src.stackCounts?.[i] ?? src.stackTitles?.[i]?.length ?? 0;
    for (let s = 0; s < n; s++) {
      const k = sceneKey(i, s);
      if (!skip.has(k)) out.push({ key: k, label: sceneLabel(src, i, s), stacked: true });
    }
  }
  if (value != null) {
    const cur = sceneKey(value, stackValue);
    if (!out.some((o) => o.key === cur))
      out.unshift({
        key: cur,
        label: sceneLabel(src, value, stackValue),
        stacked: stackValue != null,
      });
  }
  return out;
}
