// "Add to scene": known characters and locations that a card's title or synopsis names.

const escapeRegExp = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** Whether `name` occurs in `text` as a whole word, as spelled or in capitals. */
export function mentions(text: string, name: string): boolean {
  if (!name) return false;
  // Letters and digits of any script count as word characters.
  const pattern = (n: string) =>
    new RegExp(`(?<![\\p{L}\\p{N}_])${escapeRegExp(n)}(?![\\p{L}\\p{N}_])`, "u");
  return pattern(name).test(text) || pattern(name.toUpperCase()).test(text);
}

export interface SceneSuggestions {
  chars: string[];
  locations: string[];
}

export function sceneSuggestions(opts: {
  text: string;
  allChars: readonly string[];
  shownChars: readonly string[];
  allLocations: readonly string[];
  location: string | null | undefined;
  dismissed: ReadonlySet<string>;
  acceptsChars: boolean;
  acceptsLocation: boolean;
}): SceneSuggestions {
  const chars: string[] = [];
  if (opts.acceptsChars)
    for (const name of opts.allChars) {
      if (chars.length >= 4) break;
      if (opts.shownChars.includes(name) || opts.dismissed.has(`c:${name}`)) continue;
      const first = name.trim().split(/\s+/)[0] ?? "";
      if (mentions(opts.text, first)) chars.push(name);
    }
  const locations: string[] = [];
  if (opts.acceptsLocation && !opts.location)
    for (const name of opts.allLocations) {
      if (locations.length >= 3) break;
      if (opts.dismissed.has(`l:${name}`)) continue;
      if (mentions(opts.text, name.trim())) locations.push(name);
    }
  return { chars, locations };
}
