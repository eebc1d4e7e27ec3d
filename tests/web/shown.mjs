// What the page shows, and what mondrel-plan shows for the same plan, as the
// same shape: for each recorder its heading, its figures as label and value,
// each channel's data per hour and per day, and with a target its disk
// options; and the plan's totals.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { isDeepStrictEqual } from "node:util";

import { DEADLINE_MS, planner } from "./browser.mjs";

export async function shownFigures(page) {
  return page.evaluate(() => {
    const cells = (row) => [...row.querySelectorAll("th, td")].map((cell) => cell.textContent);
    return {
      recorders: [...document.querySelectorAll("section.recorder")].map((section) => ({
        heading: section.querySelector("h2").textContent,
        rows: [...section.querySelectorAll(".recorder-figures tr")].map(cells),
        channels: [...section.querySelectorAll("tr[data-row]")].map((row) =>
          [...row.querySelectorAll("td.figure")].map((cell) => cell.textContent)),
        options: [...section.querySelectorAll("table.options tbody tr")].map(cells),
      })),
      totals: [...document.querySelectorAll("#totals tr")].map(cells),
    };
  });
}

// What the page shows while the recorder at `index` holds a value the
// planner refuses, where it showed `before`: no figure of that recorder,
// and every total but the number of recorders marked with the field to fix.
export function refusedShown(before, index, fix) {
  const shown = structuredClone(before);
  const recorder = shown.recorders[index];
  recorder.rows = [];
  recorder.options = [];
  recorder.channels = recorder.channels.map((figures) => figures.map(() => "—"));
  shown.totals = shown.totals.map(([label, value], k) => [label, k === 0 ? value : `not computed: ${fix}`]);
  return shown;
}

// The table's recorders, each entry's channels once (as the page shows them),
// and the totals of the JSON format, each figure as the planner writes it.
export function plannerFigures(planFile, counts) {
  const table = planner([planFile]).out.toString();
  const json = planner(["--format", "json", planFile]).out.toString();
  const recorders = [];
  // A row of figures: its label, and its value after two spaces or more.
  const labelled = (line) => /^(.*?\S)\s{2,}(\S.*)$/.exec(line).slice(1);
  let part = null;
  for (const line of table.split("\n")) {
    const heading = /^Recorder \d+(: .*)?$/.exec(line);
    if (heading) {
      recorders.push({ heading: line, rows: [], channels: [], options: [] });
      part = "head";
    } else if (line === "Plan") {
      part = "plan";
    } else if (line === "Disk options") {
      part = "option headings";  // a table of its own after the figures
    } else if (part === "option headings") {
      part = "options";
    } else if (part === "options" && line !== "") {
      // Its cells apart by two spaces or more, empty ones after "not reachable" and last.
      let cells = line.trim().split(/\s{2,}/);
      if (cells[1] === "not reachable") cells = [...cells.slice(0, 2), "", "", "", "", ...cells.slice(2)];
      recorders.at(-1).options.push([...cells, ...Array(8 - cells.length).fill("")]);
    } else if (line === "") {
      if (part === "channels") part = "rows";
    } else if (part === "head") {
      part = "channels";
    } else if (part === "channels") {
      recorders.at(-1).channels.push(line.trim().split(/\s+/).slice(-2));
    } else if (part === "rows") {
      recorders.at(-1).rows.push(labelled(line));
    }
  }
  // An entry of `count` channels is shown once on the page.
  recorders.forEach((recorder, r) => {
    const entries = [];
    let at = 0;
    for (const count of counts[r]) {
      entries.push(recorder.channels[at]);
      at += count;
    }
    recorder.channels = entries;
  });
  // The totals' figures as the JSON format writes them, in the page's order.
  const totals = /"totals":\{(.*)\}\}/.exec(json)[1];
  const figure = (key) => new RegExp(`"${key}":([^,}]+)`).exec(totals)[1].replace(/^null$/, "not reachable");
  const labels = [["Recorders", "recorders"], ["Channels", "channels"], ["Disks", "disks"],
    ["Total Data/Hour (Mbyte)", "total_hour_mbyte"], ["Total Data/Day (Gbyte)", "total_day_gbyte"],
    ["Incoming (Mbps)", "incoming_mbps"], ["Capacity (GB)", "capacity_gb"], ["Disks to buy", "disks_to_buy"]];
  return { recorders, totals: labels.map(([label, key]) => [label, figure(key)]) };
}

// The `count` of each entry of each recorder of a plan.
export function entryCounts(planText) {
  return JSON.parse(planText).recorders.map((recorder) => recorder.channels.map((channel) => channel.count ?? 1));
}

// Waits until the page shows `expected`, frame by frame, up to the deadline;
// fails with what it shows then.
export async function untilShown(page, expected, context = "") {
  const deadline = Date.now() + DEADLINE_MS;
  let shown;
  for (;;) {
    shown = await shownFigures(page);
    if (isDeepStrictEqual(shown, expected)) return;
    if (Date.now() > deadline) break;
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  }
  assert.deepEqual(shown, expected, context);
}

// The figures mondrel-plan gives for a plan (an object), through a file.
export function plannerFiguresOf(plan, folder) {
  const text = JSON.stringify(plan);
  const file = path.join(folder, "expected.json");
  writeFileSync(file, text);
  return plannerFigures(file, entryCounts(text));
}
