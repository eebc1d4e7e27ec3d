// A value the planner refuses, in every kind of field that can hold one:
// the message stands at its field, in view, in the page's words; the
// recorder, its bar and the plan's totals show no figure of any value
// typed on the way, and the totals name the field to fix; after a reload
// the same. Whatever can be picked is never refused, and has figures at once.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { controlNamed, openPage, openThroughPicker, press, ready, withBrowser, withFolder } from "./browser.mjs";
import { plannerFiguresOf, refusedShown, shownFigures, untilShown } from "./shown.mjs";

const BASE = {
  name: "Refusals",
  recorders: [
    { name: "Shop", disk_gb: 2000, retention_days: 30,
      channels: [{ bit_rate_kbps: 2048 }, { resolution: "4MP", codec: "h265", fps: 15, count: 2 }] },
    { name: "Yard", disks: { size_gb: 4000, count: 4, raid: "5" }, channels: [{ bit_rate_kbps: 1024, count: 3 }] },
  ],
};
const clone = (value) => JSON.parse(JSON.stringify(value));

// The field, the text typed into it key by key, a piece of the message
// shown at it, and the field the totals name to fix.
const REFUSED = [
  ["Recorder 1 Disk size (GB)", "4,000", "type digits only, with no separator between them: 4000",
    "fix Disk size (GB) of Recorder 1"],
  ["Recorder 1 Disk size (GB)", "4 PB", 'got "4 PB"', "fix Disk size (GB) of Recorder 1"],
  ["Recorder 1 Retention (days)", "2,5", "type a decimal point, not a comma: 2.5", "fix Retention (days) of Recorder 1"],
  ["Recorder 1 Max incoming (Mbps)", "0", "got 0", "fix Max incoming (Mbps) of Recorder 1"],
  ["Recorder 2 Disks", "2", "RAID 5 needs 3 disks at least, got 2", "fix Disks of Recorder 2"],
  ["Recorder 1 row 1 Bit rate (Kbps)", "200000", "got 200000", "fix Bit rate (Kbps) in row 1 of Recorder 1"],
  ["Recorder 1 row 1 Bit rate (Kbps)", "", "give a whole number from 32 to 100000",
    "fix Bit rate (Kbps) in row 1 of Recorder 1"],
  ["Recorder 1 row 1 Recording (%)", "130", "got 130", "fix Recording (%) in row 1 of Recorder 1"],
  ["Recorder 1 row 1 Hours per day", "25", "got 25", "fix Hours per day in row 1 of Recorder 1"],
  ["Recorder 1 row 2 Count", "1,000", "type digits only", "fix Count in row 2 of Recorder 1"],
  ["Recorder 1 row 2 FPS", "61", "got 61", "fix FPS in row 2 of Recorder 1"],
  ["Recorder 1 row 2 FPS", "", "give a whole number from 1 to 60", "fix FPS in row 2 of Recorder 1"],
  ["Recorder 2 row 1 Count", "100001", "got 100001", "fix Count in row 1 of Recorder 2"],
];

function field(page, name) {
  return controlNamed(page, name);
}

// The field's text replaced, typed a key at a time as a user types it.
async function typeInto(page, name, text) {
  const control = await field(page, name);
  assert.ok(control, `no field named "${name}"`);
  await control.focus();
  await control.evaluate((element) => element.select());
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
  return control;
}

// The message at the field, once it is marked, and whether all of it and
// all of the field are in the window.
function messageAt(page, control) {
  return page.waitForFunction((element) => {
    if (element.getAttribute("aria-invalid") !== "true") return null;
    const spot = document.getElementById(element.getAttribute("aria-describedby"));
    const inView = (box) => box.top >= 0 && box.bottom <= innerHeight && box.height > 0;
    return {
      text: spot.textContent,
      inView: inView(spot.getBoundingClientRect()),
      fieldInView: inView(element.getBoundingClientRect()),
    };
  }, {}, control).then((handle) => handle.jsonValue());
}

async function withBaseOpened(test) {
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser, { width: 1366, height: 768 });
      const file = path.join(folder, "plan.json");
      writeFileSync(file, JSON.stringify(BASE));
      await openThroughPicker(page, file);
      await untilShown(page, plannerFiguresOf(BASE, folder));
      await test(page, folder);
      assert.deepEqual(page.problems, []);
    });
  });
}

