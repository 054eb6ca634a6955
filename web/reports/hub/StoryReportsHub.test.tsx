import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { REPORT_TITLES, REPORT_VIEW_IDS } from "../model/reportViews";
import { EMPTY_REPORT_INPUTS } from "../model/reportInputs";
import { richInputs } from "../model/testing/richProject";
import { PRINT_FAILED, StoryReportsHub } from "./StoryReportsHub";

afterEach(cleanup);

// jsdom's File has no text(); the browser's reads the same bytes.
if (!File.prototype.text)
  File.prototype.text = function (this: File) {
    return new Promise<string>((resolve) => {
      const r = new FileReader();
      r.onload = () => resolve(String(r.result));
      r.readAsText(this);
    });
  };

const hub = (over: Partial<Parameters<typeof StoryReportsHub>[0]> = {}) => {
  const calls = { close: vi.fn(), beat: vi.fn(), print: vi.fn(async () => true) };
  render(
    <StoryReportsHub
      {...richInputs()}
      onClose={calls.close}
      onOpenBeat={calls.beat}
      onPrint={calls.print}
      {...over}
    />,
  );
  return calls;
};

describe("the reports hub", () => {
  it.each(REPORT_VIEW_IDS.map((v) => [v]))("renders the %s view over the full project", (view) => {
    hub({ initialView: view });
    expect(document.querySelector(".rh-canvas h2")?.textContent).toBe(REPORT_TITLES[view]);
  });

  it.each(REPORT_VIEW_IDS.map((v) => [v]))("renders the %s view over an empty board", (view) => {
    hub({ ...EMPTY_REPORT_INPUTS, initialView: view });
    expect(document.querySelector(".rh-canvas h2")?.textContent).toBe(REPORT_TITLES[view]);
  });

  it("opens an unknown view as Story Health and shows the header counts", () => {
    hub({ initialView: "nope" });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Story Health");
    expect(screen.getByTestId("hub-summary").textContent).toBe("8 scenes · 3 acts · 4 characters");
  });

  it("prints the canvas titled by project and view, and says so when the hand-over fails", async () => {
    const print = vi.fn(async (_html: string) => false);
    hub({ initialView: "reader-debt", onPrint: print });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save as PDF" })));
    const html = print.mock.calls[0][0];
    expect(html).toContain("<title>Harbour — Reader Debt</title>");
    expect(html).toContain(
      '<body class="rh"><div class="report-overlay rh"><div class="rh-canvas">',
    );
    expect(html).toContain("Peak debt");
    expect(screen.getByRole("alert").textContent).toBe(PRINT_FAILED);
  });

  it("closes the drawer on Escape first, then the hub", () => {
    const calls = hub({ initialView: "locations" });
    fireEvent.click(screen.getByText("The Mill", { selector: ".rh-row-lab" }));
    expect(document.querySelector("[data-scene-drawer]")).not.toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(document.querySelector("[data-scene-drawer]")).toBeNull();
    expect(calls.close).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(calls.close).toHaveBeenCalledOnce();
  });

  it("opens the beat writer from the drawer after closing the hub", () => {
    const calls = hub({ initialView: "locations" });
    fireEvent.click(screen.getByText("The Mill", { selector: ".rh-row-lab" }));
    fireEvent.click(screen.getByRole("button", { name: "Open in Beat Writer" }));
    expect(calls.close).toHaveBeenCalledOnce();
    expect(calls.beat).toHaveBeenCalledWith(1);
  });

  it("compares an earlier file chosen on the diff view, and refuses one that is no project", async () => {
    const inp = richInputs();
    hub({ initialView: "diff" });
    const choose = (text: string, name: string) =>
      act(async () => {
        fireEvent.change(screen.getByTestId("compare-file"), {
          target: { files: [new File([text], name, { type: "application/json" })] },
        });
        await new Promise((r) => setTimeout(r, 20));
      });
    await choose("{broken", "bad.tlwp");
    expect(
      screen.getByText("That file could not be read as a Talewright project (.tlwp)."),
    ).toBeTruthy();
    const copy = {
      version: 1,
      planners: [
        {
          id: "b1",
          name: "Harbour",
          slotIds: inp.slots.map((c) => c?.id ?? null),
          titles: inp.slotTitles,
        },
      ],
      plantPayoffs: inp.plantPayoffs,
      storyQuestions: inp.storyQuestions,
    };
    await choose(JSON.stringify(copy), "draft-1.tlwp");
    expect(screen.getByText("draft-1.tlwp").tagName).toBe("B");
    expect(
      screen.queryByText("That file could not be read as a Talewright project (.tlwp)."),
    ).toBeNull();
    const tile = (lab: string) =>
      document.querySelector(`[data-tile="${lab}"] .rh-tile-big`)?.textContent;
    expect([tile("Threads"), tile("Newly resolved"), tile("Scenes added")]).toEqual([
      "+0",
      "0",
      "0",
    ]);
  });
});
