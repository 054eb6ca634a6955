// The sprint timer's control strip: modes, minutes, goal, chain, lock, the run buttons, the
// check-in row and the session's tally.
import { useEffect, useRef } from "react";
import { SprintMiniClock } from "./pixelClock";
import { clampChain, isRunning, readMinutes, SPRINT_MODES } from "./sprintMachine";
import type { SprintContext } from "./useSprintTimer";

export interface SprintBarProps {
  ctx: SprintContext;
  onClose: () => void;
  wordsInSprint?: number;
  waveformOpen?: boolean;
}

const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);
const pill = (on: boolean): React.CSSProperties => ({
  borderRadius: 999,
  padding: "3px 10px",
  border: "1px solid rgba(128,128,128,0.35)",
  background: on ? "rgba(59,130,246,0.25)" : "transparent",
  color: "inherit",
});

export function SprintBar({
  ctx,
  onClose,
  wordsInSprint = 0,
  waveformOpen = true,
}: SprintBarProps) {
  const running = isRunning(ctx);
  const checkinField = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (ctx.phase === "checkin") checkinField.current?.focus();
  }, [ctx.phase]);
  const reached = ctx.goalWords !== null && wordsInSprint >= ctx.goalWords;
  const tally = ctx.streak > 0 || ctx.wordsToday > 0 || ctx.sprintLog.length > 0;
  return (
    <div
      data-tour="sprint-bar"
      data-testid="sprint-bar"
      style={{
        padding: "6px 12px",
        fontSize: 12.5,
        borderBottom: "1px solid rgba(128,128,128,0.25)",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 8, flexWrap: "wrap" }}>
        {SPRINT_MODES.map((m) => (
          <button
            key={m.key}
            type="button"
            disabled={running}
            style={pill(ctx.mode === m.key)}
            aria-pressed={ctx.mode === m.key}
            onClick={() => ctx.setMode(m.key)}
          >
            {m.label}
            {m.key !== "custom" ? ` ${m.work}m` : ""}
          </button>
        ))}
        {ctx.mode === "custom" && !running ? (
          <span>
            <input
              type="number"
              min={1}
              max={180}
              aria-label="Work minutes"
              value={ctx.workMin}
              style={{ width: 52 }}
              onChange={(e) => ctx.setWorkMin(readMinutes(e.target.value))}
            />{" "}
            work /{" "}
            <input
              type="number"
              min={1}
              max={60}
              aria-label="Break minutes"
              value={ctx.breakMin}
              style={{ width: 48 }}
              onChange={(e) => ctx.setBreakMin(readMinutes(e.target.value))}
            />{" "}
            break
          </span>
        ) : (
          <span>
            {ctx.workMin}m work · {ctx.breakMin}m break
          </span>
        )}
        {!waveformOpen && ctx.phase !== "idle" && (
          <span style={{ margin: "0 auto" }}>
            <SprintMiniClock ctx={ctx} />
          </span>
        )}
        <span>
          Goal{" "}
          <input
            type="number"
            placeholder="words"
            aria-label="Goal words"
            disabled={running}
            value={ctx.goalWords ?? ""}
            style={{ width: 64 }}
            onChange={(e) => {
              const n = parseInt(e.target.value, 10);
              ctx.setGoalWords(Number.isFinite(n) && n > 0 ? n : null);
            }}
          />
          {ctx.phase === "work" && ctx.goalWords !== null && (
            <span
              data-testid="sprint-goal"
              style={{ marginLeft: 4, color: reached ? "#44cf6c" : undefined }}
            >
              {wordsInSprint}/{ctx.goalWords}
            </span>
          )}
        </span>
        <span>
          ×{" "}
          <input
            type="number"
            min={1}
            max={12}
            aria-label="Sprints in a chain"
            disabled={running}
            value={ctx.chainTotal}
            style={{ width: 44 }}
            onChange={(e) => ctx.setChainTotal(clampChain(Number(e.target.value)))}
          />{" "}
          {plural(ctx.chainTotal, "sprint", "sprints")}
        </span>
        <button
          type="button"
          title={ctx.locked ? "Lock mode on — no stopping mid-sprint" : "Lock mode off"}
          onClick={() => ctx.setLocked(!ctx.locked)}
        >
          {ctx.locked ? "🔒" : "🔓"} Lock
        </button>
        {ctx.phase === "idle" && (
          <button type="button" onClick={ctx.start}>
            START
          </button>
        )}
        {running && (
          <button type="button" onClick={ctx.pauseResume}>
            {ctx.paused ? "▶ Resume" : "⏸ Pause"}
          </button>
        )}
        {ctx.phase === "work" && !ctx.locked && (
          <button
            type="button"
            style={{ background: "#dc2626", color: "#fff" }}
            onClick={ctx.abandon}
          >
            Abandon
          </button>
        )}
        {ctx.phase === "break" && (
          <button type="button" style={{ background: "#dc2626", color: "#fff" }} onClick={ctx.stop}>
            End
          </button>
        )}
        {ctx.phase === "checkin" && <b>Sprint complete — log your words ↓</b>}
        {ctx.phase === "idle" && (
          <button type="button" aria-label="Close Sprint Timer" onClick={onClose}>
            ×
          </button>
        )}
      </div>
      {ctx.phase === "checkin" && (
        <div style={{ display: "flex", gap: 8, alignItems: "center", marginTop: 6 }}>
          How many words did you write?
          <input
            ref={checkinField}
            type="number"
            placeholder="e.g. 312"
            aria-label="Words written"
            value={ctx.checkinWords}
            onChange={(e) => ctx.setCheckinWords(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && ctx.submitCheckin()}
          />
          <button type="button" onClick={ctx.submitCheckin}>
            Save &amp; Break
          </button>
          <button type="button" onClick={ctx.skipCheckin}>
            Skip
          </button>
        </div>
      )}
      {tally && (
        <div
          data-testid="sprint-tally"
          style={{ display: "flex", gap: 12, marginTop: 6, opacity: 0.8 }}
        >
          <span>🔥 {ctx.streak} streak</span>
          <span>{ctx.wordsToday} words today</span>
          {ctx.avgWpm !== null && <span>avg {ctx.avgWpm} wpm</span>}
          <span>
            {ctx.sprintLog.length} {plural(ctx.sprintLog.length, "sprint", "sprints")} this session
          </span>
          {ctx.chainTotal > 1 && (
            <span>
              Sprint {ctx.phase === "work" ? ctx.chainDone + 1 : ctx.chainDone} of {ctx.chainTotal}
            </span>
          )}
        </div>
      )}
    </div>
  );
}