test("a refused value in every kind of field shows no figure, names the field to fix, and stays after a reload", () =>
  withBaseOpened(async (page) => {
    const before = await shownFigures(page);
    for (const [name, text, message, fix] of REFUSED) {
      const control = await field(page, name);
      const kept = await control.evaluate((element) => element.value);
      // Typed in the middle of the window, where what follows the field
      // changes most around it.
      await control.evaluate((element) => element.scrollIntoView({ block: "center" }));
      await typeInto(page, name, text);
      const shown = await messageAt(page, control);
      assert.ok(shown.text.includes(message), `${name} = ${text}: "${shown.text}"`);
      assert.ok(shown.inView, `${name}: the message is out of view`);
      assert.ok(shown.fieldInView, `${name}: the field is out of view`);
      const refused = Number(name.split(" ")[1]) - 1;
      await untilShown(page, refusedShown(before, refused, fix), `${name} = ${text}`);
      const bar = await page.$$eval(".bar-days", (spots, at) => spots[at].textContent, refused);
      assert.equal(bar, `not computed: ${fix.replace(/ of Recorder \d+$/, "")}`);
      await typeInto(page, name, kept);
      await page.waitForFunction((element) => !element.hasAttribute("aria-invalid"), {}, control);
      await untilShown(page, before, `${name} set back`);
    }

    const [name, text, message, fix] = REFUSED.find(([label]) => label.endsWith("Recording (%)"));
    await typeInto(page, name, text);
    // Saved now, the file would hold another plan than the one on screen.
    await press(page, "Save plan");
    await page.waitForFunction((said) => document.getElementById("message").textContent.startsWith(said), {},
      `${fix} first: `);
    await page.waitForFunction(() => document.getElementById("kept").textContent === "Kept in this browser.");
    await page.reload();
    await ready(page);
    const shown = await messageAt(page, await field(page, name));
    assert.ok(shown.text.includes(message));
    await untilShown(page, refusedShown(before, 0, fix), "after a reload");
  }));

test("whatever is picked has figures at once: a camera's size, one of the window's resolutions, a size of one's own", () =>
  withBaseOpened(async (page, folder) => {
    const plan = clone(BASE);
    const camera = plan.recorders[0].channels[1];
    const resolutions = await page.$$eval('[aria-label="Recorder 1 row 2 Resolution"] option', (options) =>
      options.map((option) => option.value));
    for (const resolution of resolutions) {
      await (await field(page, "Recorder 1 row 2 Resolution")).select(resolution);
      const windows = ["D1", "HD1", "CIF", "WD1", "WHD1", "WCIF"].includes(resolution);
      if (resolution === "other") {
        camera.resolution = await (await field(page, "Recorder 1 row 2 Size (W×H)")).evaluate((size) => size.value);
      } else {
        camera.resolution = resolution;
      }
      // One of the window's resolutions has no codec or scene; a camera's size
      // has the codec picked before.
      if (windows) delete camera.codec;
      else camera.codec = "h265";
      await untilShown(page, plannerFiguresOf(plan, folder), resolution);
      assert.equal(await page.$("[aria-invalid=true]"), null, resolution);
    }
    // A size of one's own, typed as people write it.
    await typeInto(page, "Recorder 1 row 2 Size (W×H)", "2688 × 1520");
    camera.resolution = "2688x1520";
    await untilShown(page, plannerFiguresOf(plan, folder), "2688 × 1520");

    // A row switched to a camera takes one, and back to a bit rate takes one.
    await (await field(page, "Recorder 1 row 1 Records by")).select("camera");
    plan.recorders[0].channels[0] = { resolution: "1080p", codec: "h264", fps: 15 };
    await untilShown(page, plannerFiguresOf(plan, folder), "switched to a camera");
    await (await field(page, "Recorder 1 row 1 Records by")).select("bit_rate");
    plan.recorders[0].channels[0] = { bit_rate_kbps: 2048 };
    await untilShown(page, plannerFiguresOf(plan, folder), "switched to a bit rate");

    // Disk size in TB is written to the plan in GB.
    await typeInto(page, "Recorder 1 Disk size (GB)", "4 TB");
    plan.recorders[0].disk_gb = 4000;
    await untilShown(page, plannerFiguresOf(plan, folder), "4 TB");
    assert.equal(await page.$("[aria-invalid=true]"), null);
  }));
