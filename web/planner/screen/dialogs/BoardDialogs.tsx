"use client";
// The board's confirmation dialogs: Clear Track, Start fresh, Remove track and the writing-style
// question. Each is open while its dialog state is set and confirms into one board operation.
import {
  buttonStyle,
  DialogFrame,
  rowStyle,
  titleStyle,
} from "@/project/persistence/ui/dialogParts";
import type { PlannerState } from "@/planner/model/boardTypes";
import { clearAll, clearTrack, clearTrackTarget } from "@/planner/model/clearBoard";
import {
  addTrack,
  deleteTrack,
  removeOrphanLabel,
  setBoardStyle,
  setTrackStyle,
} from "@/planner/model/tracks";
import { trackGroupsOf } from "@/planner/model/slotOps";
import type { DialogState, PageModel } from "../screenState";
import {
  SELECT_TRACK_FIRST,
  clearTrackText,
  removeTrackText,
  startFreshText,
} from "./boardDialogText";

export interface BoardDialogsProps {
  model: PageModel;
  update: (f: (m: PageModel) => PageModel) => void;
  /** Takes the tagged backup, then runs the edit (a failed backup says so and runs nothing). */
  runAfterTaggedBackup: (tag: string, label: string | null, edit: () => void) => Promise<unknown>;
  hasFile: boolean;
  /** The project file as it is now, kept by Clear All's undo step. */
  projectText: () => string;
  /** Removes the wiped project's stored records (its id and the fresh board's id). */
  clearStartFreshStores: (projectId: string, boardId: string) => void;
}

export function Choice(p: { label: string; hint: string; onClick: () => void; danger?: boolean }) {
  return (
    <button
      type="button"
      onClick={p.onClick}
      style={{
        display: "block",
        width: "100%",
        textAlign: "left",
        margin: "8px 0 0",
        padding: "10px 12px",
        borderRadius: 10,
        border: `1px solid ${p.danger ? "#fecaca" : "#cbd5e1"}`,
        background: p.danger ? "#fef2f2" : "#f8fafc",
        color: "inherit",
        cursor: "pointer",
        font: "inherit",
      }}
    >
      <b style={{ display: "block", color: p.danger ? "#b91c1c" : undefined }}>{p.label}</b>
      <span style={{ fontSize: 12, opacity: 0.75 }}>{p.hint}</span>
    </button>
  );
}

export function BoardDialogs(props: BoardDialogsProps) {
  const { model, update } = props;
  const planner = model.planner;
  const d = model.screen.dialogs;
  if (!planner) return null;
  const close = (patch: Partial<DialogState>) =>
    update((m) => ({ ...m, screen: { ...m.screen, dialogs: { ...m.screen.dialogs, ...patch } } }));
  const edit = (op: (p: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  return (
    <>
      {d.clearTrack && (
        <ClearTrackDialog
          {...props}
          planner={planner}
          onClose={() => close({ clearTrack: false })}
        />
      )}
      {d.clearAll && (
        <StartFreshDialog
          {...props}
          onClose={() => close({ clearAll: false })}
          onConfirm={() => {
            const text = props.projectText();
            void props.runAfterTaggedBackup("clear-all", null, () =>
              update((m) => {
                if (!m.planner) return m;
                const next = clearAll(m.planner, text);
                // Removing a key twice is harmless, so a repeated updater stays sound.
                props.clearStartFreshStores(m.planner.projectId, next.board.id);
                return { ...m, planner: next };
              }),
            );
          }}
        />
      )}
      {d.removeTrack && (
        <RemoveTrackDialog
          planner={planner}
          request={d.removeTrack}
          edit={edit}
          onClose={() => close({ removeTrack: null })}
        />
      )}
      {d.writingStyle && (
        <WritingStyleDialog
          request={d.writingStyle}
          edit={edit}
          onClose={() => close({ writingStyle: null })}
        />
      )}
    </>
  );
}

/** Clear Track, and the chapters it took leave the Chapters view's expanded set. */
function clearTrackOnPage(m: PageModel): PageModel {
  if (!m.planner) return m;
  const planner = clearTrack(m.planner);
  const kept = new Set(planner.board.chapterOrder);
  const fannedChapters = Object.fromEntries(
    Object.entries(m.screen.fannedChapters).filter(([name]) => kept.has(name)),
  );
  return { ...m, planner, screen: { ...m.screen, fannedChapters } };
}

function ClearTrackDialog(
  p: BoardDialogsProps & {
    planner: PlannerState;
    onClose: () => void;
  },
) {
  const target = clearTrackTarget(p.planner);
  if (!target)
    return (
      <DialogFrame label={SELECT_TRACK_FIRST.title} width={380} onBackdrop={p.onClose}>
        <h2 style={titleStyle}>{SELECT_TRACK_FIRST.title}</h2>
        <p style={{ margin: 0 }}>{SELECT_TRACK_FIRST.text}</p>
        <div style={rowStyle}>
          <button style={buttonStyle("primary")} onClick={p.onClose}>
            OK
          </button>
        </div>
      </DialogFrame>
    );
  const t = clearTrackText(target.title, target.cards, p.hasFile);
  const label = target.title ?? "this track";
  return (
    <DialogFrame label={t.title} width={400} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: 0 }}>{t.text}</p>
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
        <button
          style={buttonStyle("danger")}
          onClick={() => {
            p.onClose();
            void p.runAfterTaggedBackup("clear-track", label, () => p.update(clearTrackOnPage));
          }}
        >
          Clear track
        </button>
      </div>
    </DialogFrame>
  );
}

