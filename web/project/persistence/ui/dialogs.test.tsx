import { afterEach, describe, expect, it } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createFixture, settle } from "../testing/persistenceFixture";
import { PersistenceDialogs } from "./PersistenceDialogs";
import { saveIndicatorText } from "./SaveIndicator";
import { useSyncExternalStore } from "react";
import type { Persistence } from "../persistence";

afterEach(cleanup);

function Host({ p }: { p: Persistence }) {
  const state = useSyncExternalStore(p.store.subscribe, p.store.get);
  return <PersistenceDialogs p={p} state={state} />;
}

describe("the dialogs", () => {
  it("Close Project with unsaved changes asks with the close wording", async () => {
    const fx = createFixture();
    try {
      render(<Host p={fx.p} />);
      act(() => fx.p.markDirty());
      await act(() => fx.p.closeProject());
      expect(
        screen.getByText("Your project has unsaved changes. Close without saving?"),
      ).toBeTruthy();
      await act(async () => {
        fireEvent.click(screen.getByText("Close without Saving"));
        await settle();
      });
      expect(fx.page.closed).toBe(1);
      expect(screen.queryByText("Unsaved Changes")).toBeNull();
    } finally {
      fx.restore();
    }
  });

  it("the save-copy step offers a copy once a group is unticked", async () => {
    const fx = createFixture();
    try {
      render(<Host p={fx.p} />);
      fx.shell.dialogAnswers.push("/docs/Share.tlwp");
      let done!: Promise<boolean>;
      await act(async () => {
        done = fx.p.saveProjectAs();
        await settle();
      });
      expect(screen.getByText("Nothing removed")).toBeTruthy();
      fireEvent.click(screen.getByText("Photos"));
      expect(screen.getByText("1 of 6 removed")).toBeTruthy();
      await act(async () => {
        fireEvent.click(screen.getByText("Save a copy"));
        await done;
      });
      expect(fx.shell.files.has("/docs/Share.tlwp")).toBe(true);
    } finally {
      fx.restore();
    }
  });

  it("words the save indicator", () => {
    const base = {
      lastSavedAt: null,
      lastSaveKind: "auto" as const,
      autosave: { enabled: false, intervalMin: 10, backupSpacingMin: 20 },
    };
    expect(saveIndicatorText({ ...base, saveStatus: "idle" }).text).toBe("Autosave off");
    expect(saveIndicatorText({ ...base, saveStatus: "failed" }).text).toBe("Save failed");
    const t = new Date(2024, 0, 1, 9, 5).getTime();
    expect(
      saveIndicatorText({ ...base, saveStatus: "saved", lastSavedAt: t, lastSaveKind: "manual" })
        .text,
    ).toBe("Saved 09:05");
  });
});
