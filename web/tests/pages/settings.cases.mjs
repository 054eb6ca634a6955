// Page tests of the Settings dialog and the shortcut editor in Chromium, against a stand-in for
// the shell's shortcut commands.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

const DEFAULTS = {
  version: 6,
  view_locations: "CmdOrCtrl+Shift+L",
  view_sq: null,
  view_kn: "CmdOrCtrl+Shift+K",
  file_export: "CmdOrCtrl+E",
  help_probe: null,
  bw_focus: "CmdOrCtrl+Control+E",
  bw_notes: "CmdOrCtrl+Control+N",
  bw_book: "CmdOrCtrl+Control+B",
  bw_script: "CmdOrCtrl+Control+S",
};

/** The planner's welcome screen with the shell's shortcut commands answered; `fail` names those that fail. */
async function plannerWithShortcuts(h, fail = []) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("heading", { name: "Welcome to Talewright" }).waitFor();
  await page.evaluate(
    ({ defaults, fail }) => {
      const shell = window.__TALEWRIGHT__;
      const base = shell.invoke.bind(shell);
      window.__saved = [];
      shell.invoke = async (name, args) => {
        if (fail.includes(name)) {
          window.__shellCalls.push({ name, args: args ?? {}, at: Date.now() });
          throw "the shortcut file is not writable";
        }
        if (name === "get_shortcuts") return (await base(name, args)) ?? defaults;
        if (name === "save_shortcuts") window.__saved.push(args.config);
        if (name === "reset_shortcuts") return (await base(name, args)) ?? defaults;
        return base(name, args);
      };
    },
    { defaults: DEFAULTS, fail },
  );
  return page;
}

const menu = (page, name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);
const dialog = (page) => page.getByRole("dialog", { name: "Settings" });
const recorder = (page, key) => page.locator(`[data-shortcut-row="${key}"] button[title]`).first();
const row = (page, key) => page.locator(`[data-shortcut-row="${key}"]`);
const storedSettings = (page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem("qx-settings-v1")));

async function openShortcuts(page) {
  await menu(page, "native-edit-shortcuts");
  await recorder(page, "view_sq").waitFor();
}

