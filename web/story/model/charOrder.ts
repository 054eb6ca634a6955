// The character list's order: alphabetical, or the writer's three zones.
import type { CharOrder } from "./records";

export type Zone = "main" | "secondary" | "extras";
export const ZONES: readonly Zone[] = ["main", "secondary", "extras"];
export const ZONE_CAPTION: Record<Zone, string> = {
  main: "Main",
  secondary: "Secondary",
  extras: "Extras",
};
export const ZONE_COLOR: Record<Zone, string> = {
  main: "#8baede",
  secondary: "#22d3ee",
  extras: "#94a3b8",
};

/** Zones as shown: names gone from the list dropped, names in no zone at the end of extras. */
export function shownZones(all: readonly string[], order: CharOrder): CharOrder["zones"] {
  const known = new Set(all);
  const z = order.zones ?? { main: [], secondary: [], extras: [] };
  const seen = new Set<string>();
  const keep = (l: string[] | undefined) =>
    (l ?? []).filter((n) => known.has(n) && !seen.has(n) && (seen.add(n), true));
  const main = keep(z.main);
  const secondary = keep(z.secondary);
  const extras = [...keep(z.extras), ...all.filter((n) => !seen.has(n))];
  return { main, secondary, extras };
}

export function orderedCharacters(
  all: readonly string[],
  order: CharOrder,
): { name: string; zone: Zone | null }[] {
  if (order.mode !== "manual")
    return [...all].sort((a, b) => a.localeCompare(b)).map((name) => ({ name, zone: null }));
  const z = shownZones(all, order);
  return ZONES.flatMap((zone) => z[zone].map((name) => ({ name, zone })));
}

/** The zone button: the name to the end of the next zone of main → secondary → extras → main. */
export function cycleZone(all: readonly string[], order: CharOrder, name: string): CharOrder {
  const z = shownZones(all, order);
  const from = ZONES.find((k) => z[k].includes(name)) ?? "extras";
  const to = ZONES[(ZONES.indexOf(from) + 1) % 3];
  const zones = { ...z, [from]: z[from].filter((n) => n !== name) };
  zones[to] = [...zones[to], name];
  return { mode: "manual", zones };
}

/** A dragged row dropped before or after a target row, into the target's zone. */
export function dropInZone(
  all: readonly string[],
  order: CharOrder,
  name: string,
  target: string,
  after: boolean,
): CharOrder {
  if (name === target) return order;
  const z = shownZones(all, order);
  const zones = { ...z };
  for (const k of ZONES) zones[k] = zones[k].filter((n) => n !== name);
  const to = ZONES.find((k) => zones[k].includes(target)) ?? "extras";
  const list = [...zones[to]];
  const at = list.indexOf(target) + (after ? 1 : 0);
  list.splice(at, 0, name);
  zones[to] = list;
  return { mode: "manual", zones };
}
