// The cast reports: presence matrix, gravity and absence, and undramatised relationships.
import { characterColor } from "@/templates/characterPalette";
import {
  characterGravity,
  gravityInsights,
  gravitySummary,
  linkTypeStyle,
  presenceInsights,
  relationshipChecks,
  type RelationshipCheck,
} from "../model/characters";
import { pct } from "../model/insight";
import { presenceList } from "../model/sceneModel";
import {
  Bar,
  Panel,
  ReadingPanel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

export function PresenceView({ m, onScene }: ViewProps) {
  const rows = presenceList(m.scenes).slice(0, 14);
  return (
    <>
      <ReportViewHeading
        title="Character Presence & POV"
        sub="Who is on the page, scene by scene. An amber ring marks the point-of-view character. Click any cell to open that scene."
      />
      <Panel title="Presence matrix" note="rows: characters · columns: scenes in order">
        {!rows.length ? (
          <ReportEmpty>No characters tagged to scenes yet.</ReportEmpty>
        ) : (
          <div className="rh-dark rh-scroll">
            <table className="rh-matrix">
              <tbody>
                {rows.map((r) => (
                  <tr key={r.name}>
                    <th
                      style={{
                        textAlign: "left",
                        paddingRight: 10,
                        whiteSpace: "nowrap",
                        fontWeight: 500,
                      }}
                    >
                      {r.name} <span style={{ opacity: 0.6 }}>{r.count} sc</span>
                    </th>
                    {m.scenes.map((s) => {
                      const on = s.chars.includes(r.name);
                      const pov = on && s.pov === r.name;
                      return (
                        <td key={s.i}>
                          {on && (
                            <button
                              type="button"
                              className={`rh-cell${pov ? " rh-cell-pov" : ""}`}
                              style={{ background: characterColor(r.name, m.inputs.charColors) }}
                              title={`${r.name} · ${s.title}${pov ? " · POV" : ""}`}
                              aria-label={`${r.name} · ${s.title}${pov ? " · POV" : ""}`}
                              onClick={() => onScene(s.i)}
                            />
                          )}
                        </td>
                      );
                    })}
                  </tr>
                ))}
                <tr>
                  <th />
                  {m.scenes.map((s) => (
                    <td key={s.i} style={{ verticalAlign: "top" }}>
                      <div
                        style={{
                          writingMode: "vertical-rl",
                          fontSize: 10.5,
                          opacity: 0.7,
                          maxHeight: 120,
                          overflow: "hidden",
                        }}
                      >
                        {s.title || `Scene ${s.i + 1}`}
                      </div>
                    </td>
                  ))}
                </tr>
              </tbody>
            </table>
          </div>
        )}
      </Panel>
      {rows.length > 0 && <ReadingPanel list={presenceInsights(m.scenes)} />}
    </>
  );
}

export function GravityView({ m }: ViewProps) {
  const list = characterGravity(m.scenes, m.inputs.allChars);
  const sum = gravitySummary(list, m.scenes);
  return (
    <>
      <ReportViewHeading
        title="Character Gravity & Absence"
        sub="Each character's share of the page, their point-of-view time, and the longest stretch they vanish. It catches a lead who disappears for a third of the book and a POV that crowds out everyone else."
      />
      {!list.length ? (
        <ReportEmpty>
          No characters are tagged to scenes yet. Tag characters to the scenes they appear in, and
          set a POV character, to see the ensemble balance here.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile lab="Cast on the page" big={list.length} sub="characters appearing" />
            <ReportTile
              lab="Lead presence"
              big={Math.round(100 * list[0].share)}
              unit="%"
              sub={list[0].c}
            />
            <ReportTile
              lab="POV share"
              big={pct(sum.topPov, sum.povScenes)}
              unit="%"
              sub="held by the top POV"
            />
            <ReportTile
              lab="Longest absence"
              big={sum.absent?.longestGap ?? 0}
              unit=" sc"
              sub={sum.absent && sum.absent.longestGap > 0 ? sum.absent.c : "no long gaps"}
            />
          </Tiles>
          <Panel title="Presence & point of view" note="bar = share of scenes · ◍ POV">
            {list.map((g) => {
              const color = characterColor(g.c, m.inputs.charColors);
              return (
                <div className="rh-row" key={g.c}>
                  <span className="rh-row-lab">
                    <i
                      style={{
                        display: "inline-block",
                        width: 10,
                        height: 10,
                        borderRadius: 3,
                        background: color,
                        marginRight: 6,
                      }}
                    />
                    {g.c}
                  </span>
                  <Bar share={g.share} color={color} />
                  <span className="rh-row-val">
                    {g.count} sc · {Math.round(100 * g.share)}%{g.pov > 0 ? ` · ◍${g.pov}` : ""}
                  </span>
                </div>
              );
            })}
          </Panel>
          <ReadingPanel list={gravityInsights(list, sum)} />
        </>
      )}
    </>
  );
}

function LinkChip({ type }: { type: string }) {
  const st = linkTypeStyle(type);
  return (
    <span
      className="rh-chip"
      style={{
        color: st.color,
        border: `1px solid ${st.color}55`,
        background: "transparent",
        textTransform: "uppercase",
      }}
    >
      {st.label}
    </span>
  );
}

export function RelationshipsView({ m, onScene }: ViewProps) {
  const designed = relationshipChecks(m.inputs.cmmLinks, m.scenes).filter(
    (r) => r.chars.length >= 2,
  );
  const staged = designed.filter((r) => r.dramatised).sort((a, b) => b.count - a.count);
  const never = designed.filter((r) => !r.dramatised);
  const names = (r: RelationshipCheck) => r.chars.join("  ·  ");
  return (
    <>
      <ReportViewHeading
        title="Undramatised Relationships"
        sub="Every relationship you designed in the Character Motivation Matrix, checked against the scenes where those characters actually share the page. A dynamic you planned but never staged is intent that never reached the reader."
      />
      {!designed.length ? (
        <ReportEmpty>
          No character relationships defined yet. Build links between characters in the Character
          Motivation Matrix, then tag both characters to the scenes where their dynamic plays out.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile lab="Relationships designed" big={designed.length} sub="in the matrix" />
            <ReportTile lab="Reached the page" big={staged.length} sub="staged in a scene" />
            <ReportTile
              lab="Undramatised"
              big={never.length}
              sub={never.length ? "never shown together" : "all staged"}
            />
            <ReportTile
              lab="Coverage"
              big={pct(staged.length, designed.length)}
              unit="%"
              sub="of designed dynamics"
            />
          </Tiles>
          <Panel
            title="Never staged together"
            note="designed, but the characters never share a scene"
          >
            {!never.length ? (
              <ReportEmpty>
                Every relationship you designed appears in at least one scene. Nothing is stranded
                in the planning.
              </ReportEmpty>
            ) : (
              never.map((r) => (
                <div className="rh-row" key={r.id}>
                  <LinkChip type={r.linkType} />
                  <span style={{ flex: 1 }}>
                    {names(r)}
                    {r.name && (
                      <div style={{ fontSize: 12, color: "var(--rh-mute)" }}>{r.name}</div>
                    )}
                  </span>
                  <span style={{ color: "var(--rh-warn)", fontSize: 12 }}>0 scenes together</span>
                </div>
              ))
            )}
          </Panel>
          {staged.length > 0 && (
            <Panel title="Staged on the page" note="scenes where the dynamic actually plays">
              {staged.map((r) => (
                <div className="rh-row" key={r.id}>
                  <LinkChip type={r.linkType} />
                  <span style={{ flex: 1 }}>
                    {names(r)}
                    {r.name ? `  —  ${r.name}` : ""}
                  </span>
                  <button type="button" className="rh-link" onClick={() => onScene(r.scenes[0])}>
                    {r.count} scene{r.count > 1 ? "s" : ""} →
                  </button>
                </div>
              ))}
            </Panel>
          )}
        </>
      )}
    </>
  );
}