function StartFreshDialog(p: { hasFile: boolean; onClose: () => void; onConfirm: () => void }) {
  const t = startFreshText(p.hasFile);
  return (
    <DialogFrame label={t.title} width={420} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: 0 }}>
        {t.before}
        <strong>{t.strong}</strong>
        {t.after}
      </p>
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
        <button
          style={buttonStyle("danger")}
          onClick={() => {
            p.onClose();
            p.onConfirm();
          }}
        >
          Start fresh
        </button>
      </div>
    </DialogFrame>
  );
}

function RemoveTrackDialog(p: {
  planner: PlannerState;
  request: NonNullable<DialogState["removeTrack"]>;
  edit: (op: (s: PlannerState) => PlannerState) => void;
  onClose: () => void;
}) {
  const g = trackGroupsOf(p.planner)[p.request.gi];
  const n = g ? g.slotIndices.filter((i) => !!p.planner.board.slots[i]).length : 0;
  const t = removeTrackText(p.request.trackTitle, n);
  const run = (op: (s: PlannerState) => PlannerState) => {
    p.onClose();
    p.edit(op);
  };
  return (
    <DialogFrame label={t.title} width={420} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: 0 }}>{t.text}</p>
      {t.kind === "track" && (
        <>
          <Choice
            label={t.keep[0]}
            hint={t.keep[1]}
            onClick={() => run((s) => deleteTrack(s, p.request.gi, "keepScenes"))}
          />
          <Choice
            danger
            label={t.remove[0]}
            hint={t.remove[1]}
            onClick={() => run((s) => deleteTrack(s, p.request.gi, "deleteScenes"))}
          />
        </>
      )}
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
        {t.kind === "orphan" && (
          <button style={buttonStyle("danger")} onClick={() => run(removeOrphanLabel)}>
            Remove label
          </button>
        )}
      </div>
    </DialogFrame>
  );
}

function WritingStyleDialog(p: {
  request: NonNullable<DialogState["writingStyle"]>;
  edit: (op: (s: PlannerState) => PlannerState) => void;
  onClose: () => void;
}) {
  const { track, next, confirm } = p.request;
  const run = (op: (s: PlannerState) => PlannerState) => {
    p.onClose();
    p.edit(op);
  };
  const change = (s: PlannerState) =>
    track != null
      ? setTrackStyle(s, track, next, true).state
      : next
        ? setBoardStyle(s, next, true).state
        : s;
  return (
    <DialogFrame label={confirm.title} width={440} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{confirm.title}</h2>
      <p style={{ margin: 0 }}>{confirm.text}</p>
      <Choice label={confirm.change.label} hint={confirm.change.hint} onClick={() => run(change)} />
      {confirm.addTrack && (
        <Choice
          label={confirm.addTrack.label}
          hint={confirm.addTrack.hint}
          onClick={() => run((s) => addTrack(s, null, next))}
        />
      )}
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
      </div>
    </DialogFrame>
  );
}
