// The page's answers to the character and location engines, as plain edits of the planner state.
import type { PlannerState } from "@/planner/model/boardTypes";
import { locatorOf } from "@/planner/model/locator";
import { addOrphanScene, type OrphanSceneSpec } from "@/planner/model/slotOps";
import { allChars, allLocations } from "@/planner/model/storyOps";
import { copyEntryDates } from "@/story/model/dateCopy";
import type { LocationProfile, SceneRefs, StoryRecords } from "@/story/model/records";

type Dated = SceneRefs & { id: string; date?: string | null };
type EntryStore = "charProfiles" | "charFacts" | "charBackstory";

const own = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);

/** Copies changed entry dates to the board's story dates; the board object stays when none do. */
function withDates(s: PlannerState, prev: readonly Dated[], next: readonly Dated[]): PlannerState {
  const dates = copyEntryDates(prev, next, s.board.slotDateValues, locatorOf(s));
  return dates ? { ...s, board: { ...s.board, slotDateValues: dates } } : s;
}

const setStory = (s: PlannerState, patch: Partial<StoryRecords>): PlannerState => ({
  ...s,
  story: { ...s.story, ...patch },
});

export function setCharEntries(
  s: PlannerState,
  store: EntryStore,
  name: string,
  entries: Dated[],
): PlannerState {
  const map = s.story[store] as Record<string, Dated[]>;
  const prev = own(map, name) ? map[name] : [];
  return setStory(withDates(s, prev, entries), { [store]: { ...map, [name]: entries } });
}

export function setLocationProfile(
  s: PlannerState,
  name: string,
  profile: LocationProfile,
): PlannerState {
  const map = s.story.locationProfiles;
  const prev = own(map, name) ? (map[name].entries ?? []) : [];
  return setStory(withDates(s, prev, profile.entries), {
    locationProfiles: { ...map, [name]: profile },
  });
}

export function setNamed<K extends "charBios" | "charColors" | "charNotes">(
  s: PlannerState,
  key: K,
  name: string,
  value: StoryRecords[K][string],
): PlannerState {
  return setStory(s, { [key]: { ...s.story[key], [name]: value } });
}

export function addExtra(s: PlannerState, kind: "chars" | "locations", name: string): PlannerState {
  const list = kind === "chars" ? allChars(s) : allLocations(s);
  if (list.includes(name)) return s;
  return kind === "chars"
    ? setStory(s, { extraChars: [...s.story.extraChars, name] })
    : setStory(s, { extraLocations: [...s.story.extraLocations, name] });
}

/** The character list in the writer's pill order, the others after it. */
export function pillOrderedChars(s: PlannerState): string[] {
  const all = allChars(s);
  const first = s.story.charPillOrder.filter((n) => all.includes(n));
  return [...first, ...all.filter((n) => !first.includes(n))];
}

export function orphanForEngine(
  s: PlannerState,
  spec: OrphanSceneSpec,
): { state: PlannerState; slot: number } {
  return addOrphanScene(s, { ...spec, linkType: spec.linkType ?? "scene" });
}
