// Undo and the keyboard's focus: a recorder or a row removed, a new plan and
// a plan opened over an edited one each offer their "Undo …" until the next
// change, also after a reload; Move up and Move down keep the focus on the
// button pressed, or on the other where that one is now disabled; every
// recorder's region has its name before it is scrolled to.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { openPage, openThroughPicker, press, ready, withBrowser, withFolder } from "./browser.mjs";
import { plannerFiguresOf, shownFigures, untilShown } from "./shown.mjs";

const PLAN = {
  name: "Undone",
  recorders: ["R1", "R2", "R3", "R4"].map((name, k) => ({
    name,
    disk_gb: 1000 * (k + 1),
    channels: [{ name: "A", bit_rate_kbps: 1024 }, { name: "B", bit_rate_kbps: 2048 }, { name: "C", bit_rate_kbps: 512 }],
  })),
};
const clone = (value) => JSON.parse(JSON.stringify(value));

async function withPlanOpened(test, viewport = null, browserOptions = {}) {
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser, viewport);
      const file = path.join(folder, "plan.json");
      writeFileSync(file, JSON.stringify(PLAN));
      await openThroughPicker(page, file);
      await untilShown(page, plannerFiguresOf(PLAN, folder));
      await test(page, folder, file);
      assert.deepEqual(page.problems, []);
    }, browserOptions);
  });
}

const undoButton = (page) => page.evaluate(() => document.getElementById("undo")?.textContent ?? null);
const kept = (page) => page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");

// Each change that can be undone: the button that makes it, and its undo.
const UNDONE = [
  ["Recorder 2 Remove recorder", "Undo remove recorder"],
  ["Recorder 3 row 2 Remove", "Undo remove row"],
  ["New plan", "Undo new plan"],
];

test("a removed recorder or row and a new plan are undone, also after a reload, until the next change", () =>
  withPlanOpened(async (page) => {
    const whole = await shownFigures(page);
    for (const [button, undo] of UNDONE) {
      await press(page, button);
      await page.waitForFunction((text) => document.getElementById("undo")?.textContent === text, {}, undo);
      await kept(page);
      await page.reload();
      await ready(page);
      assert.equal(await undoButton(page), undo, `${button}, after a reload`);
      await press(page, undo);
      await untilShown(page, whole, undo);
      assert.equal(await undoButton(page), null);
    }
    // The next change ends the undo.
    await press(page, "Recorder 1 row 1 Remove");
    await page.waitForSelector("#undo");
    const name = await page.$('[aria-label="Recorder 1 Name"]');
    await name.evaluate((field) => field.select());
    await page.keyboard.type("Renamed");
    await page.waitForFunction(() => !document.getElementById("undo"));
  }));

// On a phone, where the page's toolbar is screens away, a recorder or a row
// removed is undone from a control in view where it was.
test("on a phone the undo of a recorder or a row removed stands in view", () =>
  withPlanOpened(async (page) => {
    for (const [button, undo] of UNDONE.filter(([pressed]) => pressed.startsWith("Recorder"))) {
      await page.$eval(`[aria-label="${button}"]`, (control) => control.scrollIntoView({ block: "center" }));
      await press(page, button);
      const inView = await page.waitForFunction((text) => {
        const control = document.getElementById("undo");
        if (control?.textContent !== text) return null;
        const box = control.getBoundingClientRect();
        return String(box.top >= 0 && box.bottom <= innerHeight && box.height > 0);
      }, {}, undo).then((handle) => handle.jsonValue());
      assert.equal(inView, "true", button);
      await press(page, undo);
      await page.waitForFunction(() => !document.getElementById("undo"));
    }
  }, { width: 390, height: 844 }));

test("a plan opened over an edited plan is undone; over a plan just opened it is not offered", () =>
  withPlanOpened(async (page, folder, file) => {
    await openThroughPicker(page, file);
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    assert.equal(await undoButton(page), null);
    const name = await page.$('[aria-label="Recorder 1 Name"]');
    await name.evaluate((field) => field.select());
    await page.keyboard.type("Edited");
    const edited = clone(PLAN);
    edited.recorders[0].name = "Edited";
    await untilShown(page, plannerFiguresOf(edited, folder));
    await openThroughPicker(page, file);
    await page.waitForFunction(() => document.getElementById("undo")?.textContent === "Undo open plan");
    await untilShown(page, plannerFiguresOf(PLAN, folder));
    await press(page, "Undo open plan");
    await untilShown(page, plannerFiguresOf(edited, folder));
  }));

const focused = (page) => page.evaluate(() => document.activeElement.getAttribute("aria-label"));

// A move button pressed with the keyboard, and the button that has the focus after it.
const MOVES = [
  ["Recorder 1 Move recorder down", "Recorder 2 Move recorder down"],
  ["Recorder 2 Move recorder up", "Recorder 1 Move recorder down"],
  ["Recorder 3 Move recorder down", "Recorder 4 Move recorder up"],
  ["Recorder 1 row 1 Move down", "Recorder 1 row 2 Move down"],
  ["Recorder 1 row 2 Move up", "Recorder 1 row 1 Move down"],
  ["Recorder 1 row 2 Move down", "Recorder 1 row 3 Move up"],
];

test("Move up and Move down keep the focus on the button pressed, or on the other where it is disabled", () =>
  withPlanOpened(async (page) => {
    for (const [button, after] of MOVES) {
      await page.focus(`[aria-label="${button}"]`);
      await page.keyboard.press("Enter");
      await page.waitForFunction((name) => document.activeElement.getAttribute("aria-label") === name, {}, after)
        .catch(async () => assert.fail(`after ${button} the focus is on ${await focused(page)}, not ${after}`));
    }
  }));

// The names in the accessibility tree: of the recorders' regions, and of
// the controls in each region.
async function namesInTree(page) {
  const regions = [];
  const controls = new Set();
  const walk = (node, region) => {
    const inRegion = node.role === "region" && node.name.startsWith("Recorder ") ? node.name : region;
    if (inRegion !== region) regions.push(inRegion);
    if (region && ["button", "textbox", "combobox", "checkbox"].includes(node.role)) controls.add(node.name);
    for (const child of node.children ?? []) walk(child, inRegion);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }), null);
  return { regions, controls };
}

// A recorder away from the window is not laid out (content-visibility), yet
// its region has its name, and to a screen reader (the accessibility
// Chromium turns on for one) its controls have theirs; Tab reaches them.
test("every recorder's region has its name, and its controls theirs, also before it is laid out", async () => {
  const regions = ["Recorder 1: R1", "Recorder 2: R2", "Recorder 3: R3", "Recorder 4: R4"];
  for (const screenReader of [true, false]) {
    await withPlanOpened(async (page) => {
      const laidOut = await page.$$eval("section.recorder h2", (headings) =>
        headings.map((heading) => heading.checkVisibility({ contentVisibilityAuto: true })));
      assert.equal(laidOut.at(-1), false, "the last recorder is laid out before it nears the window");
      const names = await namesInTree(page);
      assert.deepEqual(names.regions, regions);
      if (!screenReader) return;
      for (const name of ["Recorder 4 Name", "Recorder 4 RAID", "Recorder 4 row 3 Bit rate (Kbps)", "Recorder 4 Add row"]) {
        assert.ok(names.controls.has(name), `${name} is not in the tree`);
      }
      await page.focus('[aria-label="Recorder 3 Add row"]');
      await page.keyboard.press("Tab");
      assert.equal(await focused(page), "Recorder 4 Duplicate recorder");
    }, { width: 800, height: 600 }, { screenReader });
  }
});
