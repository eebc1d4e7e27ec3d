// The three recorders planned with the keyboard alone at a laptop's
// size, from a fresh profile: no value is refused on the way, and the page
// shows mondrel-plan's figures for the plan. The keys pressed are reported
// (tools/bench-page.sh records them in docs/benchmarks.md).
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, withBrowser, withFolder } from "./browser.mjs";
import { THREE_RECORDERS, playKeys } from "./keyboard.mjs";
import { plannerFiguresOf, untilShown } from "./shown.mjs";

test("three recorders planned with the keyboard alone, and nothing refused on the way", (t) =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser, { width: 1366, height: 768 });
      const { keys, refusals } = await playKeys(page, THREE_RECORDERS.steps);
      t.diagnostic(`${keys} keys pressed`);
      assert.deepEqual(refusals, []);
      await untilShown(page, plannerFiguresOf(THREE_RECORDERS.plan, folder));
      assert.deepEqual(page.problems, []);
    });
  }));
