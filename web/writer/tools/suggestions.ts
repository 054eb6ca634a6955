// "Add to scene" suggestions: known names that the beat's text mentions but the beat lacks.

const LETTER = /[\p{L}\p{N}_]/u;

function wholeWordAt(text: string, name: string): boolean {
  for (let at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
    const before = [...text.slice(0, at)].pop();
    const after = [...text.slice(at + name.length)][0];
    if ((!before || !LETTER.test(before)) && (!after || !LETTER.test(after))) return true;
  }
  return false;
}

/** A name of two or more characters, as a whole word exactly as written or all in capitals. */
export function nameMentioned(text: string, name: string): boolean {
  const n = name.trim();
  if ([...n].length < 2) return false;
  return wholeWordAt(text, n) || wholeWordAt(text, n.toUpperCase());
}

export interface SceneSuggestions {
  chars: string[];
  locs: string[];
}

export function sceneSuggestions(o: {
  text: string;
  knownChars: readonly string[];
  beatChars: readonly string[];
  knownLocations: readonly string[];
  location: string | null;
  dismissed: ReadonlySet<string>;
  canChars: boolean;
  canLocation: boolean;
}): SceneSuggestions {
  const chars = o.canChars
    ? o.knownChars
        .filter((c) => !o.beatChars.includes(c) && !o.dismissed.has(`c:${c}`))
        .filter((c) => nameMentioned(o.text, c.trim().split(/\s+/)[0] ?? ""))
        .slice(0, 6)
    : [];
  const locs =
    o.canLocation && !o.location
      ? o.knownLocations
          .filter((l) => !o.dismissed.has(`l:${l}`) && nameMentioned(o.text, l))
          .slice(0, 4)
      : [];
  return { chars, locs };
}
