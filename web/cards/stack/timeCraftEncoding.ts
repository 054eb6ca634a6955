// The Time Craft card's note: subtype, start date, end date and notes joined by U+001F. The
// story timeline and the stack card read the same text.

export const TIME_CRAFT_TYPES = [
  "Flashback",
  "Flash Forward",
  "Time Jump",
  "Retrospective Framing",
  "Timeframe",
] as const;

export const FIELD_SEPARATOR = "\u001f";

export interface TimeCraftNote {
  subType: string;
  dateFrom: string;
  dateTo: string;
  notes: string;
}

/** A missing field reads as empty, so an empty note is four empty fields. */
export function readTimeCraftNote(note: string | null | undefined): TimeCraftNote {
  const [subType = "", dateFrom = "", dateTo = "", ...rest] = (note ?? "").split(FIELD_SEPARATOR);
  // Separators typed into the notes stay part of the notes.
  return { subType, dateFrom, dateTo, notes: rest.join(FIELD_SEPARATOR) };
}

export function writeTimeCraftNote(
  subType: string,
  dateFrom: string,
  dateTo: string,
  notes: string,
): string {
  return [subType, dateFrom, dateTo, notes].join(FIELD_SEPARATOR);
}

/** Choosing a type keeps the dates only when it is the type already set; notes always stay. */
export function chooseTimeCraftType(note: TimeCraftNote, type: string): string {
  const same = note.subType === type;
  return writeTimeCraftNote(type, same ? note.dateFrom : "", same ? note.dateTo : "", note.notes);
}
