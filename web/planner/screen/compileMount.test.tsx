import JSZip from "jszip";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  act,
  cleanup,
  configure,
  fireEvent,
  render,
  screen,
  waitFor,
} from "@testing-library/react";
import { mirrorsSettled } from "@/project/workingCopy";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { extractBeatId } from "@/writer/format";
import { PlannerRoute } from "./PlannerRoute";

const FILE = "/docs/Harbour.tlwp";
const BOARD = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const KEPT_ID = "11111111-2222-4333-8444-555555555555";
const project = (snapshots: unknown[] = []) =>
  JSON.stringify({
    version: 1,
    planners: [
      {
        id: BOARD,
        name: "Harbour",
        slotIds: [-1, -1, -1],
        titles: ["Opening", "Docks", null],
        notes: [
          `<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>The ferry came in late.</p>`,
          "<p>Fog over the docks, thick and cold.</p>",
          null,
        ],
        chapterTitles: ["Track 1", null, null],
      },
    ],
    activeId: BOARD,
    exportSnapshots: snapshots,
  });

// A compile runs a save and a file dialog: allow for a loaded machine.
configure({ asyncUtilTimeout: 8000 });
vi.setConfig({ testTimeout: 30000 });

let t: TestShell;
beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(
    FILE,
    project([{ exportId: "old-1" }, { exportId: "old-2" }, { exportId: "old-3" }]),
  );
  window.__TALEWRIGHT__ = { invoke: shell.invoke };
  Object.assign(shell.commands, {
    save_file_atomic: (a: Record<string, unknown>) =>
      void shell.files.set(String(a.path), String(a.content)),
    rotate_tlwp_backup: () => true,
    project_lock_acquire: () => ({ held_by_other: false, holder_pid: 0 }),
    project_lock_refresh: () => null,
    project_lock_release: () => null,
    "plugin:window|intercept_close": () => null,
    "plugin:deep-link|get_current": () => [`file://${FILE}`],
  });
});
afterEach(async () => {
  cleanup();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));
const saved = () => JSON.parse(t.shell.files.get(FILE)!);
const bytesOf = (s: string) => Uint8Array.from(s, (c) => c.charCodeAt(0));

async function openCompile() {
  render(<PlannerRoute />);
  await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
  menu("native-file-compile-manuscript");
  await waitFor(() =>
    expect(screen.getByRole("dialog", { name: "Compile Manuscript" })).toBeTruthy(),
  );
}

describe("Compile Manuscript on the planner page", () => {
  it("compiles Word: mints the missing id, saves the snapshot, anchors the document", async () => {
    await openCompile();
    expect(document.querySelector("[data-summary]")!.textContent).toBe("12 words · 2 beats");
    t.shell.dialogAnswers.push("/docs/harbour.docx");
    fireEvent.click(screen.getByRole("button", { name: "Compile" }));
    await waitFor(() =>
      expect(screen.getByText("Exported, and your project was saved")).toBeTruthy(),
    );

    const doc = saved();
    const [snap, ...older] = doc.exportSnapshots;
    expect(older.map((s: { exportId: string }) => s.exportId)).toEqual(["old-1", "old-2"]);
    const minted = extractBeatId(doc.planners[0].notes[1]);
    expect(snap.beats.map((b: { id: string }) => b.id)).toEqual([KEPT_ID, minted]);

    const zip = await JSZip.loadAsync(bytesOf(t.shell.files.get("/docs/harbour.docx")!));
    const custom = await zip.file("docProps/custom.xml")!.async("string");
    expect(custom).toContain(`<vt:lpwstr>${snap.exportId}</vt:lpwstr>`);
    const body = await zip.file("word/document.xml")!.async("string");
    expect(body).toContain(`w:name="b${minted!.replace(/-/g, "")}"`);
    fireEvent.click(screen.getByRole("button", { name: "Done" }));
    expect(screen.queryByRole("dialog", { name: "Compile Manuscript" })).toBeNull();
  });

  it("a cancelled Word save shows nothing and gives back the snapshot it pushed out", async () => {
    await openCompile();
    fireEvent.click(screen.getByRole("button", { name: "Compile" }));
    // The project was saved with the new snapshot before the save dialog was cancelled.
    await waitFor(() => expect(saved().exportSnapshots[0].exportId).not.toBe("old-1"));
    await waitFor(() => expect(screen.getByRole("button", { name: "Compile" })).toBeTruthy());
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.queryByRole("alert")).toBeNull();
    menu("native-file-save");
    await waitFor(() =>
      expect(saved().exportSnapshots.map((s: { exportId: string }) => s.exportId)).toEqual([
        "old-1",
        "old-2",
        "old-3",
      ]),
    );
  });

  it("a failed write shows its reason in the dialog", async () => {
    await openCompile();
    t.shell.dialogAnswers.push("/nowhere/harbour.docx");
    fireEvent.click(screen.getByRole("button", { name: "Compile" }));
    await waitFor(() => expect(screen.getByText("The file could not be written")).toBeTruthy());
  });

  it("writes plain text and closes", async () => {
    await openCompile();
    fireEvent.click(screen.getByRole("radio", { name: "Plain text" }));
    t.shell.dialogAnswers.push("/docs/harbour.txt");
    fireEvent.click(screen.getByRole("button", { name: "Compile" }));
    await waitFor(() =>
      expect(screen.queryByRole("dialog", { name: "Compile Manuscript" })).toBeNull(),
    );
    expect(t.shell.files.get("/docs/harbour.txt")).toContain("Fog over the docks, thick and cold.");
  });
});

describe("Compile for Review", () => {
  it("asks a never-saved project to be saved first", async () => {
    t.shell.commands["plugin:deep-link|get_current"] = () => null;
    render(<PlannerRoute />);
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    menu("native-file-new");
    // The dialog loads when first opened.
    fireEvent.click(await screen.findByRole("button", { name: "Create Project" }));
    await waitFor(() => expect(document.querySelector("[data-track-lane]")).toBeTruthy());
    menu("native-file-compile-review");
    await waitFor(() => expect(screen.getByText("Save your project first")).toBeTruthy());
    expect((screen.getByRole("button", { name: "Compile" }) as HTMLButtonElement).disabled).toBe(
      true,
    );
    expect(screen.getByRole("button", { name: "Save Project…" })).toBeTruthy();
  });
});
