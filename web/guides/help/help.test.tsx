import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HelpPage } from "./HelpPage";
import { HELP_OFFLINE, readHelpArticleHtml, readHelpSections, type HelpSection } from "./helpModel";

const SECTIONS: HelpSection[] = [
  {
    id: "basics",
    label: "Basics",
    articles: [
      { id: "start", label: "Getting started", html: "<p>Start a board.</p>" },
      { id: "saving", label: "Saving your work" },
    ],
  },
];

describe("reading the service's help answers", () => {
  it.each([
    ["a bare list", SECTIONS, SECTIONS],
    ["a list under data", { data: SECTIONS }, SECTIONS],
    [
      "sections and articles that are not what they claim, left out",
      [
        { id: "x" },
        { id: "s", label: "S", articles: [{ id: 3 }, { id: "a", label: "A", html: 7 }] },
      ],
      [{ id: "s", label: "S", articles: [{ id: "a", label: "A" }] }],
    ],
    ["an object", { data: { id: "s" } }, null],
    ["nothing", null, null],
  ])("%s", (_what, body, want) => {
    expect(readHelpSections(body)).toEqual(want);
  });

  it("reads an article's HTML, empty when it has none", () => {
    expect(readHelpArticleHtml({ data: { id: "a", html: "<p>x</p>" } })).toBe("<p>x</p>");
    expect(readHelpArticleHtml({ id: "a" })).toBe("");
    expect(readHelpArticleHtml([1])).toBeNull();
  });
});

describe("the help page", () => {
  beforeEach(() =>
    vi.stubGlobal(
      "ResizeObserver",
      class {
        observe() {}
        disconnect() {}
      },
    ),
  );
  afterEach(() => {
    cleanup();
    vi.unstubAllGlobals();
  });
  const answer = (body: unknown, ok = true) =>
    Promise.resolve({ ok, json: () => Promise.resolve(body) } as Response);

  it("shows the first article at once, fetches one without HTML, and shows it cleaned", async () => {
    const fetch = vi.fn((url: string) =>
      url === "/api/help"
        ? answer({ data: SECTIONS })
        : answer({
            data: {
              id: "saving",
              html: '<p>Use Save.</p><script>x()</script><b onclick="x()">now</b>',
            },
          }),
    );
    vi.stubGlobal("fetch", fetch);
    const { container } = render(<HelpPage />);
    await screen.findByRole("heading", { name: "Getting started" });
    expect(screen.getByText("Start a board.")).toBeTruthy();
    expect(fetch).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole("button", { name: "Saving your work" }));
    expect(screen.getByText("Loading…")).toBeTruthy();
    await screen.findByText("Use Save.");
    expect(fetch).toHaveBeenLastCalledWith("/api/help/saving", expect.anything());
    expect(container.querySelector("script")).toBeNull();
    expect(container.querySelector("[onclick]")).toBeNull();
    // An article whose HTML came with the list asks nothing.
    fireEvent.click(screen.getByRole("button", { name: "Getting started" }));
    expect(fetch).toHaveBeenCalledTimes(2);
  });

  it.each([
    [
      "the list request fails",
      (url: string) => (url === "/api/help" ? Promise.reject(new Error("offline")) : answer({})),
    ],
    ["the list answer is refused", () => answer({ error: "no" }, false)],
  ])("says where the articles come from when %s", async (_what, impl) => {
    vi.stubGlobal("fetch", vi.fn(impl));
    render(<HelpPage />);
    await screen.findByText(HELP_OFFLINE);
  });

  it("says so when an article cannot be loaded, and asks nothing for sections it is given", async () => {
    const fetch = vi.fn(() => answer({}, false));
    vi.stubGlobal("fetch", fetch);
    render(<HelpPage sections={SECTIONS} />);
    await screen.findByRole("heading", { name: "Getting started" });
    expect(fetch).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Saving your work" }));
    await waitFor(() => expect(screen.getByText(HELP_OFFLINE)).toBeTruthy());
  });
});
