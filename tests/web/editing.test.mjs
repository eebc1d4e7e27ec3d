// Typing into the named fields, and the buttons that add, duplicate, remove
// and move recorders and rows, give mondrel-plan's figures for the plan as
// edited; a value the reader refuses is marked at its field with the
// reader's own message, and its recorder and the totals show no figure.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { clickSteady, controlNamed, downloaded, openPage, openThroughPicker, planner, press, ready, withBrowser,
  withFolder } from "./browser.mjs";
import { plannerFiguresOf, refusedShown, shownFigures, untilShown } from "./shown.mjs";

const BASE = {
  name: "Edited",
  recorders: [
    { name: "Shop", disk_gb: 2000, retention_days: 90,
      channels: [{ name: "Till", bit_rate_kbps: 2048 }, { resolution: "CIF", fps: 8, count: 2, audio: false }] },
    { name: "Yard", disks: { size_gb: 4000, count: 4, raid: "5" }, channels: [{ bit_rate_kbps: 1024, count: 3 }] },
  ],
};
const clone = (value) => JSON.parse(JSON.stringify(value));

// The field named `name` given `text`, and what that makes of the plan.
const TYPED = [
  ["Recorder 1 row 1 Bit rate (Kbps)", "4096", (p) => { p.recorders[0].channels[0].bit_rate_kbps = 4096; }],
  ["Recorder 1 Disk size (GB)", "4000.0", (p) => { p.recorders[0].disk_gb = 4000; }],
  ["Recorder 1 Retention (days)", "30.5", (p) => { p.recorders[0].retention_days = 30.5; }],
  ["Recorder 1 row 2 Count", "7", (p) => { p.recorders[0].channels[1].count = 7; }],
  ["Recorder 1 row 2 FPS", "25", (p) => { p.recorders[0].channels[1].fps = 25; }],
  ["Recorder 2 row 1 Hours per day", "12", (p) => { p.recorders[1].channels[0].hours_per_day = 12; }],
  ["Recorder 2 row 1 Recording (%)", "40", (p) => { p.recorders[1].channels[0].recording_percent = 40; }],
  ["Recorder 2 Disks", "6", (p) => { p.recorders[1].disks.count = 6; }],
  ["Recorder 2 Max incoming (Mbps)", "2.5", (p) => { p.recorders[1].max_incoming_mbps = 2.5; }],
  ["Recorder 1 Disks", "2", (p) => { p.recorders[0].disks = { size_gb: 4000, count: 2 }; delete p.recorders[0].disk_gb; }],
];
const CHOSEN = [
  ["Recorder 2 RAID", "6", (p) => { p.recorders[1].disks.raid = "6"; }],
];
// A resolution is picked, the window's or a camera's size; a camera's size
// comes with a codec, which is picked next.
const PICKED = [
  ["Recorder 1 row 2 Resolution", "D1", (p) => { p.recorders[0].channels[1].resolution = "D1"; }],
  ["Recorder 1 row 2 Resolution", "4MP", (p) => { Object.assign(p.recorders[0].channels[1], { resolution: "4MP", codec: "h264" }); }],
  ["Recorder 1 row 2 Codec", "h265", (p) => { p.recorders[0].channels[1].codec = "h265"; }],
];
const CLICKED = [
  ["Recorder 1 row 2 Audio", (p) => { p.recorders[0].channels[1].audio = true; }],
];
// Values the reader refuses, with the plan's value that gives its message,
// and the field that the totals name to fix.
const REFUSED = [
  ["Recorder 1 row 1 Bit rate (Kbps)", "abc", "recorders[0].channels[0].bit_rate_kbps", "abc",
    "fix Bit rate (Kbps) in row 1 of Recorder 1"],
  ["Recorder 1 row 1 Bit rate (Kbps)", "100001", "recorders[0].channels[0].bit_rate_kbps", 100001,
    "fix Bit rate (Kbps) in row 1 of Recorder 1"],
  ["Recorder 2 Disks", "2", "recorders[1].disks.count", 2, "fix Disks of Recorder 2"],
  ["Recorder 1 Retention (days)", "-3", "recorders[0].retention_days", -3, "fix Retention (days) of Recorder 1"],
];
const BUTTONS = [
  ["Recorder 1 Duplicate recorder", (p) => { p.recorders.splice(1, 0, clone(p.recorders[0])); }],
  ["Recorder 3 Move recorder up", (p) => { p.recorders.splice(1, 0, p.recorders.splice(2, 1)[0]); }],
  ["Recorder 2 Remove recorder", (p) => { p.recorders.splice(1, 1); }],
  // A new row is the camera of the row above, named and counted anew.
  ["Recorder 1 Add row", (p) => {
    const { name, count, ...camera } = p.recorders[0].channels.at(-1);
    p.recorders[0].channels.push(camera);
  }],
  ["Recorder 1 row 1 Duplicate", (p) => { p.recorders[0].channels.splice(1, 0, clone(p.recorders[0].channels[0])); }],
  ["Recorder 1 row 3 Move up", (p) => { const c = p.recorders[0].channels; c.splice(1, 0, c.splice(2, 1)[0]); }],
  ["Recorder 1 row 1 Remove", (p) => { p.recorders[0].channels.splice(0, 1); }],
];

