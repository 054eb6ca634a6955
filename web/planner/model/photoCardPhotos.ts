// Character photos taken from Photo Cards whose title names a character.
import type { PlannerState } from "./boardTypes";
import type { SlotPhoto } from "./slotFieldRegistry";

const PHOTO_CARD = -10;
const PERSON = new Set(["Character", "Creature"]);
const own = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);
const key = (s: string) => s.replace(/\s+/g, " ").trim().toLowerCase();
const escape = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** Whether `inner` stands in `outer` as whole words (letters of any script count). */
const hasWords = (outer: string, inner: string) =>
  new RegExp(`(?<![\\p{L}\\p{N}_])${escape(inner)}(?![\\p{L}\\p{N}_])`, "u").test(outer);

interface PhotoCard {
  title: string;
  photo: SlotPhoto;
}

function photoCards(s: PlannerState): PhotoCard[] {
  const out: PhotoCard[] = [];
  const push = (id: unknown, title: unknown, photo: unknown) => {
    if (id === PHOTO_CARD && typeof title === "string" && photo && typeof photo === "object")
      out.push({ title, photo: photo as SlotPhoto });
  };
  const b = s.board;
  b.slots.forEach((c, i) => {
    push(c?.id, b.slotTitles[i], b.slotPhotos[i]);
    (b.stacks[i] ?? []).forEach((t, k) =>
      push(t?.id, b.stackTitles[i]?.[k], b.stackPhotos[i]?.[k]),
    );
  });
  for (const r of s.boards) {
    if (r.id === s.activeId) continue;
    const ids = Array.isArray(r.slotIds) ? r.slotIds : [];
    ids.forEach((id, i) => {
      push(id, r.titles?.[i], r.slotPhotos?.[i]);
      (r.slotStacks?.[i] ?? []).forEach((sid, k) =>
        push(sid, r.stackTitles?.[i]?.[k], r.stackPhotos?.[i]?.[k]),
      );
    });
  }
  return out;
}

/** Photos for characters that have none yet, from the project's Photo Cards; empty when none. */
export function photosFromPhotoCards(s: PlannerState): Record<string, string> {
  const st = s.story;
  const known = new Map<string, string>();
  const names = [
    ...st.extraChars,
    ...Object.keys(st.charProfiles),
    ...Object.keys(st.charPhotos),
    ...s.board.slotChars.flatMap((l) => l ?? []),
  ];
  for (const n of names) if (!known.has(key(n))) known.set(key(n), n);
  const found: Record<string, string> = {};
  for (const { title, photo } of photoCards(s)) {
    const t = key(title);
    if (!photo.dataUrl || !t) continue;
    let match = known.get(t);
    if (!match)
      for (const [k, n] of known)
        if (k.replace(/[^\p{L}]/gu, "").length >= 3 && (hasWords(k, t) || hasWords(t, k))) {
          match = n;
          break;
        }
    if (!match && !PERSON.has(photo.subtitle)) continue;
    const name = match ?? title.replace(/\s+/g, " ").trim();
    if (own(st.charPhotos, name) || own(found, name)) continue;
    found[name] = photo.dataUrl;
  }
  return found;
}
