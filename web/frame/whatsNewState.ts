export const WHATS_NEW_SEEN_KEY = "kw-whats-new-seen";
export const WHATS_NEW_HIDE_KEY = "kw-whats-new-hide";

export interface WhatsNewStored {
  seen: string | null;
  hide: boolean;
}

/** Both keys; storage that cannot be read counts as absent. */
export function readWhatsNewKeys(storage: Storage | undefined): WhatsNewStored {
  try {
    return {
      seen: storage?.getItem(WHATS_NEW_SEEN_KEY) ?? null,
      hide: storage?.getItem(WHATS_NEW_HIDE_KEY) === "1",
    };
  } catch {
    return { seen: null, hide: false };
  }
}

/** Opens at launch unless this very version was closed with "Don't show this again". */
export function opensAtLaunch(stored: WhatsNewStored, version: string): boolean {
  return !(stored.seen === version && stored.hide);
}

export function storeWhatsNewClose(
  storage: Storage | undefined,
  version: string,
  hide: boolean,
): void {
  try {
    storage?.setItem(WHATS_NEW_SEEN_KEY, version);
    storage?.setItem(WHATS_NEW_HIDE_KEY, hide ? "1" : "0");
  } catch {
    // a full or locked store only means the dialog shows again next time
  }
}
