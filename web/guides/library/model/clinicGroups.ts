/** The Clinic's problem list: grouped, ordered and cut for the cards. */
export interface ClinicProblemItem {
  slug: string;
  title: string;
  description: string;
  groupName: string;
  groupOrder: number;
  techniqueCount: number;
}

export const DESCRIPTION_CUT = 150;

export const cutDescription = (text: string) =>
  text.length > DESCRIPTION_CUT ? text.slice(0, DESCRIPTION_CUT) + "..." : text;

/** Groups by name in `groupOrder`; problems keep the order they arrived in. */
export function groupProblems(list: ClinicProblemItem[]) {
  const groups = new Map<string, { name: string; order: number; problems: ClinicProblemItem[] }>();
  for (const p of list) {
    const g = groups.get(p.groupName);
    if (g) g.problems.push(p);
    else groups.set(p.groupName, { name: p.groupName, order: p.groupOrder, problems: [p] });
  }
  return [...groups.values()].sort((a, b) => a.order - b.order);
}
