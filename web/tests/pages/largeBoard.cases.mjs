// Page tests of a large board: only the cells near what the board shows are drawn, the others
// hold their place at the cell's size, and scrolling draws the cells it comes near.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };
const FILE = "/home/writer/Documents/Large.tlwp";
const SLOTS = 120;

/** One board of `SLOTS` scenes in two tracks of 60. */
function largeProject() {
  const per = (fn) => Array.from({ length: SLOTS }, (_, i) => fn(i));
  const uid = (i) => `00000000-0000-4000-8000-${i.toString(16).padStart(12, "0")}`;
  return JSON.stringify({
    version: 1,
    savedAt: "2025-06-01T00:00:00.000Z",
    planners: [
      {
        id: uid(9999),
        name: "Book",
        slotIds: per(() => -1),
        slotUids: per(uid),
        titles: per((i) => `Scene ${i + 1}`),
        chapterTitles: per((i) => (i % 60 === 0 ? `Track ${i / 60 + 1}` : null)),
      },
    ],
    activeId: uid(9999),
  });
}

async function openLarge(h) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("heading", { name: "Welcome to Talewright" }).waitFor();
  await page.evaluate(
    ({ file, text }) => {
      const shell = window.__TALEWRIGHT__;
      const base = shell.invoke.bind(shell);
      shell.invoke = async (name, args) => {
        if (name === "plugin:fs|read_text_file" && args.path === file) return text;
        if (name === "plugin:fs|stat" && args.path === file)
          return { size: text.length, isFile: true };
        return base(name, args);
      };
      window.dispatchEvent(new CustomEvent("deep-link-open", { detail: [`file://${file}`] }));
    },
    { file: FILE, text: largeProject() },
  );
  await page.locator("#scene-card-0").waitFor();
  return page;
}

const scroller = (page) => page.locator(".qx-board-scroller");
const scrollTo = (page, left) =>
  scroller(page).evaluate((el, x) => {
    el.scrollLeft = x;
  }, left);
const drawn = (page, slot) => page.locator(`[data-slot="${slot}"]`).count();
const boxOf = (locator) =>
  locator.evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { width: r.width, height: r.height };
  });

export function defineLargeBoardCases(h) {
  h.test(
    "large board: far cells are placeholders at the cell's size until scrolled near",
    async () => {
      const page = await openLarge(h);
      const width = await scroller(page).evaluate((el) => el.scrollWidth);
      // The cells near the start are drawn, in both tracks; the far ends are not.
      await eventually(async () => (await drawn(page, 61)) === 1, "the second track's start drawn");
      expectEqual(await drawn(page, 59), 0, "the first track's far end not drawn");
      expectEqual(await drawn(page, 119), 0, "the second track's far end not drawn");
      expectTrue(
        (await page.locator("[data-slot-place]").count()) > 60,
        "most of the board stands as placeholders",
      );
      const first = await boxOf(page.locator("#scene-card-1"));

      // Tab from the last control of the second track's last drawn cell goes on into the next
      // cell, drawn for it, and Shift+Tab from the first track's add tile into its last cell.
      const next = await page.evaluate(() => {
        const place = document.querySelectorAll('[data-track-lane="Track 2"] [data-slot-place]')[0];
        const controls = place.previousElementSibling.querySelectorAll("button, input, textarea");
        controls[controls.length - 1].focus();
        return Number(place.getAttribute("data-slot-place"));
      });
      await page.keyboard.press("Tab");
      const focusedSlot = () =>
        page.evaluate(() =>
          document.activeElement?.closest("[data-slot]")?.getAttribute("data-slot"),
        );
      await eventually(
        async () => (await focusedSlot()) === String(next),
        "focus in the next cell",
      );
      await page
        .locator('[data-track-lane="Track 1"]')
        .getByRole("button", { name: /Add Blank Scene Card/ })
        .focus();
      await page.keyboard.press("Shift+Tab");
      await eventually(async () => (await focusedSlot()) === "59", "focus in the last cell");
      await page.evaluate(() => document.activeElement?.blur());

      // Scrolled to the far end: its cells are drawn, the start's let go at their size.
      await scrollTo(page, width);
      await eventually(async () => (await drawn(page, 119)) === 1, "the far end drawn");
      await eventually(async () => (await drawn(page, 1)) === 0, "the start let go");
      const place = await boxOf(page.locator('[data-slot-place="1"]'));
      expectEqual(place, first, "the placeholder keeps the drawn cell's size");
      expectEqual(
        await scroller(page).evaluate((el) => el.scrollWidth),
        width,
        "the board keeps its width",
      );

      // Back to the start: the cell is drawn again, where it was.
      await scrollTo(page, 0);
      await eventually(async () => (await drawn(page, 1)) === 1, "the start drawn again");
      expectEqual(await boxOf(page.locator("#scene-card-1")), first, "the same size drawn");
      expectEqual(page.errors.length, 0, "no page errors");
    },
  );
}
