// The guided tour in the running program: File ▸ Take a Tour opens The Glass Key, the right arrow
// walks all 59 steps, every step with a target finds its anchor on the page (a hole in the
// dimming, never the centred fallback), and "Get Started" closes the example back to the
// recent projects without asking about changes.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import { clickButton, freshHome, welcomeScreen, withApp } from "./plannerSteps.mjs";

const TOTAL = 59;
const TARGETED = 48;

/** The card is shown and nothing of the page lies over it. */
const CARD_ON_TOP = `(() => {
  const c = document.querySelector("[data-tour-card]");
  if (c?.dataset.shown !== "true") return false;
  const r = c.getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + Math.min(r.height / 2, 40));
  return !!at && !!at.closest("[data-tour-card]");
})()`;

/** The tour's layer as the page shows it now. */
const tourState = (app) =>
  app.execute(`const l = document.querySelector("[data-guided-tour]");
    const c = document.querySelector("[data-tour-card]");
    if (!l || !c) return null;
    return {
      index: Number(l.dataset.stepIndex),
      id: l.dataset.stepId,
      target: l.dataset.stepTarget,
      found: l.dataset.targetFound,
      shown: c.dataset.shown === "true",
      hole: !!document.querySelector("[data-tour-hole]"),
      anchor: !!l.dataset.stepTarget && !!document.querySelector("[data-tour='" + l.dataset.stepTarget + "']"),
      counter: c.innerText.includes(l.dataset.stepIndex + " / ${TOTAL}"),
      onTop: ${CARD_ON_TOP},
    };`);

test("the guided tour walks every step over The Glass Key and ends on the recent projects", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await app.execute("window.dispatchEvent(new CustomEvent('native-tour'))");
      await app.waitFor(
        `return document.querySelector("[data-guided-tour]")?.dataset.stepId === "welcome"`,
        { timeout: 30000 },
      );
      await app.waitFor(`return !!document.querySelector("[data-track-lane] [data-scene-card]")`, {
        timeout: 20000,
      });

      const missing = [];
      let targeted = 0;
      for (let n = 1; n <= TOTAL; n++) {
        // The step is on screen: its layer, its counter and a shown card.
        await app.waitFor(
          `const l = document.querySelector("[data-guided-tour]");
           return l && Number(l.dataset.stepIndex) === arguments[0];`,
          { timeout: 20000 },
          n,
        );
        let s = await tourState(app);
        if (s.target) {
          targeted++;
          // Panels load on first use: the spotlight may come a while after the step.
          try {
            await app.waitFor(
              `const l = document.querySelector("[data-guided-tour]");
               return l.dataset.targetFound === "true" && !!document.querySelector("[data-tour-hole]");`,
              { timeout: 20000 },
            );
          } catch {
            missing.push(`${n} ${s.id} (${s.target})`);
          }
          s = await tourState(app);
        }
        // Shown, and above everything once a scroll to the target has come to rest.
        await app.waitFor(`return ${CARD_ON_TOP}`, { timeout: 20000 }).catch(() => {});
        s = await tourState(app);
        assert.ok(s.counter, `step ${n} shows "${n} / ${TOTAL}"`);
        assert.ok(s.onTop, `step ${n}'s card is above everything on the page`);
        if (s.target && !missing.some((m) => m.startsWith(`${n} `)))
          assert.ok(s.anchor && s.hole, `step ${n} spotlights [data-tour='${s.target}']`);
        if (!s.target) assert.equal(s.hole, false, `step ${n} is centred without a hole`);
        // A centred step, a bar and a side panel with its path pop-up, for test-artifacts/.
        if ([1, 3, 26].includes(n)) await app.screenshot(`tour-step-${n}.png`);
        if (n < TOTAL) await app.keys("Right");
      }
      assert.deepEqual(missing, [], "every targeted step finds its anchor");
      assert.equal(targeted, TARGETED);

      // The right arrow on the last step stays there; Get Started ends the tour.
      await app.keys("Right");
      assert.equal((await tourState(app)).index, TOTAL);
      await clickButton(app, "Get Started");
      await app
        .waitFor(
          `return !document.querySelector("[data-guided-tour]") && document.body.innerText.includes("Recent Projects")`,
          { timeout: 20000 },
        )
        .catch(async (e) => {
          await app.screenshot("tour-end.png");
          const shown = await app.execute("return document.body.innerText.slice(0, 1500)");
          throw new Error(`${e.message}\n${shown}`);
        });
      assert.equal(
        await app.execute(`return document.body.innerText.includes("has unsaved changes")`),
        false,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
