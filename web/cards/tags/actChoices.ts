// What the act picker offers and says.

export const DEFAULT_ACTS = ["Act 1", "Act 2", "Act 3"];

export const offeredActs = (zones: readonly string[] | null | undefined) =>
  zones && zones.length ? [...zones] : DEFAULT_ACTS;

export function actButtonTitle(act: string | null | undefined, inherited: boolean): string {
  if (!act) return "Set act";
  return inherited
    ? `Act: ${act} (inherited from primary — click to override)`
    : `Act: ${act} — click to change`;
}

/** Choosing a zone: the current one clears the act, another sets it. */
export const pickAct = (current: string | null | undefined, zone: string) =>
  current === zone ? null : zone;