// The control named `name` of `role`, as a screen reader finds it; a field
// seldom changed shown first (controlNamed).
async function control(page, name, role = "textbox") {
  await controlNamed(page, name);
  return page.$(`aria/${name}[role="${role}"]`);
}

// The field's text replaced at once, as a paste does: one edit, whatever its length.
async function replaceText(page, name, text, role = "textbox") {
  const field = await control(page, name, role);
  assert.ok(field, `no field named "${name}"`);
  await clickSteady(page, field, { count: 3 });
  await field.evaluate((element) => element.select());
  await page.keyboard.sendCharacter(text);
  return field;
}

// The page with BASE opened through "Open plan" and its figures shown; the
// test gets the page, the plan to edit beside it and a folder of its own.
async function withBaseOpened(test, base = BASE) {
  await withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      const file = path.join(folder, "plan.json");
      writeFileSync(file, JSON.stringify(base));
      await openThroughPicker(page, file);
      const plan = clone(base);
      await untilShown(page, plannerFiguresOf(plan, folder));
      await test(page, plan, folder);
      assert.deepEqual(page.problems, []);
    });
  });
}

test("edits give mondrel-plan's figures, and refused values mark their field only", () =>
  withBaseOpened(async (page, plan, folder) => {
    for (const [name, text, edit] of TYPED) {
      await replaceText(page, name, text);
      edit(plan);
      await untilShown(page, plannerFiguresOf(plan, folder), name);
    }
    for (const [name, value, edit] of CHOSEN) {
      await (await control(page, name, "combobox")).select(value);
      edit(plan);
      await untilShown(page, plannerFiguresOf(plan, folder), name);
    }
    for (const [name, value, edit] of PICKED) {
      await (await control(page, name, "combobox")).select(value);
      edit(plan);
      await untilShown(page, plannerFiguresOf(plan, folder), name);
    }
    for (const [name, edit] of CLICKED) {
      await clickSteady(page, await control(page, name, "checkbox"));
      edit(plan);
      await untilShown(page, plannerFiguresOf(plan, folder), name);
    }

    for (const [name, text, where, value, fix] of REFUSED) {
      const before = await shownFigures(page);
      const field = await control(page, name);
      const kept = await field.evaluate((element) => element.value);
      await replaceText(page, name, text);
      await page.waitForFunction((element) => element.getAttribute("aria-invalid") === "true", {}, field);
      const shown = await field.evaluate((element) => document.getElementById(element.getAttribute("aria-describedby")).textContent);
      const refused = clone(plan);
      const keys = where.replace(/\[(\d+)\]/g, ".$1").split(".");
      keys.slice(0, -1).reduce((object, key) => object[key], refused)[keys.at(-1)] = value;
      const refusedFile = path.join(folder, "refused.json");
      writeFileSync(refusedFile, JSON.stringify(refused));
      const message = planner(["--check", refusedFile]).err.trim();
      assert.equal(message, `mondrel-plan: ${refusedFile}: ${where}: ${shown}`, name);
      const refusedAt = Number(name.split(" ")[1]) - 1;
      await untilShown(page, refusedShown(before, refusedAt, fix), `${name} = ${text} showed a figure`);
      await replaceText(page, name, kept);
      await page.waitForFunction((element) => !element.hasAttribute("aria-invalid"), {}, field);
    }

    // A recorder keeps a row at least.
    const onlyRow = plan.recorders.findIndex((recorder) => recorder.channels.length === 1) + 1;
    assert.ok(onlyRow > 0);
    const remove = await control(page, `Recorder ${onlyRow} row 1 Remove`, "button");
    assert.equal(await remove.evaluate((button) => button.disabled), true);

    for (const [name, edit] of BUTTONS) {
      await clickSteady(page, await control(page, name, "button"));
      edit(plan);
      await untilShown(page, plannerFiguresOf(plan, folder), name);
    }
  }));

