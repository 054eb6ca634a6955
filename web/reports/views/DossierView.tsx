// Development Dossier: the whole project assembled into one printable story bible.
import { characterColor } from "@/templates/characterPalette";
import { characterGravity, linkTypeStyle, relationshipChecks } from "../model/characters";
import {
  dossierCast,
  dossierLocations,
  LOCATION_FIELD_LABELS,
  MOTIVATION_FIELD_LABELS,
} from "../model/dossier";
import { fmt } from "../model/insight";
import { readingTimeLabel } from "../model/sceneModel";
import { Panel, ReportEmpty, ReportTile, ReportViewHeading, Tiles } from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

const STATUS_DOT: Record<string, string> = {
  "paid-off": "var(--rh-good)",
  answered: "var(--rh-good)",
  dropped: "var(--rh-faint)",
};

export function DossierView({ m }: ViewProps) {
  const inp = m.inputs;
  const rels = relationshipChecks(inp.cmmLinks, m.scenes);
  const cast = dossierCast(characterGravity(m.scenes, inp.allChars), inp.charProfiles, rels);
  const locations = dossierLocations(m.scenes, inp.locationProfiles);
  const resolved = m.threads.filter((t) => t.status === "paid").length;
  const thread = (key: string, name: string, type: string, status: string) => (
    <div className="rh-row" key={key}>
      <span
        className="rh-dot"
        style={{ marginTop: 0, background: STATUS_DOT[status] ?? "var(--rh-warn)" }}
      />
      <span style={{ flex: 1 }}>
        <b>{name || "Untitled"}</b> · {type}
      </span>
      <span style={{ fontSize: 12, color: "var(--rh-mute)" }}>{status}</span>
    </div>
  );
  return (
    <>
      <ReportViewHeading
        title="Development Dossier"
        sub="Your whole project assembled into one story bible: overview, characters and motivations, plot threads, chronology and locations. Use “Save bible as PDF” in the top bar to export it."
      />
      <Panel title="Overview">
        <Tiles>
          <ReportTile
            lab="Total words"
            big={fmt(m.totalWords)}
            sub={
              inp.targetWordCount
                ? `of ${fmt(inp.targetWordCount)} target`
                : readingTimeLabel(m.totalWords)
            }
          />
          <ReportTile lab="Scenes" big={m.n} unit={`/${m.n}`} sub={`${m.drafted} drafted`} />
          <ReportTile lab="Cast" big={cast.length} sub="characters" />
          <ReportTile lab="Threads" big={m.threads.length} sub={`${resolved} resolved`} />
        </Tiles>
        {m.acts.map((a) => (
          <span className="rh-chip" key={a.a}>
            <b>{a.label}</b> · {a.scenes.length} scenes · {fmt(a.words)}w
          </span>
        ))}
      </Panel>
      <Panel title="Characters" note={`${cast.length} in the cast`}>
        {!cast.length ? (
          <ReportEmpty>
            No characters yet. Add characters and fill in their motivations to build the character
            section of the bible.
          </ReportEmpty>
        ) : (
          cast.map((c) => (
            <div className="rh-card" key={c.name}>
              <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
                <i
                  style={{
                    width: 12,
                    height: 12,
                    borderRadius: 3,
                    background: characterColor(c.name, inp.charColors),
                  }}
                />
                <b style={{ flex: 1 }}>{c.name}</b>
                <span style={{ fontSize: 12, color: "var(--rh-mute)" }}>
                  {c.present} scene{c.present === 1 ? "" : "s"}
                  {c.pov > 0 ? ` · POV ×${c.pov}` : ""}
                </span>
              </div>
              {c.motives.length > 0 && (
                <div className="rh-grid">
                  {c.motives.map((mo) => (
                    <div key={mo.id}>
                      <span className="rh-lbl">
                        {MOTIVATION_FIELD_LABELS[mo.type] ?? mo.type}:{" "}
                      </span>
                      {mo.text}
                    </div>
                  ))}
                </div>
              )}
              <div style={{ marginTop: 6 }}>
                {c.relationships.map((r) => (
                  <span className="rh-chip" key={r.id}>
                    {linkTypeStyle(r.linkType).label} ·{" "}
                    {r.chars.filter((x) => x !== c.name).join(", ")}
                    {r.count ? "" : " (not yet staged)"}
                  </span>
                ))}
              </div>
            </div>
          ))
        )}
      </Panel>
      <div className="rh-two">
        <Panel title="Plants & Payoffs">
          {!inp.plantPayoffs.length ? (
            <ReportEmpty>None yet.</ReportEmpty>
          ) : (
            inp.plantPayoffs.map((p) => thread(p.id, p.name, p.type, p.status))
          )}
        </Panel>
        <Panel title="Story Questions">
          {!inp.storyQuestions.length ? (
            <ReportEmpty>None yet.</ReportEmpty>
          ) : (
            inp.storyQuestions.map((q) => thread(q.id, q.text, q.type, q.status))
          )}
        </Panel>
      </div>
      {locations.length > 0 && (
        <Panel title="Locations" note={String(locations.length)}>
          {locations.map((l) => (
            <div className="rh-card" key={l.name}>
              <div style={{ display: "flex" }}>
                <b style={{ flex: 1 }}>{l.name}</b>
                <span style={{ fontSize: 12, color: "var(--rh-mute)" }}>
                  {l.count} scene{l.count === 1 ? "" : "s"}
                </span>
              </div>
              {l.profile?.notes ? (
                <div style={{ fontSize: 12.5, marginTop: 4 }}>{l.profile.notes}</div>
              ) : null}
              {l.profile?.entries?.length ? (
                <div className="rh-grid">
                  {l.profile.entries.map((e) => (
                    <div key={e.id}>
                      <span className="rh-lbl">{LOCATION_FIELD_LABELS[e.field] ?? e.field}: </span>
                      {e.text}
                    </div>
                  ))}
                </div>
              ) : null}
            </div>
          ))}
        </Panel>
      )}
      <Panel title="Scene outline" note="reading order">
        {!m.n ? (
          <ReportEmpty>No scenes yet.</ReportEmpty>
        ) : (
          m.scenes.map((s) => {
            const pu = s.purpose;
            const parts = pu
              ? [
                  pu.goal ? `Goal: ${pu.goal}` : "",
                  pu.conflict ? `Conflict: ${pu.conflict}` : "",
                  pu.outcome ? `Outcome: ${pu.outcome}` : "",
                ].filter(Boolean)
              : [];
            return (
              <div
                key={s.i}
                style={{
                  padding: "5px 0",
                  borderBottom: "1px solid var(--rh-bg-deep)",
                  breakInside: "avoid",
                }}
              >
                <div style={{ fontSize: 13 }}>
                  <span className="rh-code">{s.i + 1}</span> <b>{s.title}</b>
                  {s.loc ? `  ·  ${s.loc}` : ""}
                  {s.chars.length ? `  ·  ${s.chars.join(", ")}` : ""}
                </div>
                {parts.length > 0 && (
                  <div style={{ fontSize: 12, color: "var(--rh-mid)", paddingLeft: 52 }}>
                    {parts.join("  ·  ")}
                  </div>
                )}
              </div>
            );
          })
        )}
      </Panel>
    </>
  );
}
