// The planner page's speed in Debian's Chromium, headless (tools/bench-page.sh):
//   load:  from navigation to the first figures of a kept plan, against the
//          load of mondrel-plan's report of the same plan, in turns;
//   edit:  a typed bit rate to updated figures on a plan of 1,000 recorders
//          of 32 channels: the input handler alone, and to the next frame;
//   next:  the next page of 10 recorders of that plan, to the next frame;
//   open:  a plan of 10,000 recorders of 32 channels opened through
//          "Open plan", then an edit and the next page of recorders;
//   keys:  the three recorders of tests/web/keyboard.mjs planned at
//          1366 × 768 with the keyboard alone: the keys pressed, the Tabs
//          among them, and the values refused on the way.
// Prints the median, the spread (smallest, 90th percentile, largest) of each.
// Chromium runs as a user without a screen reader has it (no accessibility
// tree kept); MONDREL_PAGE may name an earlier page, to compare.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { PLANNER, openPage, ready, withBrowser } from "../tests/web/browser.mjs";
import { THREE_RECORDERS, playKeys } from "../tests/web/keyboard.mjs";

// "Open plan" pressed by its id: a query by accessible name would have
// Chromium keep an accessibility tree, which a user without a screen reader
// does not pay for.
async function openThroughPicker(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-plan")]);
  await chooser.accept([file]);
}

const [work, rounds = "10"] = process.argv.slice(2);
const WITHOUT_SCREEN_READER = { screenReader: false };
const ROUNDS = Number(rounds);

function spread(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const ms = (t) => t.toFixed(2) + " ms";
  return `median ${ms(at(0.5))} (smallest ${ms(sorted[0])}, 90th percentile ${ms(at(0.9))}, largest ${ms(sorted.at(-1))}, ${times.length} runs)`;
}

function bigPlan(recorders, channels) {
  const file = path.join(work, `plan-${recorders}x${channels}.json`);
  execFileSync("python3", [fileURLToPath(new URL("make-big-plan.py", import.meta.url)), file, String(recorders), String(channels)]);
  return file;
}

// Times one edit of the first bit rate: the handler, and to the frame after it.
function timedEdit(page, value) {
  return page.evaluate(async (text) => {
    const field = document.querySelector('[aria-label="Recorder 1 row 1 Bit rate (Kbps)"]');
    const start = performance.now();
    field.value = text;
    field.dispatchEvent(new Event("input", { bubbles: true }));
    const handled = performance.now() - start;
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return { handled, framed: performance.now() - start };
  }, value);
}

// The next page of recorders, to the frame after it, ROUNDS times.
async function turns(page, label) {
  const times = [];
  for (let i = 0; i < ROUNDS; ++i) {
    times.push(await page.evaluate(async () => {
      const start = performance.now();
      document.getElementById("next-page").click();
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      return performance.now() - start;
    }));
  }
  console.log(`${label}, next page of 10 recorders, to the next frame: ${spread(times)}`);
}

async function edits(page, label) {
  const handled = [];
  const framed = [];
  for (let i = 0; i < ROUNDS * 5; ++i) {
    const t = await timedEdit(page, String(1000 + (i % 2) * 1000));
    handled.push(t.handled);
    framed.push(t.framed);
  }
  console.log(`${label}, handler: ${spread(handled)}`);
  console.log(`${label}, to the next frame: ${spread(framed)}`);
}

await withBrowser(async (browser) => {
  const plan = fileURLToPath(new URL("../plan/example-plan.json", import.meta.url));
  const report = path.join(work, "example-report.html");
  execFileSync(PLANNER, ["-o", report, plan]);
  const page = await openPage(browser);
  await openThroughPicker(page, plan);
  await page.waitForFunction(() => document.querySelectorAll("section.recorder").length === 3);
  await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");
  const pageLoads = [];
  const reportLoads = [];
  for (let i = 0; i < ROUNDS; ++i) {
    await page.reload();
    await ready(page);
    pageLoads.push(await page.evaluate(() => performance.getEntriesByName("mondrel-first-figures")[0].startTime));
    await page.goto(pathToFileURL(report).href, { waitUntil: "load" });
    reportLoads.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));
    await page.goBack();
  }
  console.log(`load, the page to its first figures: ${spread(pageLoads)}`);
  console.log(`load, the report of the same plan: ${spread(reportLoads)}`);
}, WITHOUT_SCREEN_READER);

await withBrowser(async (browser) => {
  const page = await openPage(browser);
  await openThroughPicker(page, bigPlan(1000, 32));
  await page.waitForFunction(() => document.getElementById("page-shown").textContent.endsWith("of 1000"));
  await edits(page, "edit, 1,000 recorders of 32 channels");
  await turns(page, "1,000 recorders of 32 channels");
}, WITHOUT_SCREEN_READER);

await withBrowser(async (browser) => {
  const page = await openPage(browser);
  const file = bigPlan(10000, 32);
  const start = Date.now();
  await openThroughPicker(page, file);
  await page.waitForFunction(() => document.getElementById("page-shown").textContent.endsWith("of 10000"));
  console.log(`open, 10,000 recorders of 32 channels: ${Date.now() - start} ms from choosing the file to its first page`);
  await edits(page, "edit, 10,000 recorders of 32 channels");
  await turns(page, "10,000 recorders of 32 channels");
}, WITHOUT_SCREEN_READER);

await withBrowser(async (browser) => {
  const page = await openPage(browser, { width: 1366, height: 768 });
  try {
    const { keys, tabs, refusals } = await playKeys(page, THREE_RECORDERS.steps);
    console.log(`keys, three recorders at 1366 × 768: ${keys} keys pressed (${tabs} of them Tab), ${refusals.length} values refused`);
  } catch (error) {
    console.log(`keys, three recorders at 1366 × 768: not played on this page (${error.message})`);
  }
}, WITHOUT_SCREEN_READER);