export function defineSettingsCases(h) {
  h.test("settings: the menu events open, switch and close the tabs", async () => {
    const page = await plannerWithShortcuts(h);
    await menu(page, "native-open-settings");
    await dialog(page)
      .getByText("Changes apply immediately. Each tab has its own reset.")
      .waitFor();
    expectEqual(
      await page.getByRole("tab").allInnerTexts(),
      [
        "General",
        "Appearance",
        "Writing",
        "Autosave & Backup",
        "Sharing",
        "Publishing",
        "Shortcuts",
      ],
      "tabs",
    );
    expectTrue(await page.getByRole("tabpanel", { name: "General" }).isVisible(), "General first");
    await page.getByRole("tab", { name: "Sharing" }).click();
    await page.getByRole("tabpanel", { name: "Sharing" }).waitFor();
    await menu(page, "native-edit-shortcuts");
    await recorder(page, "view_sq").waitFor();
    expectEqual(await page.locator("[data-shortcut-row]").count(), 42, "shortcut rows");
    expectEqual(
      await recorder(page, "view_locations").innerText(),
      "Ctrl+Shift+L",
      "Linux display",
    );
    expectEqual(await recorder(page, "bw_focus").innerText(), "Ctrl+Super+E", "writing row");
    expectEqual(await recorder(page, "view_sq").innerText(), "—", "unbound");
    await page.getByRole("tab", { name: "Sharing" }).click();
    await menu(page, "native-open-settings");
    await dialog(page).waitFor({ state: "detached" });
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test("settings: recording, refusals, clearing and Save through the shell", async () => {
    const page = await plannerWithShortcuts(h);
    await openShortcuts(page);
    const save = dialog(page).getByRole("button", { name: "Save", exact: true });
    expectTrue(await save.isDisabled(), "Save disabled while unchanged");

    // Escape ends a recording and leaves the dialog open; keys the page knows are consumed.
    await recorder(page, "view_sq").click();
    expectEqual(await recorder(page, "view_sq").innerText(), "Press keys…", "recording");
    await page.keyboard.press("KeyA");
    await page.keyboard.press("Shift");
    expectEqual(await recorder(page, "view_sq").innerText(), "Press keys…", "still recording");
    await page.keyboard.press("Escape");
    expectEqual(await recorder(page, "view_sq").innerText(), "—", "recording ended");
    expectTrue(await dialog(page).isVisible(), "dialog stays open after Escape while recording");

    // Reserved, duplicate, Shift alone: refused with the row's error, and Save stays disabled.
    const refusals = [
      ["Control+KeyZ", "Reserved by the system or Talewright"],
      ["Control+Meta+Digit3", "Reserved by the system or Talewright"],
      ["Control+Shift+KeyD", "Reserved by the system or Talewright"],
      ["Control+Shift+KeyL", "Already used by Locations"],
      ["Shift+KeyQ", "Add Ctrl, Alt or Super to this key."],
    ];
    for (const [keys, error] of refusals) {
      await recorder(page, "view_sq").click();
      await page.keyboard.press(keys);
      expectEqual(await row(page, "view_sq").getByRole("alert").innerText(), error, keys);
      expectEqual(await recorder(page, "view_sq").innerText(), "—", `${keys} kept the old value`);
      expectTrue(await save.isDisabled(), `Save disabled after ${keys}`);
    }
    // The same row may record what it already holds.
    await recorder(page, "view_locations").click();
    await page.keyboard.press("Control+Shift+KeyL");
    expectEqual(
      await row(page, "view_locations").getByRole("alert").count(),
      0,
      "same row accepted",
    );

    await recorder(page, "view_sq").click();
    await page.keyboard.press("Control+Alt+KeyG");
    expectEqual(await recorder(page, "view_sq").innerText(), "Ctrl+Alt+G", "recorded");
    expectEqual(await row(page, "view_sq").getByRole("alert").count(), 0, "error gone");
    const suspends = (await h.shellCalls(page, "suspend_shortcuts")).map((c) => c.args.suspended);
    expectEqual(suspends.slice(-2), [true, false], "menu keys let go only while recording");
    // A Writing row keeps only the key, with Ctrl and Super.
    await recorder(page, "bw_notes").click();
    await page.keyboard.press("Alt+Shift+KeyJ");
    expectEqual(await recorder(page, "bw_notes").innerText(), "Ctrl+Super+J", "writing row");
    await row(page, "view_kn")
      .getByRole("button", { name: "Clear shortcut for Story Knowledge" })
      .click();
    expectEqual(await recorder(page, "view_kn").innerText(), "—", "cleared");
    expectTrue(
      await row(page, "view_kn")
        .getByRole("button", { name: /Clear shortcut/ })
        .isDisabled(),
      "clear disabled on an unbound row",
    );

    await save.click();
    await dialog(page).getByText("Saved", { exact: true }).waitFor();
    expectEqual(
      (await page.evaluate(() => window.__saved)).at(-1),
      {
        ...DEFAULTS,
        view_sq: "CmdOrCtrl+Alt+G",
        view_kn: null,
        bw_notes: "CmdOrCtrl+Control+J",
      },
      "the whole set saved, fields outside the list carried",
    );
    expectTrue(await save.isDisabled(), "Save disabled once saved");
    await page.clock.runFor(2100);
    await dialog(page).getByText("Saved", { exact: true }).waitFor({ state: "detached" });

    await dialog(page).getByRole("button", { name: "Reset to Defaults" }).click();
    await eventually(
      async () => (await recorder(page, "view_sq").innerText()) === "—",
      "defaults back after reset",
    );
    expectTrue(await save.isDisabled(), "Save disabled after reset");
    await page.keyboard.press("Escape");
    await dialog(page).waitFor({ state: "detached" });
  });

  h.test("settings: a failed read never offers Save; a failed save says why", async () => {
    let page = await plannerWithShortcuts(h, ["get_shortcuts"]);
    await openShortcuts(page);
    await dialog(page).getByText("Could not read your shortcuts.").waitFor();
    await recorder(page, "view_sq").click();
    await page.keyboard.press("Control+Alt+KeyG");
    expectEqual(await recorder(page, "view_sq").innerText(), "Ctrl+Alt+G", "recorded");
    expectTrue(
      await dialog(page).getByRole("button", { name: "Save", exact: true }).isDisabled(),
      "Save stays disabled after a failed read",
    );

    page = await plannerWithShortcuts(h, ["save_shortcuts"]);
    await openShortcuts(page);
    await recorder(page, "view_sq").click();
    await page.keyboard.press("Control+Alt+KeyG");
    await dialog(page).getByRole("button", { name: "Save", exact: true }).click();
    await dialog(page).getByText("the shortcut file is not writable").waitFor();
  });

  h.test("settings: theme, sliders, the twice-asked reset and the backups browser", async () => {
    const page = await plannerWithShortcuts(h);
    await menu(page, "native-open-settings");
    await page.getByRole("tab", { name: "Appearance" }).click();
    await page.getByRole("group", { name: "Theme" }).getByRole("button", { name: "Dark" }).click();
    await eventually(
      () => page.evaluate(() => document.documentElement.classList.contains("theme-obsidian")),
      "the window darkens at once",
    );

    await page.getByRole("tab", { name: "Writing" }).click();
    const spacing = page.getByRole("slider", { name: "Line spacing" });
    await spacing.focus();
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowRight");
    const shown = page.locator('[data-setting-row="Line spacing"]');
    expectEqual(await shown.innerText(), "Line spacing\n1.7", "one decimal shown");
    expectEqual((await storedSettings(page)).docView.lineSpacing, 1.7, "stored");

    await page.getByRole("tab", { name: "General" }).click();
    await page.getByRole("button", { name: "English (US)" }).click();
    await page.getByRole("button", { name: "Reset all settings" }).click();
    await page.getByRole("button", { name: "Click again to reset" }).waitFor();
    await page.clock.runFor(4100);
    await page.getByRole("button", { name: "Reset all settings" }).waitFor();
    expectEqual((await storedSettings(page)).general.spellLang, "en-US", "nothing reset");
    await page.getByRole("button", { name: "Reset all settings" }).click();
    await page.getByRole("button", { name: "Click again to reset" }).click();
    const after = await storedSettings(page);
    expectEqual(
      [after.general.spellLang, after.appearance.themeMode, after.docView.lineSpacing],
      ["en-GB", "auto", 1.8],
      "everything reset",
    );
    expectEqual(await h.shellCalls(page, "reset_shortcuts"), [], "shortcuts untouched");

    await page.getByRole("tab", { name: "Autosave & Backup" }).click();
    await page.getByRole("button", { name: "Restore Earlier Version…" }).click();
    await page.getByRole("dialog", { name: "Restore Earlier Version" }).waitFor();
    expectEqual(await dialog(page).count(), 0, "Settings closed first");
  });
}
