// The Development Dossier: the cast, the locations and their profiles, gathered for the bible.
import type { LocationProfile, MotivationEntry } from "@/story/model/records";
import type { CharacterGravity, RelationshipCheck } from "./characters";
import type { ReportScene } from "./sceneModel";

export const MOTIVATION_FIELD_LABELS: Record<string, string> = {
  what: "Wants",
  need: "Needs",
  fear: "Fear",
  lie: "The lie believed",
  ghosts: "Ghost / wound",
  strategy: "Strategy",
  stakes: "Stakes",
  threshold: "Threshold",
  "facing-lie": "Facing the Lie",
  trajectory: "Trajectory",
};

export const LOCATION_FIELD_LABELS: Record<string, string> = {
  purpose: "Purpose",
  imposes: "Imposes",
  allows: "Allows",
  rules: "Rules",
  power: "Power",
  history: "History",
  atmosphere: "Atmosphere",
  outsiders: "Outsiders",
};

export interface CastMember {
  name: string;
  present: number;
  pov: number;
  share: number;
  motives: MotivationEntry[];
  relationships: RelationshipCheck[];
}

export function dossierCast(
  gravity: CharacterGravity[],
  charProfiles: Record<string, MotivationEntry[]>,
  rels: RelationshipCheck[],
): CastMember[] {
  const names = gravity.map((g) => g.c);
  for (const [name, list] of Object.entries(charProfiles))
    if (Array.isArray(list) && list.length && !names.includes(name)) names.push(name);
  return names
    .map((name) => {
      const g = gravity.find((x) => x.c === name);
      const motives = Array.isArray(charProfiles[name]) ? charProfiles[name] : [];
      return {
        name,
        present: g?.count ?? 0,
        pov: g?.pov ?? 0,
        share: g?.share ?? 0,
        motives,
        relationships: rels.filter((r) => r.chars.length >= 2 && r.chars.includes(name)),
      };
    })
    .sort((a, b) => b.present - a.present || b.motives.length - a.motives.length);
}

export interface DossierLocation {
  name: string;
  count: number;
  profile: LocationProfile | null;
}

export function dossierLocations(
  scenes: ReportScene[],
  profiles: Record<string, LocationProfile>,
): DossierLocation[] {
  const names: string[] = [];
  for (const s of scenes) if (s.loc && !names.includes(s.loc)) names.push(s.loc);
  for (const name of Object.keys(profiles)) if (!names.includes(name)) names.push(name);
  return names
    .map((name) => ({
      name,
      count: scenes.filter((s) => s.loc === name).length,
      profile: profiles[name] ?? null,
    }))
    .sort((a, b) => b.count - a.count);
}
