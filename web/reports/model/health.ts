// Story Health: the "What to look at" reading of the whole book.
import { insight, type Insight } from "./insight";
import type { ReportModel } from "./reportModel";
import { climaxLate, peakScenes, statusLabel } from "./sceneModel";

export function healthInsights(m: ReportModel): Insight[] {
  const out: Insight[] = [];
  const peak = m.hasCurve ? peakScenes(m.scenes) : null;
  if (peak) {
    const late = climaxLate(m.scenes);
    const several = peak.at.length > 1;
    out.push(
      insight(
        late ? "good" : "warn",
        late ? "Climax lands late." : "Your peak isn't near the end.",
        ` The highest-intensity scene${several ? "s are" : " is"} “${peak.at[0].title}” (${peak.v}/100)` +
          (late ? "." : " — worth checking the build to the finish."),
      ),
    );
  }
  const k = m.loops.length;
  if (k > 0) {
    const names = m.loops
      .slice(0, 2)
      .map((t) => t.name)
      .join(", ");
    out.push(
      insight(
        "crit",
        `${k} dangling thread${k > 1 ? "s" : ""}.`,
        ` ${names}${k > 2 ? " and more" : ""} never resolve.`,
      ),
    );
  }
  const left = m.n - m.drafted;
  if (left > 0) {
    const idle = m.acts
      .filter((a) => !a.scenes.some((s) => statusLabel(s.status).done || s.words > 0))
      .map((a) => a.label);
    out.push(
      insight(
        "info",
        `${left} of ${m.n} scenes still to write.`,
        idle.length ? ` ${idle.join(", ")}` : " Spread across the book.",
      ),
    );
  }
  if (!out.length)
    out.push(
      insight(
        "good",
        "Nothing urgent.",
        " Threads resolve, scenes are drafted, and the shape holds.",
      ),
    );
  return out;
}
