// The scene drawer: one scene's facts, opened from any scene mark of any view.
import { characterColor } from "@/templates/characterPalette";
import { fmt } from "../model/insight";
import { actNumeral, readingTimeLabel, statusLabel, type ReportScene } from "../model/sceneModel";

export function SceneDrawer(p: {
  scene: ReportScene;
  charColors: Record<string, string>;
  topInset: number;
  onClose: () => void;
  onOpenBeat: () => void;
}) {
  const s = p.scene;
  const st = statusLabel(s.status);
  const pu = s.purpose;
  const box = (label: string, text: string | undefined, cls: string) =>
    text ? (
      <div className={`rh-purpose ${cls}`}>
        <b>{label}</b> {text}
      </div>
    ) : null;
  const frame = { top: p.topInset, height: `calc(100vh - ${p.topInset}px)` };
  return (
    <>
      <div className="rh-scrim" style={frame} onClick={p.onClose} data-testid="drawer-scrim" />
      <aside
        className="rh-drawer"
        style={frame}
        role="dialog"
        aria-label={s.title}
        data-scene-drawer={s.i}
      >
        <div className="rh-drawer-head">
          <div style={{ fontSize: 12, opacity: 0.75 }}>
            Scene {s.i + 1} · Act {actNumeral(s.act)}
          </div>
          <h3>{s.title}</h3>
          <span
            className="rh-chip"
            style={st.done ? { background: "#eceef5", color: "#1b1e28" } : undefined}
          >
            {st.label}
          </span>
          {s.intensity !== null && (
            <span className="rh-chip" style={s.intensity >= 85 ? { color: "#f0b25a" } : undefined}>
              Intensity {s.intensity}
            </span>
          )}
          {s.loc && <span className="rh-chip">{s.loc}</span>}
          <button type="button" className="rh-drawer-x" aria-label="Close" onClick={p.onClose}>
            ✕
          </button>
        </div>
        <div className="rh-drawer-body">
          {s.tech?.name && (
            <>
              <h4>Technique in play</h4>
              <div>{s.tech.name}</div>
            </>
          )}
          {s.chars.length > 0 && (
            <>
              <h4>On the page</h4>
              {s.chars.map((c) => (
                <span className="rh-chip" key={c}>
                  <i
                    style={{
                      display: "inline-block",
                      width: 8,
                      height: 8,
                      borderRadius: "50%",
                      marginRight: 5,
                      background: characterColor(c, p.charColors),
                    }}
                  />
                  {c}
                </span>
              ))}
            </>
          )}
          {s.date && (
            <>
              <h4>In-story date</h4>
              <div>{s.date}</div>
            </>
          )}
          {s.words > 0 && (
            <>
              <h4>Length</h4>
              <div>
                {fmt(s.words)} words · {readingTimeLabel(s.words)}
              </div>
            </>
          )}
          {pu && (pu.goal || pu.conflict || pu.outcome) && (
            <>
              <h4>Scene purpose</h4>
              {box("Goal", pu.goal ?? undefined, "")}
              {box("Conflict", pu.conflict ?? undefined, "rh-purpose-conflict")}
              {box("Outcome", pu.outcome ?? undefined, "rh-purpose-outcome")}
            </>
          )}
        </div>
        <button type="button" className="rh-open-beat" onClick={p.onOpenBeat}>
          Open in Beat Writer
        </button>
      </aside>
    </>
  );
}
