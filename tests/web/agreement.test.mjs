// Random plans opened through "Open plan" show every figure as mondrel-plan
// writes it for the same plan, and "Save plan" gives a plan that mondrel-plan
// reads to the same output, byte for byte.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { downloaded, openPage, openThroughPicker, planner, withBrowser, withFolder } from "./browser.mjs";
import { PlanMaker, newSeed } from "./plans.mjs";
import { entryCounts, plannerFigures, shownFigures } from "./shown.mjs";

const PLANS = 200;
const MOST_RECORDERS = 6;

test("random plans show mondrel-plan's figures and are saved as they were read", async (t) => {
  const seed = newSeed();
  t.diagnostic(`seed ${seed} (MONDREL_SEED=${seed} makes the same plans)`);
  const maker = new PlanMaker(seed);
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      for (let n = 1; n <= PLANS; ++n) {
        const name = `Plan ${n} of seed ${seed}`;
        const text = maker.plan(name, MOST_RECORDERS);
        const file = path.join(folder, `plan-${n}.json`);
        writeFileSync(file, text);
        await openThroughPicker(page, file);
        await page.waitForFunction((expected) => document.getElementById("plan-name").value === expected, {}, name);
        const context = `plan ${n} of seed ${seed}:\n${text}`;
        assert.deepEqual(await shownFigures(page), plannerFigures(file, entryCounts(text)), context);

        const saved = await downloaded(page, "Save plan", folder);
        assert.equal(saved.name, `${name}.json`);
        const savedFile = path.join(folder, `saved-${n}.json`);
        writeFileSync(savedFile, saved.bytes);
        assert.deepEqual(planner([savedFile]).out, planner([file]).out, context);
      }
      assert.deepEqual(page.problems, []);
    });
  });
});
