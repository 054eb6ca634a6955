// The writer's own words: kept for the run, stored both in the desktop data directory and in
// browser storage so either copy alone brings them back.
import { nativeReadJson, nativeWriteJson } from "@/project/bridge/desktopBridge";

export const CUSTOM_WORDS_FILE = "custom-words.json";
export const CUSTOM_WORDS_KEY = "sc_custom_words";

const strings = (v: unknown): string[] =>
  Array.isArray(v) ? v.filter((w): w is string => typeof w === "string" && w !== "") : [];

/** The file's words, then the stored words it lacks; anything unreadable counts as none. */
export function joinPersonalWords(fileValue: unknown, storedText: string | null): string[] {
  let stored: unknown = null;
  try {
    stored = storedText ? JSON.parse(storedText) : null;
  } catch {
    stored = null;
  }
  return [...new Set([...strings(fileValue), ...strings(stored)])];
}

function readStored(): string | null {
  try {
    return window.localStorage.getItem(CUSTOM_WORDS_KEY);
  } catch {
    return null;
  }
}

export async function readPersonalWords(): Promise<string[]> {
  const file = await nativeReadJson<unknown>(CUSTOM_WORDS_FILE).catch(() => null);
  return joinPersonalWords(file, readStored());
}

export async function writePersonalWords(words: readonly string[]): Promise<void> {
  try {
    window.localStorage.setItem(CUSTOM_WORDS_KEY, JSON.stringify(words));
  } catch {
    // The desktop file still holds them.
  }
  await nativeWriteJson(CUSTOM_WORDS_FILE, words).catch(() => false);
}

/** The word as the list keeps it, or null when there is nothing to keep. */
export function personalWordOf(word: string): string | null {
  const w = word.trim().toLowerCase();
  return w ? w : null;
}
