// A track header's style choice: applied at once, or held with its question when it crosses
// between script and prose while beats of the other kind exist.
import { setTrackStyle } from "@/planner/model/tracks";
import type { WritingStyle } from "@/writer/format";
import type { PageModel } from "./screenState";

export function trackStyleEdit(m: PageModel, title: string, style: WritingStyle | null): PageModel {
  if (!m.planner) return m;
  const r = setTrackStyle(m.planner, title, style);
  if (!r.confirm) return { ...m, planner: r.state };
  return {
    ...m,
    screen: {
      ...m.screen,
      dialogs: {
        ...m.screen.dialogs,
        writingStyle: { track: title, next: style, confirm: r.confirm },
      },
    },
  };
}
