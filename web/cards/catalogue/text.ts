/** Catalogue records come from data files: read text fields without trusting their type. */
export function text(value: unknown): string {
  return typeof value === "string" ? value : value == null ? "" : String(value);
}

export function textList(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : [];
}

/** Whether `needle` (already lower case) occurs in any of the texts, ignoring case. */
export function containsText(needle: string, ...haystacks: unknown[]): boolean {
  for (const hay of haystacks) {
    if (Array.isArray(hay)) {
      if (hay.some((h) => text(h).toLowerCase().includes(needle))) return true;
    } else if (text(hay).toLowerCase().includes(needle)) {
      return true;
    }
  }
  return false;
}

export function byText(a: unknown, b: unknown): number {
  return text(a).localeCompare(text(b));
}

export function orNull<T>(value: T | undefined | null): T | null {
  return value === undefined ? null : value;
}
