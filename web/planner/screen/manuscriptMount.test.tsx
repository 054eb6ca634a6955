import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  act,
  cleanup,
  configure,
  fireEvent,
  render,
  screen,
  waitFor,
  within,
} from "@testing-library/react";
import { mirrorsSettled } from "@/project/workingCopy";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { PlannerRoute } from "./PlannerRoute";
import { gapHtml } from "@/writer/format/gaps";

const FILE = "/docs/Harbour.tlwp";
const BOARD = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const KEPT_ID = "11111111-2222-4333-8444-555555555555";
const harbour = (over: { notes?: (string | null)[]; stickyNotes?: unknown[] } = {}) => ({
  version: 1,
  planners: [
    {
      id: BOARD,
      name: "Harbour",
      slotIds: [-1, -1, -1],
      titles: ["Opening", "Docks", null],
      notes: [
        `<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>The ferry came in.</p>`,
        "Plain docks text",
        null,
      ],
      chapterTitles: ["Track 1", null, null],
      slotChapterTags: ["Arrival", "Arrival", null],
      sceneChars: [["Ada"], [], null],
      chapterOrder: ["Arrival"],
      ...over,
    },
  ],
  activeId: BOARD,
});
const project = JSON.stringify(harbour());
const gapNote = (id: string, slot: number, gapId: string, gapLabel: string | null) => ({
  id,
  text: "",
  color: "yellow",
  category: null,
  chars: [],
  done: false,
  createdAt: 1767200000000,
  slotIndex: slot,
  stackPos: null,
  cardUid: null,
  boardId: BOARD,
  plannerIds: [BOARD],
  action: "name",
  kind: "gap",
  gapId,
  gapLabel,
});
const threaded = () => ({
  ...harbour(),
  storyQuestions: [
    { id: "sq-1", text: "Will the ferry dock?", type: "central", status: "open", raisedAt: 0 },
  ],
  plantPayoffs: [
    { id: "pp-1", name: "The rope", type: "object", status: "open", plantedAt: 0, payoffAt: 1 },
  ],
});

configure({ asyncUtilTimeout: 8000 });
vi.setConfig({ testTimeout: 30000 });

let t: TestShell;
beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(FILE, project);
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

const saved = () => JSON.parse(t.shell.files.get(FILE)!);

/** Opens the project and its Manuscript view in Edit; the beats' blocks. */
async function openInEdit() {
  render(<PlannerRoute />);
  await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
  fireEvent.click(screen.getByRole("button", { name: /Manuscript/ }));
  const beats = await screen.findAllByTestId("doc-beat");
  fireEvent.click(screen.getByRole("button", { name: "Edit" }));
  return beats;
}

/** Words typed at the end of a beat's first paragraph. */
function typeAtEnd(beat: HTMLElement, words: string) {
  beat.querySelector("p")!.append(words);
  fireEvent.input(beat);
}

/** Opens Scene info and, on the tasks tab (a gap note asks for an action), the gap note. */
function openGapNote() {
  fireEvent.click(screen.getByRole("button", { name: "Scene info" }));
  const panel = screen.getByTestId("doc-side-panel");
  fireEvent.click(within(panel).getByRole("tab", { name: /Tasks/ }));
  fireEvent.click(within(panel).getByText("Which port?"));
  return panel;
}

function fillGap(panel: HTMLElement, words: string) {
  fireEvent.change(within(panel).getByLabelText("The words that replace […]"), {
    target: { value: words },
  });
  fireEvent.click(within(panel).getByRole("button", { name: "Replace in manuscript" }));
}

