"use client";
// The quick add of the Add menu: one name, and the item appears in its panel.
import { useState } from "react";
import {
  buttonStyle,
  DialogFrame,
  rowStyle,
  titleStyle,
} from "@/project/persistence/ui/dialogParts";
import type { DialogState, PageModel } from "../screenState";
import { QUICK_ADD_TITLE, quickAddPlaceholder } from "./pageDialogText";
import { quickAddPanel, quickAddRecords } from "./quickAdd";

export function QuickAddDialog(p: {
  request: NonNullable<DialogState["quickAdd"]>;
  update: (f: (m: PageModel) => PageModel) => void;
}) {
  const [text, setText] = useState(p.request.name);
  const kind = p.request.kind;
  const title = QUICK_ADD_TITLE[kind];
  const close = () =>
    p.update((m) => ({
      ...m,
      screen: { ...m.screen, dialogs: { ...m.screen.dialogs, quickAdd: null } },
    }));
  const add = () => {
    if (!text.trim()) return;
    p.update((m) => {
      if (!m.planner) return m;
      const story = quickAddRecords(m.planner.story, kind, text);
      const screen = quickAddPanel(m.screen, kind);
      return {
        planner: story === m.planner.story ? m.planner : { ...m.planner, story },
        screen: { ...screen, dialogs: { ...screen.dialogs, quickAdd: null } },
      };
    });
  };
  return (
    <DialogFrame label={title} width={380} onBackdrop={close}>
      <h2 style={titleStyle}>{title}</h2>
      <input
        autoFocus
        value={text}
        placeholder={quickAddPlaceholder(kind)}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") add();
          else if (e.key === "Escape") close();
        }}
        style={{ width: "100%", boxSizing: "border-box", font: "inherit", padding: "7px 9px" }}
      />
      <div style={rowStyle}>
        <button type="button" style={buttonStyle()} onClick={close}>
          Cancel
        </button>
        <button type="button" style={buttonStyle("primary")} disabled={!text.trim()} onClick={add}>
          Add
        </button>
      </div>
    </DialogFrame>
  );
}
