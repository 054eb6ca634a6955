// The guide's little markup: **bold** for names on screen, `keys` for shortcuts; nothing else.

export type GuideRun =
  | { kind: "plain"; text: string }
  | { kind: "bold"; text: string; color?: string; icon?: string }
  | { kind: "key"; text: string };

/** The three scales keep their own colours wherever the guide names them. */
export const SCALE_COLORS: Readonly<Record<string, string>> = {
  Speed: "#0ea5e9",
  Demand: "#f59e0b",
  Tension: "#ef4444",
};

// A bold run holds no asterisk, a key run no backquote; anything unmatched stays plain text.
const RUN = /\*\*([^*]+)\*\*|`([^`]+)`/g;

/**
 * The runs of one marked-up text. `icons` maps a feature name to an icon file; the first bold
 * run naming a feature gets its icon, later ones in the same text do not.
 */
export function renderGuideMarkup(
  text: string,
  icons: Readonly<Record<string, string>> = {},
): GuideRun[] {
  const runs: GuideRun[] = [];
  let iconShown = false;
  let at = 0;
  for (const m of text.matchAll(RUN)) {
    if (m.index > at) runs.push({ kind: "plain", text: text.slice(at, m.index) });
    at = m.index + m[0].length;
    if (m[2] !== undefined) {
      runs.push({ kind: "key", text: m[2] });
      continue;
    }
    const bold: GuideRun = { kind: "bold", text: m[1] };
    if (Object.hasOwn(SCALE_COLORS, m[1])) bold.color = SCALE_COLORS[m[1]];
    if (!iconShown && Object.hasOwn(icons, m[1])) {
      bold.icon = `/icons/${icons[m[1]]}`;
      iconShown = true;
    }
    runs.push(bold);
  }
  if (at < text.length) runs.push({ kind: "plain", text: text.slice(at) });
  return runs;
}
