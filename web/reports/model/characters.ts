// The cast reports: presence and POV, gravity and absence, and the designed relationships.
import { insight, type Insight } from "./insight";
import type { ReportLink } from "./reportInputs";
import { presenceList, type ReportScene } from "./sceneModel";

export function presenceInsights(scenes: ReportScene[]): Insight[] {
  const list = presenceList(scenes);
  const n = scenes.length;
  const out: Insight[] = [];
  if (list.length >= 2) {
    const [A, B] = list;
    const m = scenes.filter((s) => s.chars.includes(A.name) && s.chars.includes(B.name)).length;
    out.push(
      insight(
        "info",
        `${A.name} and ${B.name} share the stage in ${m} of ${n} scenes.`,
        m < n / 3 ? " Your two leads rarely meet directly." : " They drive most scenes together.",
      ),
    );
  }
  for (const p of list.slice(0, 6)) {
    let last = -1;
    scenes.forEach((s, k) => {
      if (s.chars.includes(p.name)) last = k;
    });
    if (last < n - 2)
      out.push(
        insight("warn", `${p.name} exits early,`, ` last seen in scene ${last + 1} of ${n}.`),
      );
  }
  return out.slice(0, 3);
}

export interface CharacterGravity {
  c: string;
  count: number;
  share: number;
  pov: number;
  first: number;
  last: number;
  longestGap: number;
  gapAt: number;
}

export function characterGravity(scenes: ReportScene[], allChars: string[]): CharacterGravity[] {
  const n = scenes.length;
  const out: CharacterGravity[] = [];
  for (const c of allChars) {
    const at = scenes.flatMap((s, k) => (s.chars.includes(c) ? [k] : []));
    if (!at.length) continue;
    let longestGap = 0;
    let gapAt = -1;
    for (let j = 1; j < at.length; j++) {
      const gap = at[j] - at[j - 1] - 1;
      if (gap > longestGap) {
        longestGap = gap;
        gapAt = at[j - 1] + 1;
      }
    }
    out.push({
      c,
      count: at.length,
      share: n ? at.length / n : 0,
      pov: scenes.filter((s) => s.pov === c).length,
      first: at[0],
      last: at[at.length - 1],
      longestGap,
      gapAt,
    });
  }
  return out.sort((a, b) => b.count - a.count);
}

export interface GravitySummary {
  povScenes: number;
  topPov: number;
  povShare: number;
  absent: CharacterGravity | null;
}

export function gravitySummary(list: CharacterGravity[], scenes: ReportScene[]): GravitySummary {
  const povScenes = scenes.filter((s) => s.pov).length;
  const topPov = Math.max(0, ...list.map((g) => g.pov));
  const longest = Math.max(0, ...list.map((g) => g.longestGap));
  return {
    povScenes,
    topPov,
    povShare: povScenes ? topPov / povScenes : 0,
    absent: list.find((g) => g.longestGap === longest) ?? null,
  };
}

export function gravityInsights(list: CharacterGravity[], sum: GravitySummary): Insight[] {
  const out: Insight[] = [];
  const a = sum.absent;
  if (a && a.longestGap >= 5)
    out.push(
      insight(
        "warn",
        `${a.c} disappears for ${a.longestGap} scenes`,
        ` (from scene ${a.gapAt + 1}). Long absences for a lead can make the reader forget the thread they were carrying.`,
      ),
    );
  const holder = list.find((g) => g.pov === sum.topPov);
  if (sum.povShare >= 0.8 && holder)
    out.push(
      insight(
        "info",
        `${holder.c} holds ${Math.round(100 * sum.povShare)}% of the point of view.`,
        " A near-single POV is a valid choice; flagged only so it is deliberate.",
      ),
    );
  else if (list.length && list[0].share >= 0.9)
    out.push(
      insight(
        "info",
        `${list[0].c} is present in almost every scene.`,
        " The book leans heavily on one character's presence.",
      ),
    );
  if (list.every((g) => g.longestGap < 5))
    out.push(
      insight(
        "good",
        "No character vanishes for long.",
        " Everyone who matters keeps returning to the page.",
      ),
    );
  return out;
}

export interface RelationshipCheck {
  id: string;
  linkType: string;
  name: string;
  chars: string[];
  scenes: number[];
  count: number;
  dramatised: boolean;
}

export function relationshipChecks(
  links: ReportLink[],
  scenes: ReportScene[],
): RelationshipCheck[] {
  return links.map((l) => {
    const chars = l.chars.filter((c) => c);
    const together =
      chars.length >= 2
        ? scenes.filter((s) => chars.every((c) => s.chars.includes(c))).map((s) => s.i)
        : [];
    return {
      id: l.id,
      linkType: l.linkType,
      name: l.name,
      chars,
      scenes: together,
      count: together.length,
      dramatised: together.length > 0,
    };
  });
}

export const LINK_TYPE_STYLES: Record<string, { label: string; color: string }> = {
  clash: { label: "Clash", color: "#ef4444" },
  complement: { label: "Complement", color: "#22c55e" },
  mirror: { label: "Mirror", color: "#0ea5e9" },
  trigger: { label: "Trigger", color: "#f59e0b" },
};

export const linkTypeStyle = (type: string) =>
  LINK_TYPE_STYLES[type] ?? { label: type || "Link", color: "#64748b" };
