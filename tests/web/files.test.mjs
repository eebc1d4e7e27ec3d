// Broken, foreign, UTF-16, oversized and hostile files: a file the reader
// refuses leaves the plan as it was and shows the reader's message as
// `mondrel-plan --check` prints it; names from a plan are shown as text.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { openPage, openThroughPicker, planner, withBrowser, withFolder } from "./browser.mjs";
import { shownFigures } from "./shown.mjs";

const PLAN = { name: "Kept", recorders: [{ name: "Shop", disk_gb: 2000, channels: [{ bit_rate_kbps: 2048, count: 3 }] }] };
const HOSTILE = ["</title><script>alert(1)</script>", '"><img src=x onerror=alert(1)>', "<svg onload=alert(1)>",
  "&lt;b&gt;", "x".repeat(10240) + "<b>bold</b>"];

// Files the reader refuses, each as its bytes.
const REFUSED = [
  ["broken.json", Buffer.from('{"recorders": [{"channels": [{"bit_rate_kbps": 64}]')],
  ["foreign.json", Buffer.from('{"type": "FeatureCollection", "features": []}')],
  ["utf16.json", Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(JSON.stringify(PLAN), "utf16le")])],
  ["markup.json", Buffer.from(`{"recorders": [{"${HOSTILE[1].replaceAll('"', '\\"')}": 1, "channels": []}]}`)],
  ["long-name.json", Buffer.from(JSON.stringify({ recorders: [{ name: HOSTILE[4], disk_gb: -1, channels: [] }] }))],
  ["empty.json", Buffer.alloc(0)],
];

function noAlerts(page) {
  const dialogs = [];
  page.on("dialog", async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  return dialogs;
}

test("a refused file changes nothing and shows the reader's message", async () => {
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      const dialogs = noAlerts(page);
      const planFile = path.join(folder, "kept.json");
      writeFileSync(planFile, JSON.stringify(PLAN));
      await openThroughPicker(page, planFile);
      await page.waitForFunction(() => document.getElementById("plan-name").value === "Kept");
      const before = await shownFigures(page);
      for (const [name, bytes] of REFUSED) {
        const file = path.join(folder, name);
        writeFileSync(file, bytes);
        const expected = planner(["--check", name], {}, folder).err.trim();
        await openThroughPicker(page, file);
        await page.waitForFunction((text) => document.getElementById("message").textContent === text, {}, expected);
        assert.deepEqual(await shownFigures(page), before, name);
        assert.equal(await page.$eval("#plan-name", (field) => field.value), "Kept");
      }
      const oversized = path.join(folder, "oversized.json");
      writeFileSync(oversized, Buffer.alloc(65 * 1024 * 1024, 0x20));
      await openThroughPicker(page, oversized);
      await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("oversized.json: "));
      assert.deepEqual(await shownFigures(page), before, "oversized.json");
      assert.deepEqual(dialogs, []);
      assert.deepEqual(page.problems, []);
    });
  });
});

test("names with markup and script are shown as text", async () => {
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      const dialogs = noAlerts(page);
      const plan = {
        name: HOSTILE[0],
        recorders: HOSTILE.map((name) => ({ name, channels: [{ name, bit_rate_kbps: 512 }] })),
      };
      const file = path.join(folder, "hostile.json");
      writeFileSync(file, JSON.stringify(plan));
      const scripts = await page.evaluate(() => document.scripts.length);
      await openThroughPicker(page, file);
      await page.waitForFunction((name) => document.getElementById("plan-name").value === name, {}, HOSTILE[0]);
      const shown = await page.evaluate(() => ({
        headings: [...document.querySelectorAll("section.recorder h2")].map((heading) => heading.textContent),
        rowNames: [...document.querySelectorAll('tr[data-row] [data-key="name"]')].map((field) => field.value),
        // The chart of days is the page's own picture.
        injected: document.querySelectorAll("img, svg:not(.bar-track), b, section.recorder script").length,
        scripts: document.scripts.length,
      }));
      assert.deepEqual(shown.headings, HOSTILE.map((name, i) => `Recorder ${i + 1}: ${name}`));
      assert.deepEqual(shown.rowNames, HOSTILE);
      assert.equal(shown.injected, 0);
      assert.equal(shown.scripts, scripts);
      assert.deepEqual(dialogs, []);
      assert.deepEqual(page.problems, []);
    });
  });
});
