// The page as a whole: no request beyond its own file from load to report,
// a policy that refuses connections, outside resources and injected code,
// the plan kept across a reload (in IndexedDB when localStorage is too
// small), "New plan" undone, the CSV and the report byte for byte as
// mondrel-plan writes them, axe-core's WCAG 2.1 A and AA rules, and Tab
// through every control in the form's order.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { PAGE_URL, downloaded, openPage, openThroughPicker, planner, press, ready, withBrowser, withFolder }
  from "./browser.mjs";
import { shownFigures } from "./shown.mjs";

const EXAMPLE = fileURLToPath(new URL("../../plan/example-plan.json", import.meta.url));
const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
// 2001-09-09, a fixed day for the report, as SOURCE_DATE_EPOCH gives the planner.
const EPOCH = 1000000000;

async function openExample(page) {
  await openThroughPicker(page, EXAMPLE);
  await page.waitForFunction(() => document.querySelectorAll("section.recorder").length > 1);
}

test("no request, and the CSV and the report as mondrel-plan writes them", () => withFolder(async (folder) => {
  await withBrowser(async (browser) => {
    const page = await openPage(browser);
    await openExample(page);
    await page.evaluate((ms) => { Date.now = () => ms; }, EPOCH * 1000);
    const csv = await downloaded(page, "Export CSV", folder);
    const report = await downloaded(page, "Report", folder);
    const saved = await downloaded(page, "Save plan", folder);
    const env = { SOURCE_DATE_EPOCH: String(EPOCH) };
    assert.equal(csv.name, "plan.csv");
    assert.deepEqual(csv.bytes, planner(["--format", "csv", EXAMPLE], env).out);
    assert.equal(report.name, "plan.html");
    assert.deepEqual(report.bytes, planner(["--format", "html", EXAMPLE], env).out);
    assert.ok(saved.bytes.length > 0);
    const foreign = page.requests.filter((url) => url !== PAGE_URL && !url.startsWith("blob:"));
    assert.deepEqual(foreign, []);
    assert.deepEqual(page.problems, []);
  });
}));

test("the plan comes back after a reload, also one too large for localStorage; New plan is undone", () =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      await openExample(page);
      const name = await page.$('aria/Plan name[role="textbox"]');
      await name.click({ count: 3 });
      await page.keyboard.sendCharacter("Kept across a reload");
      const shown = await shownFigures(page);
      await page.waitForFunction(() => (localStorage.getItem("mondrel-planner-plan") ?? "").includes("Kept across"));
      await page.reload();
      await ready(page);
      assert.equal(await page.$eval("#plan-name", (field) => field.value), "Kept across a reload");
      assert.deepEqual(await shownFigures(page), shown);

      await press(page, "New plan");
      await page.waitForFunction(() => document.getElementById("plan-name").value === "");
      await press(page, "Undo new plan");
      await page.waitForFunction(() => document.getElementById("plan-name").value === "Kept across a reload");
      assert.deepEqual(await shownFigures(page), shown);

      // Some 8 MB of plan: more than localStorage holds.
      const channels = Array.from({ length: 32 }, (_, i) => ({ name: `Camera ${i} ${"x".repeat(40)}`, bit_rate_kbps: 1024 + i }));
      const large = { name: "Large", recorders: Array.from({ length: 1500 }, (_, i) => ({ name: `NVR ${i}`, channels })) };
      const file = path.join(folder, "large.json");
      writeFileSync(file, JSON.stringify(large));
      await openThroughPicker(page, file);
      await page.waitForFunction(() => document.getElementById("plan-name").value === "Large");
      const largeShown = await shownFigures(page);
      await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");
      await page.reload();
      await ready(page);
      assert.equal(await page.$eval("#plan-name", (field) => field.value), "Large");
      assert.deepEqual(await shownFigures(page), largeShown);
      assert.deepEqual(page.problems, []);
    });
  }));

async function axeViolations(page) {
  await page.evaluate(AXE);
  return page.evaluate(async () => {
    const results = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
    });
    return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  });
}

test("axe-core finds no WCAG 2.1 A or AA violation: empty, full and with an error", async () => {
  await withBrowser(async (browser) => {
    const page = await openPage(browser);
    assert.deepEqual(await axeViolations(page), [], "the page as it starts");
    await openExample(page);
    assert.deepEqual(await axeViolations(page), [], "the example plan");
    const field = await page.$('aria/Recorder 1 row 1 Bit rate (Kbps)[role="textbox"]');
    await field.click({ count: 3 });
    await page.keyboard.sendCharacter("many");
    await page.waitForSelector("[aria-invalid=true]");
    assert.deepEqual(await axeViolations(page), [], "a refused value");
  });
});

test("Tab reaches every control in the form's order", async () => {
  await withBrowser(async (browser) => {
    const page = await openPage(browser);
    await openExample(page);
    const controls = await page.evaluate(() => {
      const all = document.querySelectorAll("input, select, textarea, button, a[href], [tabindex]");
      return [...all].filter((e) => !e.disabled && e.getClientRects().length > 0 && e.tabIndex >= 0)
        .map((e) => e.getAttribute("aria-label") || e.textContent);
    });
    const aboveZero = await page.$$eval("[tabindex]", (all) => all.filter((e) => e.tabIndex > 0).length);
    assert.equal(aboveZero, 0);
    const reached = [];
    // Tab goes on from where the user last clicked: above the first control.
    await page.click("h1");
    for (let i = 0; i < controls.length; ++i) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement.getAttribute("aria-label") || document.activeElement.textContent));
    }
    assert.deepEqual(reached, controls);
    assert.ok(controls.includes("Recorder 2 row 1 Bit rate (Kbps)") && controls.includes("Recorder 1 RAID"));
  });
});

test("the page's policy refuses connections, outside resources and inline code of its own", async () => {
  await withBrowser(async (browser) => {
    const page = await openPage(browser);
    const refused = await page.evaluate(async () => {
      window.violations = [];
      document.addEventListener("securitypolicyviolation", (event) => window.violations.push(event.effectiveDirective));
      const settled = (promise) => promise.then(() => "allowed", () => "refused");
      const fetched = await settled(fetch("http://127.0.0.1:9/"));
      const image = await settled(new Promise((resolve, reject) => {
        const picture = document.createElement("img");
        picture.onload = resolve;
        picture.onerror = reject;
        picture.src = "http://127.0.0.1:9/picture.png";
        document.body.append(picture);
      }));
      const script = document.createElement("script");
      script.textContent = "window.injected = true;";
      document.body.append(script);
      return { fetched, image, injected: window.injected === true };
    });
    assert.deepEqual(refused, { fetched: "refused", image: "refused", injected: false });
    await page.waitForFunction(() => new Set(window.violations).size === 3);
    assert.deepEqual([...new Set(await page.evaluate(() => window.violations))].sort(),
      ["connect-src", "img-src", "script-src-elem"]);
  });
});
