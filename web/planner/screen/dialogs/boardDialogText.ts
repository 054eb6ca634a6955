// The texts of the board's confirmation dialogs: Clear Track, Start fresh and Remove track.
import { ORPHAN_TRACK } from "@/planner/model/boardState";

const cards = (n: number) => `${n} card${n === 1 ? "" : "s"}`;

export const BACKUP_NOTE =
  " A copy of the project as it is now is kept under File ▸ Auto Backup ▸ Restore Earlier Version.";

export const SELECT_TRACK_FIRST = {
  title: "Select a track first",
  text: "Clear Track removes one track. Select the track you want to clear, then choose Clear Track again.",
};

/** Title and text of Clear Track for the track titled T (null: the untitled lead-in) with n cards. */
export function clearTrackText(title: string | null, n: number, hasFile: boolean) {
  const t = title ?? "this track";
  return {
    title: `Clear ${t}?`,
    text:
      "This removes the whole track" +
      (n > 0 ? ` and the ${cards(n)} in it` : "") +
      ", along with anything written on them. Other tracks are untouched. You can undo up to 10× with Ctrl+Z." +
      (hasFile ? BACKUP_NOTE : ""),
  };
}

export const startFreshText = (hasFile: boolean) => ({
  title: "Start fresh?",
  before: "This wipes ",
  strong: "everything",
  after:
    ": all boards, tracks, scene cards, characters, locations and notes, and resets to a single blank planner. You can undo it with Ctrl+Z." +
    (hasFile ? BACKUP_NOTE : ""),
});

export type RemoveTrackText =
  | { kind: "orphan"; title: string; text: string }
  | {
      kind: "track";
      title: string;
      text: string;
      keep: [string, string];
      remove: [string, string];
    };

/** Remove track: the Orphan Scenes label, or a track holding n cards. */
export function removeTrackText(trackTitle: string, n: number): RemoveTrackText {
  const title = `Remove “${trackTitle}”?`;
  if (trackTitle === ORPHAN_TRACK)
    return {
      kind: "orphan",
      title,
      text: "This removes the Orphan Scenes track name. Its scenes stay on the board and join the track before it.",
    };
  return {
    kind: "track",
    title,
    text: `This track has ${cards(n)}. Choose what happens to ${n === 1 ? "it" : "them"}.`,
    keep: [
      "Keep the scenes",
      "Removes the track and moves its cards into Orphan Scenes. Nothing is lost.",
    ],
    remove: [
      "Delete the track and its scenes",
      `Permanently removes the track and all ${cards(n)}. This cannot be undone.`,
    ],
  };
}