/** Opens the Manuscript in Edit and takes a note from "ferry" in the first beat. */
async function noteFromFerry() {
  const beats = await openInEdit();
  const text = beats[0].querySelector("p")!.firstChild!;
  const r = document.createRange();
  r.setStart(text, 4);
  r.setEnd(text, 9);
  window.getSelection()!.removeAllRanges();
  window.getSelection()!.addRange(r);
  fireEvent.mouseDown(beats[0], { button: 2 });
  fireEvent.contextMenu(beats[0], { clientX: 30, clientY: 30 });
  fireEvent.mouseDown(screen.getByTestId("tag-note"));
  const panel = await screen.findByTestId("doc-side-panel");
  return { beats, panel };
}

describe("the Manuscript view on the planner page", () => {
  it("reads only the beats the board's filter lets through", async () => {
    render(<PlannerRoute />);
    await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
    act(() => void window.dispatchEvent(new CustomEvent("native-filter-matrix")));
    fireEvent.click(await screen.findByRole("button", { name: "Ada" }));
    fireEvent.click(
      within(screen.getByRole("dialog", { name: "Filter beats" }))
        .getAllByRole("button", { name: "Done" })
        .at(-1)!,
    );
    fireEvent.click(screen.getByRole("button", { name: /Manuscript/ }));
    await waitFor(() =>
      expect(screen.getAllByTestId("doc-beat").map((b) => b.textContent)).toEqual([
        "The ferry came in.",
      ]),
    );
  });

  it("shows the board's chapter, and an edit closed at once reaches the saved file", async () => {
    render(<PlannerRoute />);
    await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
    fireEvent.click(screen.getByRole("button", { name: /Manuscript/ }));
    const beats = await screen.findAllByTestId("doc-beat");
    expect(beats.map((b) => b.textContent)).toEqual(["The ferry came in.", "Plain docks text"]);
    expect(screen.getByTestId("doc-total").textContent).toBe("7 words");
    // The page's sprint timer shows under the view's toolbar.
    fireEvent.click(screen.getByRole("button", { name: "⏱ Sprint Timer" }));
    expect(within(screen.getByTestId("manuscript-view")).getByTestId("sprint-bar")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Edit" }));
    beats[0].innerHTML = "<p>The ferry came in at last.</p>";
    fireEvent.input(beats[0]);
    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() =>
      expect(saved().planners[0].notes[0]).toBe(
        `<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>The ferry came in at last.</p>`,
      ),
    );
    // The plain beat was only read: it stays as it was, with no id minted.
    expect(saved().planners[0].notes[1]).toBe("Plain docks text");
  });

  it("opens the scene info on the current beat: a note added there and a goal typed reach the file", async () => {
    render(<PlannerRoute />);
    await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
    fireEvent.click(screen.getByRole("button", { name: /Manuscript/ }));
    await screen.findAllByTestId("doc-beat");
    fireEvent.click(screen.getByRole("button", { name: "Scene info" }));
    const panel = screen.getByTestId("doc-side-panel");
    expect(within(panel).getByText("No notes on this board yet.")).toBeTruthy();
    fireEvent.click(within(panel).getByRole("button", { name: "+ Add note here" }));
    await waitFor(() =>
      expect(within(panel).queryByText("No notes on this board yet.")).toBeNull(),
    );
    const goal = within(panel).getByPlaceholderText(
      "What does the protagonist want in this scene?",
    );
    fireEvent.change(goal, { target: { value: "Reach the quay" } });
    fireEvent.blur(goal);
    // Collapsing the notes leaves only the context; collapsing that again shows both.
    fireEvent.click(within(panel).getByRole("button", { name: "Notes & Stems" }));
    expect(within(panel).queryByRole("tab", { name: /Notes/ })).toBeNull();
    fireEvent.click(within(panel).getByRole("button", { name: "Scene Context" }));
    expect(within(panel).getByRole("tab", { name: /Notes/ })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() =>
      expect(saved().planners[0].scenePurposes?.[0]?.goal).toBe("Reach the quay"),
    );
    const notes = saved().planners[0].stickyNotes;
    expect(notes).toHaveLength(1);
    expect(notes[0]).toMatchObject({ slotIndex: 0, stackPos: null, boardId: BOARD });
  });

  it("a note taken from a selection in Edit reaches the file with its marker, and the panel shows it", async () => {
    const { beats, panel } = await noteFromFerry();
    // The new note is open in the panel, under the beat's chapter.
    await waitFor(() => expect(panel.textContent).toContain("Arrival · 1"));
    expect(within(panel).getByRole("button", { name: "Close" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() => expect(saved().planners[0].stickyNotes).toHaveLength(1));
    const note = saved().planners[0].stickyNotes[0];
    expect(note).toMatchObject({ kind: "excerpt", sourceExcerpt: "ferry", slotIndex: 0 });
    const beat = saved().planners[0].notes[0];
    expect(beat).toContain(`data-bm-id="${note.id}"`);
    expect(beat).toMatch(/<span class="beat-marker bm-note"[^>]*>ferry<\/span>/);
  });

  it("fills, undoes and renames a gap from the notes panel, keeping what is typed before and after", async () => {
    t.shell.files.set(
      FILE,
      JSON.stringify(
        harbour({
          notes: [
            `<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>The ferry came in at ${gapHtml("gap-1")}.</p>`,
            "Plain docks text",
            null,
          ],
          stickyNotes: [{ ...gapNote("note-gap", 0, "gap-1", null), text: "Which port?" }],
        }),
      ),
    );
    const beats = await openInEdit();
    typeAtEnd(beats[0], " Rain fell.");
    const panel = openGapNote();
    const fill = (words: string) => fillGap(panel, words);

    // Filling acts on the typed text: both stand in the block, and the note is done.
    fill("Dover");
    await waitFor(() =>
      expect(beats[0].textContent).toBe("The ferry came in at Dover. Rain fell."),
    );
    expect(within(panel).getByRole("button", { name: "Undo the fill" })).toBeTruthy();
    expect(within(panel).getByRole("button", { name: "Mark as not done" })).toBeTruthy();
    typeAtEnd(beats[0], " Gulls cried.");

    // Undoing keeps the typing since; the gap is open and can be named.
    fireEvent.click(within(panel).getByRole("button", { name: "Undo the fill" }));
    await waitFor(() =>
      expect(beats[0].textContent).toBe("The ferry came in at […]\u200B. Rain fell. Gulls cried."),
    );
    const name = within(panel).getByLabelText("Name this gap (optional)");
    fireEvent.change(name, { target: { value: "port" } });
    fireEvent.blur(name);
    await waitFor(() =>
      expect(beats[0].querySelector("[data-gap-id='gap-1']")?.getAttribute("data-gap-label")).toBe(
        "port",
      ),
    );
    fill("Calais");
    await waitFor(() => expect(beats[0].textContent).toContain("at Calais. Rain fell."));
    typeAtEnd(beats[0], " Night came.");

    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() =>
      expect(saved().planners[0].notes[0]).toContain("Rain fell. Gulls cried. Night came."),
    );
    const beat = saved().planners[0].notes[0] as string;
    expect(beat.startsWith(`<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>`)).toBe(
      true,
    );
    expect(beat.match(/data-beat-id/g)).toHaveLength(1);
    const gap = new DOMParser().parseFromString(beat, "text/html").querySelector("[data-gap-id]")!;
    expect(gap.textContent).toBe("Calais");
    expect(gap.getAttribute("data-gap-label")).toBe("port");
    expect(gap.hasAttribute("data-gap-filled")).toBe(true);
    // Nothing reached the other beat.
    expect(saved().planners[0].notes[1]).toBe("Plain docks text");
    expect(saved().planners[0].stickyNotes[0]).toMatchObject({
      id: "note-gap",
      gapLabel: "port",
      done: true,
    });
  });

  it("deleting a note taken from a selection takes its marker out of the shown beat, typing kept", async () => {
    const { beats, panel } = await noteFromFerry();
    await waitFor(() => expect(beats[0].querySelector(".beat-marker")).not.toBeNull());
    typeAtEnd(beats[0], " Slowly.");
    fireEvent.click(await within(panel).findByRole("button", { name: "Delete note" }));
    fireEvent.click(within(panel).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(beats[0].querySelector(".beat-marker")).toBeNull());
    expect(beats[0].textContent).toBe("The ferry came in. Slowly.");
    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() =>
      expect(saved().planners[0].notes[0]).toBe(
        `<span data-beat-id="${KEPT_ID}" style="display:none"></span><p>The ferry came in. Slowly.</p>`,
      ),
    );
    expect(saved().planners[0].stickyNotes ?? []).toHaveLength(0);
  });

  it("a scene's question and plant open their paths over the view, which stays as it was", async () => {
    t.shell.files.set(FILE, JSON.stringify(threaded()));
    const beats = await openInEdit();
    typeAtEnd(beats[0], " Slowly.");
    fireEvent.click(screen.getByRole("button", { name: "Scene info" }));
    const panel = screen.getByTestId("doc-side-panel");
    const view = screen.getByTestId("manuscript-view");
    const above = (el: HTMLElement) =>
      Number(getComputedStyle(el).zIndex) > Number(getComputedStyle(view).zIndex);

    fireEvent.click(within(panel).getByRole("button", { name: "View Story Question" }));
    const question = await screen.findByRole("dialog", { name: "Will the ferry dock? path" });
    expect(above(question)).toBe(true);
    // Escape does not close the view hidden under the pop-up.
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.getByTestId("manuscript-view")).toBe(view);
    fireEvent.click(within(question).getByRole("button", { name: "Close" }));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: /path$/ })).toBeNull());

    fireEvent.click(within(panel).getByRole("button", { name: "View Plant" }));
    const plant = await screen.findByRole("dialog", { name: "The rope path" });
    expect(above(plant)).toBe(true);
    expect(within(plant).getByText("2 scenes in chain")).toBeTruthy();
    // The view underneath is untouched: its mode, its panel and the typing all stay.
    expect(screen.getByTestId("manuscript-view")).toBe(view);
    expect(beats[0].textContent).toBe("The ferry came in. Slowly.");
    expect(beats[0].getAttribute("contenteditable")).toBe("true");
  });

  it("a named gap filled with its namesakes fills the other beat shown too, each beat its own", async () => {
    t.shell.files.set(
      FILE,
      JSON.stringify(
        harbour({
          notes: [
            `<p>The ferry came in at ${gapHtml("gap-1", "port")}.</p>`,
            `<p>The docks of ${gapHtml("gap-2", "port")} were quiet.</p>`,
            null,
          ],
          stickyNotes: [
            { ...gapNote("note-1", 0, "gap-1", "port"), text: "Which port?" },
            gapNote("note-2", 1, "gap-2", "port"),
          ],
        }),
      ),
    );
    const beats = await openInEdit();
    typeAtEnd(beats[1], " Still.");
    const panel = openGapNote();
    expect(within(panel).getByRole("checkbox").closest("label")?.textContent).toBe(
      "Also replace 1 other gap named “port”",
    );
    fillGap(panel, "Dover");
    await waitFor(() => expect(beats[0].textContent).toBe("The ferry came in at Dover."));
    expect(beats[1].textContent).toBe("The docks of Dover were quiet. Still.");
    expect(screen.getByTestId("doc-total").textContent).toBe("13 words");
    fireEvent.click(screen.getByRole("button", { name: "Planner" }));
    await waitFor(() => expect(screen.queryByTestId("manuscript-view")).toBeNull());
    act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await waitFor(() => expect(saved().planners[0].stickyNotes?.[1]?.done).toBe(true));
    const [a, b] = saved().planners[0].notes as string[];
    expect(a).toContain("came in at");
    expect(a).not.toContain("docks");
    expect(b).toContain("were quiet. Still.");
    expect(b).not.toContain("ferry");
  });
});
