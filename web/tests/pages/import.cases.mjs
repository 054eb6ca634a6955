// Page tests of the Import from Scrivener dialog in Chromium: the fake shell answers the folder
// dialog and serves the fixture project's files.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };
const FIXTURE = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  "../../export/import/fixtures/Lighthouse.scriv",
);
const PKG = "/w/Lighthouse.scriv";

/** The fixture package as the fake shell's files and folder listings. */
function packageFiles() {
  const files = {
    [`${PKG}/Lighthouse.scrivx`]: readFileSync(`${FIXTURE}/Lighthouse.scrivx`, "utf8"),
  };
  const data = readdirSync(`${FIXTURE}/Files/Data`);
  for (const id of data)
    files[`${PKG}/Files/Data/${id}/content.rtf`] = readFileSync(
      `${FIXTURE}/Files/Data/${id}/content.rtf`,
      "utf8",
    );
  const dirs = {
    [PKG]: [
      { name: "Lighthouse.scrivx", isFile: true, isDirectory: false },
      { name: "Files", isFile: false, isDirectory: true },
    ],
    [`${PKG}/Files/Data`]: data.map((name) => ({ name, isFile: false, isDirectory: true })),
  };
  return { files, dirs };
}

async function servePackage(page) {
  await page.evaluate(
    ({ files, dirs, pkg }) => {
      const shell = window.__TALEWRIGHT__;
      const base = shell.invoke.bind(shell);
      shell.invoke = async (name, args) => {
        if (name === "plugin:dialog|open") return (await base(name, args), pkg);
        if (name === "plugin:fs|read_dir") {
          if (dirs[args.path]) return dirs[args.path];
          throw "No such file or directory";
        }
        if (name === "plugin:fs|read_text_file") {
          if (args.path in files) return files[args.path];
          throw "No such file or directory";
        }
        return base(name, args);
      };
    },
    { ...packageFiles(), pkg: PKG },
  );
}

export function defineImportCases(h) {
  h.test(
    "import: the Scrivener dialog routes groups, sets chapter depth and builds boards",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN });
      await h.pastSplash(page);
      await page.getByRole("heading", { name: "Welcome to Talewright" }).waitFor();
      await servePackage(page);
      await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-file-import-scriv")));
      const dialog = page.getByRole("dialog", { name: "Import from Scrivener" });
      await dialog.waitFor();
      expectTrue(
        await dialog
          .getByText(
            "Your binder is on the left. Route each group and choose its chapters on the right.",
          )
          .isVisible(),
        "lead",
      );
      const route = (title) => dialog.getByLabel(`Route ${title}`);
      expectEqual(await route("Draft").inputValue(), "main", "Draft to the Manuscript board");
      expectEqual(await route("Research").inputValue(), "skip", "Research skipped");
      expectEqual(await route("Trash").inputValue(), "skip", "Trash skipped");
      expectEqual(await route("Characters").inputValue(), "other", "Characters to Other");
      expectEqual(await route("Notes to self").inputValue(), "skip", "a top-level text skipped");

      const draft = dialog.locator('[data-group-card="Draft"]');
      expectEqual(await draft.locator("[data-depth]").innerText(), "2", "suggested depth");
      expectEqual(
        await draft.locator("[data-counts]").innerText(),
        "2 chapters, 5 scenes",
        "counts",
      );
      expectEqual(
        await dialog.locator("[data-binder] [data-chapter]").count(),
        2,
        "two chapter rows",
      );
      await draft.getByRole("button", { name: "Shallower chapters" }).click();
      expectEqual(
        await draft.locator("[data-counts]").innerText(),
        "1 chapter, 5 scenes",
        "depth 1",
      );
      await draft.getByRole("button", { name: "Deeper chapters" }).click();

      // Manual mode: clicking a folder marks it as a chapter.
      await dialog.getByRole("button", { name: "Select manually" }).click();
      expectEqual(
        await draft.locator("[data-counts]").innerText(),
        "0 chapters, 5 scenes",
        "none marked",
      );
      await dialog.locator('[data-binder-row="Part One"]').click();
      expectEqual(
        await draft.locator("[data-counts]").innerText(),
        "1 chapter, 5 scenes",
        "marked",
      );
      await dialog.getByRole("button", { name: "Auto (by depth)" }).click();

      // Build Project is disabled with every group skipped.
      for (const t of ["Draft", "Characters"]) await route(t).selectOption("skip");
      const build = dialog.getByRole("button", { name: "Build Project" });
      expectTrue(await build.isDisabled(), "disabled with every group skipped");
      await route("Draft").selectOption("main");
      await route("Characters").selectOption("other");
      await dialog.getByLabel("Board 2 name").fill("People");
      await build.click();
      await dialog.waitFor({ state: "detached" });
      const titles = page.locator("[data-track-lane] [data-scene-card]").getByLabel("Scene title");
      await eventually(async () => (await titles.count()) >= 2, "the chapters on the board");
      expectEqual(
        [await titles.nth(0).inputValue(), await titles.nth(1).inputValue()],
        ["Chapter", "Chapter"],
        "chapter cards",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}