// A refused value stays at its field, in its own recorder, while recorders
// are added, moved and removed and the page is reloaded; set right, the
// figures are mondrel-plan's for the plan as it then stands.
test("a refused value goes with its recorder through moves and a reload", () =>
  withBaseOpened(async (page, plan, folder) => {
    const invalid = (name) =>
      page.waitForFunction((label) => {
        const field = document.querySelector(`[aria-label="${label}"]`);
        return field && field.value === "abc" && field.getAttribute("aria-invalid") === "true";
      }, {}, name);

    await replaceText(page, "Recorder 1 Disk size (GB)", "abc");
    await invalid("Recorder 1 Disk size (GB)");
    await press(page, "Add recorder");
    await page.waitForSelector('aria/Recorder 3 Name[role="textbox"]');
    await invalid("Recorder 1 Disk size (GB)");
    await press(page, "Recorder 1 Move recorder down");
    await invalid("Recorder 2 Disk size (GB)");
    await press(page, "Recorder 3 Remove recorder");
    await page.waitForFunction(() => !document.querySelector('[aria-label="Recorder 3 Name"]'));
    plan.recorders.reverse();
    await page.waitForFunction(() => (localStorage.getItem("mondrel-planner-plan") ?? "").includes('"abc"'));

    await page.reload();
    await ready(page);
    await invalid("Recorder 2 Disk size (GB)");
    // A number too large to read is the reader's message about the
    // recorder, shown at the field it was typed into.
    await replaceText(page, "Recorder 2 Disk size (GB)", "1e999");
    await page.waitForFunction(() => {
      const field = document.querySelector('[aria-label="Recorder 2 Disk size (GB)"]');
      const spot = document.getElementById(field.getAttribute("aria-describedby") ?? "");
      return field.getAttribute("aria-invalid") === "true" && spot && spot.textContent.includes("1e999");
    });
    await replaceText(page, "Recorder 2 Disk size (GB)", "2000");
    await untilShown(page, plannerFiguresOf(plan, folder));
  }));

// The plan's disk sizes to choose from: an opened plan's in their field,
// typed anew for every recorder's disk options, refused at their field with
// the options and the outputs waiting for them, kept across a reload, saved
// as typed, cleared by New plan and brought back by its undo.
test("the plan's disk sizes are shown, edited, refused at their field, kept and saved", () =>
  withBaseOpened(async (page, plan, folder) => {
    const sizes = "Disk sizes to choose from (GB)";
    const shownSizes = () => page.$eval("#disk-sizes", (field) => field.value);
    assert.equal(await shownSizes(), "8000, 2000");

    await replaceText(page, sizes, "4000 12000,10000");
    plan.disk_sizes_gb = [4000, 12000, 10000];
    await untilShown(page, plannerFiguresOf(plan, folder));

    const refused = await replaceText(page, sizes, "4000, 4000");
    await page.waitForFunction((field) => field.getAttribute("aria-invalid") === "true", {}, refused);
    const message = await refused.evaluate((field) => document.getElementById(field.getAttribute("aria-describedby")).textContent);
    assert.equal(message, "size 2: 4000 is given twice");
    const waiting = await page.$eval("section.recorder .not-computed", (line) => line.textContent);
    assert.equal(waiting, "Recorder 1 disk options not computed: fix Disk sizes to choose from (GB).");
    await press(page, "Export CSV");
    await page.waitForFunction(() => document.getElementById("message").textContent ===
      "fix Disk sizes to choose from (GB) first: size 2: 4000 is given twice");
    await page.waitForFunction(() => (localStorage.getItem("mondrel-planner-plan") ?? "").includes("4000, 4000"));
    await page.reload();
    await ready(page);
    await page.waitForSelector("#disk-sizes[aria-invalid=true]");

    await replaceText(page, sizes, "6000");
    plan.disk_sizes_gb = [6000];
    await untilShown(page, plannerFiguresOf(plan, folder));
    const saved = await downloaded(page, "Save plan", folder);
    assert.match(saved.bytes.toString(), /"disk_sizes_gb": \[6000\],/);

    await press(page, "New plan");
    await page.waitForFunction(() => document.getElementById("disk-sizes").value === "");
    await press(page, "Undo new plan");
    await page.waitForFunction(() => document.getElementById("disk-sizes").value === "6000");
    await untilShown(page, plannerFiguresOf(plan, folder));
  }, { ...BASE, disk_sizes_gb: [8000, 2000] }));
