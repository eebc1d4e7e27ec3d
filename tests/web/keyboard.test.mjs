// Three recorders planned with the keyboard alone at a laptop's size, from
// a fresh profile: no value is refused on the way, the keys pressed do not
// grow past what the page needs today, and the page shows mondrel-plan's
// figures for the plan. The keys pressed are reported (tools/bench-page.sh
// records them and what they are spent on in docs/benchmarks.md).
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, withBrowser, withFolder } from "./browser.mjs";
import { THREE_RECORDERS, playKeys } from "./keyboard.mjs";
import { plannerFiguresOf, untilShown } from "./shown.mjs";

// The keys the three recorders take: 61 typed or picked, 53 Tabs.
const MOST_KEYS = 114;

test("three recorders planned with the keyboard alone, and nothing refused on the way", (t) =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser, { width: 1366, height: 768 });
      const { keys, refusals } = await playKeys(page, THREE_RECORDERS.steps);
      t.diagnostic(`${keys} keys pressed`);
      assert.deepEqual(refusals, []);
      assert.ok(keys <= MOST_KEYS, `${keys} keys pressed, more than ${MOST_KEYS}`);
      await untilShown(page, plannerFiguresOf(THREE_RECORDERS.plan, folder));
      assert.deepEqual(page.problems, []);
    });
  }));
