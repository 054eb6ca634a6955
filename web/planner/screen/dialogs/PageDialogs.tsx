"use client";
// The page's dialogs of boards and cards: deleting a board, deleting a card with notes pinned to
// it, moving a card to another board, and the quick add of the Add menu.
import { useState } from "react";
import {
  buttonStyle,
  DialogFrame,
  rowStyle,
  titleStyle,
} from "@/project/persistence/ui/dialogParts";
import type { PlannerState } from "@/planner/model/boardTypes";
import { deleteBoard } from "@/planner/model/boards";
import { moveSlotToBoard } from "@/planner/model/moveToBoard";
import { clearSlot, removeCardPrompt } from "@/planner/model/slotOps";
import type { DialogState, PageModel } from "../screenState";
import { Choice } from "./BoardDialogs";
import { QuickAddDialog } from "./QuickAddDialog";
import { ChapterConflictHost } from "./ChapterConflictDialog";
import { deleteBoardText, moveCardText } from "./pageDialogText";

export interface PageDialogsProps {
  model: PageModel;
  update: (f: (m: PageModel) => PageModel) => void;
}

export function PageDialogs({ model, update }: PageDialogsProps) {
  const planner = model.planner;
  const d = model.screen.dialogs;
  if (!planner) return null;
  const close = (patch: Partial<DialogState>) =>
    update((m) => ({ ...m, screen: { ...m.screen, dialogs: { ...m.screen.dialogs, ...patch } } }));
  const edit = (op: (p: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  return (
    <>
      {d.deleteBoard && (
        <DeleteBoardDialog
          planner={planner}
          id={d.deleteBoard}
          onConfirm={() => {
            const id = d.deleteBoard!;
            edit((p) => deleteBoard(p, id));
            close({ deleteBoard: null });
          }}
          onClose={() => close({ deleteBoard: null })}
        />
      )}
      {d.deleteCard && (
        <DeleteCardDialog
          planner={planner}
          index={d.deleteCard.index}
          onChoose={(unlink) => {
            const i = d.deleteCard!.index;
            edit((p) => clearSlot(p, i, unlink));
            close({ deleteCard: null });
          }}
          onClose={() => close({ deleteCard: null })}
        />
      )}
      {d.moveCard && (
        <MoveCardDialog
          planner={planner}
          request={d.moveCard}
          onConfirm={() => {
            const r = d.moveCard!;
            edit((p) => moveSlotToBoard(p, r.slotIndex, r.targetPlannerId));
            close({ moveCard: null });
          }}
          onClose={() => close({ moveCard: null })}
        />
      )}
      {d.quickAdd && <QuickAddDialog request={d.quickAdd} update={update} />}
      <ChapterConflictHost update={update} />
    </>
  );
}

function DeleteBoardDialog(p: {
  planner: PlannerState;
  id: string;
  onConfirm: () => void;
  onClose: () => void;
}) {
  const board = p.planner.boards.find((b) => b.id === p.id);
  if (!board) return null;
  const t = deleteBoardText(board.id === p.planner.activeId ? p.planner.board.name : board.name);
  return (
    <DialogFrame label={t.title} width={420} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: "0 0 8px" }}>{t.text}</p>
      <p style={{ margin: 0, color: "#b91c1c", fontSize: 13 }}>{t.warning}</p>
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
        <button type="button" style={buttonStyle("danger")} onClick={p.onConfirm}>
          Yes, delete it
        </button>
      </div>
    </DialogFrame>
  );
}

function DeleteCardDialog(p: {
  planner: PlannerState;
  index: number;
  onChoose: (unlink: boolean) => void;
  onClose: () => void;
}) {
  const t = removeCardPrompt(p.planner, p.index);
  if (!t) return null;
  return (
    <DialogFrame label={t.title} width={440} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: 0 }}>{t.text}</p>
      <Choice label={t.keep.label} hint={t.keep.hint} onClick={() => p.onChoose(true)} />
      <Choice
        danger
        label={t.remove.label}
        hint={t.remove.hint}
        onClick={() => p.onChoose(false)}
      />
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
      </div>
    </DialogFrame>
  );
}

function MoveCardDialog(p: {
  planner: PlannerState;
  request: NonNullable<DialogState["moveCard"]>;
  onConfirm: () => void;
  onClose: () => void;
}) {
  const [busy, setBusy] = useState(false);
  const target = p.planner.boards.find((b) => b.id === p.request.targetPlannerId);
  if (!target || !p.planner.board.slots[p.request.slotIndex]) return null;
  const t = moveCardText(p.planner, p.request.slotIndex, target.name);
  return (
    <DialogFrame label={t.title} width={460} onBackdrop={p.onClose}>
      <h2 style={titleStyle}>{t.title}</h2>
      <p style={{ margin: "0 0 10px" }}>{t.text}</p>
      <div style={{ fontWeight: 600, fontSize: 13 }}>Everything that transfers:</div>
      <ul style={{ margin: "4px 0 10px", paddingLeft: 20, fontSize: 13 }}>
        {t.transfers.map((x) => (
          <li key={x}>{x}</li>
        ))}
      </ul>
      {t.leftBehind.length > 0 && (
        <>
          <div style={{ fontWeight: 600, fontSize: 13 }}>Left behind (board-specific):</div>
          <ul style={{ margin: "4px 0 0", paddingLeft: 20, fontSize: 13 }}>
            {t.leftBehind.map((x) => (
              <li key={x}>{x}</li>
            ))}
          </ul>
        </>
      )}
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={p.onClose}>
          Cancel
        </button>
        <button
          type="button"
          style={buttonStyle("primary")}
          disabled={busy}
          onClick={() => {
            setBusy(true);
            p.onConfirm();
          }}
        >
          Move card
        </button>
      </div>
    </DialogFrame>
  );
}
