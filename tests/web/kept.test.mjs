// The newest plan is the one kept: a new plan made right after a large plan
// is opened comes back after the tab crashes or the browser is closed, and
// after the browser is killed once the page has said the plan is kept; never
// the large plan, nor the plan kept before it. Each time Chromium is started again on the
// same profile.
import assert from "node:assert/strict";
import { once } from "node:events";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { DEADLINE_MS, launchBrowser, openPage, openThroughPicker, ready, withBrowser, withFolder } from "./browser.mjs";

// Some 14 MB of plan: 3,000 recorders of 32 channels, more than localStorage
// holds (Chromium gives an origin 10 MB there).
function largePlan(folder) {
  const channels = Array.from({ length: 32 }, (_, i) => ({ name: `Camera ${i} ${"x".repeat(100)}`, bit_rate_kbps: 1024 + i }));
  const plan = { name: "Large", recorders: Array.from({ length: 3000 }, (_, i) => ({ name: `NVR ${i}`, channels })) };
  const file = path.join(folder, "large.json");
  writeFileSync(file, JSON.stringify(plan));
  return file;
}

const shownPlan = (page) =>
  page.evaluate(() => ({
    name: document.getElementById("plan-name").value,
    recorders: document.getElementById("page-shown").textContent,
  }));

// How the browser goes away right after New plan.
const ENDS = {
  // The tab's renderer crashes, as chrome://crash makes it.
  async crash(browser, page) {
    const session = await page.createCDPSession();
    const crashed = once(page, "error");
    session.send("Page.crash").catch(() => {});
    await crashed;
    await browser.close();
  },
  async close(browser) {
    await browser.close();
  },
  // Killed once the page says the plan is kept: the browser's own word.
  async kill(browser, page) {
    await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.", {
      timeout: DEADLINE_MS,
    });
    const exited = once(browser.process(), "exit");
    browser.process().kill("SIGKILL");
    await exited;
  },
};

for (const [end, ending] of Object.entries(ENDS)) {
  test(`a new plan made right after a large plan comes back after the browser's ${end}`, () =>
    withFolder(async (folder) => {
      const profile = path.join(folder, "profile");
      const file = largePlan(folder);
      const before = path.join(folder, "before.json");
      writeFileSync(before, JSON.stringify({ name: "Before", recorders: [{ channels: [{ bit_rate_kbps: 512 }] }] }));
      const browser = await launchBrowser(profile);
      const page = await openPage(browser);
      // A plan kept before, which must not come back either.
      await openThroughPicker(page, before);
      await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");
      await openThroughPicker(page, file);
      await page.waitForFunction(() => document.getElementById("plan-name").value === "Large");
      // Pressed by its id, at once: a query by its name would wait for the
      // browser's accessibility tree of the large plan.
      await page.click("#new-plan");
      await ending(browser, page);

      const again = await launchBrowser(profile);
      try {
        const reopened = await openPage(again);
        assert.deepEqual(await shownPlan(reopened), { name: "", recorders: "Recorders 1 to 1 of 1" });
        // Kept as the page said, the plan comes back whole, with its undo.
        if (end === "kill") assert.equal(await reopened.$eval("#undo", (undo) => undo.textContent), "Undo new plan");
        assert.deepEqual(reopened.problems, []);
      } finally {
        await again.close();
      }
    }));
}

// Both copies of the plan kept say the same plan; localStorage's leaves out
// the large plan that "Undo new plan" brings back, IndexedDB's has it.
test("a new plan made over a large plan comes back with its undo after a reload", () =>
  withFolder(async (folder) => {
    const file = largePlan(folder);
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      await openThroughPicker(page, file);
      await page.waitForFunction(() => document.getElementById("plan-name").value === "Large");
      await page.click("#new-plan");
      await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");
      await page.reload();
      await ready(page);
      assert.deepEqual(await shownPlan(page), { name: "", recorders: "Recorders 1 to 1 of 1" });
      assert.equal(await page.$eval("#undo", (undo) => undo.textContent), "Undo new plan");
      assert.deepEqual(page.problems, []);
    });
  }));
