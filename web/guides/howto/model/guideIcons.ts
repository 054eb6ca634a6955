// Feature names the guides write in bold, and the icon shown before the first mention.
import type { Guide } from "./guideTypes";

/** Feature name → icon file under "/icons/". */
export const GUIDE_ICONS: Readonly<Record<string, string>> = {
  "Character Engine": "charcaters.png",
  "Character Motivation Matrix": "cmm.png",
  "Arc Matrix": "arc.png",
  "Location Engine": "locations.png",
  "Story Questions": "story-questions.png",
  "Plants & Payoffs": "plants.png",
  "Story Knowledge": "knowledge.png",
  "Story Timeline": "timeline.png",
  "Story Templates": "templates.png",
  "Filter Matrix": "filter.png",
  "Sprint Timer": "timer.png",
  "Word Count": "word-count.png",
  "Story Notes": "notes.png",
  Probe: "probe.png",
  "Beat Writer": "book.png",
};

/** The icons one guide uses: the defaults with the guide's own laid over them. */
export const guideIconMap = (guide: Pick<Guide, "icons">): Record<string, string> => ({
  ...GUIDE_ICONS,
  ...guide.icons,
});
