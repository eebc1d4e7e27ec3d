// Each recorder's verdict in words and numbers, its line in the plan's
// summary and its bar's numbers, held against mondrel-plan's figures for
// the same plan: the days kept against the days wanted (the days short
// being the days wanted less the days kept as shown), the disks of its size
// that keep them, the size each disk would need, and the incoming bandwidth
// against its most.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { openPage, openThroughPicker, withBrowser, withFolder } from "./browser.mjs";
import { plannerFiguresOf } from "./shown.mjs";

const PLAN = {
  name: "Verdicts",
  recorders: [
    { name: "Short", disk_gb: 4000, retention_days: 30.5, max_incoming_mbps: 30,
      channels: [{ bit_rate_kbps: 4096, count: 8 }] },
    { name: "Met", disks: { size_gb: 4000, count: 4, raid: "5" }, retention_days: 10, max_incoming_mbps: 100,
      channels: [{ bit_rate_kbps: 4096, count: 8 }] },
    { name: "No target", disk_gb: 2000, channels: [{ resolution: "4MP", codec: "h265", fps: 15 }] },
    { name: "Never full", retention_days: 30, channels: [{ bit_rate_kbps: 32, hours_per_day: 1e-36 }] },
    { name: "Out of reach", disk_gb: 1, retention_days: 1000, channels: [{ bit_rate_kbps: 100000, count: 99 }] },
  ],
};

// "b" less "a", two decimals written out, to their last decimal.
function difference(larger, smaller) {
  const decimals = Math.max(...[larger, smaller].map((n) => (n.split(".")[1] ?? "").length), 2);
  const scaled = (n) => {
    const [whole, fraction = ""] = n.split(".");
    return BigInt(whole + fraction.padEnd(decimals, "0"));
  };
  const digits = (scaled(larger) - scaled(smaller)).toString().padStart(decimals + 1, "0");
  return (digits.slice(0, -decimals) + "." + digits.slice(-decimals)).replace(/(\.\d\d\d*?)0+$/, "$1");
}

// What the page should say of a recorder, from the planner's rows.
function expectedVerdict(recorder, rows) {
  const row = (label) => rows.find(([name]) => name === label)?.[1];
  const days = row("HDD Full record time (Day)");
  const wanted = recorder.retention_days === undefined ? null : String(recorder.retention_days);
  const lines = [];
  if (days === "Unlimited") lines.push("Keeps every day (Unlimited)" + (wanted ? `: the ${wanted} days wanted are met` : ""));
  else if (!wanted) lines.push(`Keeps ${days} days`);
  else if (Number(days) >= Number(wanted)) lines.push(`Keeps ${days} days: the ${wanted} days wanted are met`);
  else lines.push(`Keeps ${days} of the ${wanted} days wanted: ${difference(wanted, days)} days short`);
  if (wanted) {
    const size = `${row("HDD Size (GB)")} GB`;
    const raid = recorder.disks?.raid ? ` in RAID ${recorder.disks.raid}` : "";
    const needed = row("Disks needed");
    lines.push(needed === "not reachable"
      ? `No number of disks of ${size}${raid} keeps the ${wanted} days`
      : `${needed} ${needed === "1" ? "disk" : "disks"} of ${size}${raid} ${needed === "1" ? "keeps" : "keep"} the ${wanted} days`);
    const count = recorder.disks?.count ?? 1;
    const its = `${count} ${count === 1 ? "disk" : "disks"}`;
    const perDisk = row("HDD Size needed (GB)");
    lines.push(perDisk === "not reachable"
      ? `HDD Size needed: no size per disk keeps them with its ${its}`
      : `HDD Size needed: ${perDisk} GB per disk, for its ${its}`);
  }
  const incoming = row("Incoming (Mbps)");
  const most = recorder.max_incoming_mbps;
  if (most === undefined) lines.push(`Incoming ${incoming} Mbps`);
  else if (incoming.endsWith(" (over)")) lines.push(`Incoming ${incoming.replace(" (over)", "")} Mbps: over the most of ${most} Mbps`);
  else lines.push(`Incoming ${incoming} Mbps of at most ${most} Mbps`);
  const summary = [row("Incoming (Mbps)"), wanted ? `${days} of ${wanted}` : days, wanted ? row("Disks needed") : "—"];
  return { lines, summary, bar: days === "Unlimited" ? (wanted ? `${days} of ${wanted}` : days) : `${summary[1]} days` };
}

test("each recorder's verdict, summary line and bar say its figures in words and numbers", () =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser);
      const file = path.join(folder, "plan.json");
      writeFileSync(file, JSON.stringify(PLAN));
      await openThroughPicker(page, file);
      await page.waitForFunction((n) => document.querySelectorAll("section.recorder").length === n, {}, PLAN.recorders.length);
      const shown = await page.evaluate(() => ({
        verdicts: [...document.querySelectorAll("section.recorder")].map((section) =>
          [...section.querySelectorAll(".verdict, .verdict-lines li")].map((line) => line.textContent)),
        summary: [...document.querySelectorAll("#summary tbody tr")].map((line) =>
          [...line.querySelectorAll("td")].slice(1).map((cell) => cell.textContent)),
        bars: [...document.querySelectorAll(".bar-days")].map((bar) => bar.textContent),
      }));
      const figures = plannerFiguresOf(PLAN, folder);
      PLAN.recorders.forEach((recorder, k) => {
        const expected = expectedVerdict(recorder, figures.recorders[k].rows);
        assert.deepEqual(shown.verdicts[k], expected.lines, recorder.name);
        assert.deepEqual(shown.summary[k], expected.summary, recorder.name);
        assert.equal(shown.bars[k], expected.bar, recorder.name);
      });
      assert.deepEqual(page.problems, []);
    });
  }));

// On a phone, where a recorder is one column, its verdict follows its fields
// and comes before its disk options, whose cards would push it screens away.
test("on a phone each verdict stands before the recorder's disk options", () =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      const page = await openPage(browser, { width: 390, height: 844 });
      const file = path.join(folder, "plan.json");
      writeFileSync(file, JSON.stringify(PLAN));
      await openThroughPicker(page, file);
      await page.waitForFunction(() => document.querySelectorAll("section.recorder .recorder-options").length > 0);
      const order = await page.evaluate(() =>
        [...document.querySelectorAll("section.recorder")]
          .filter((section) => section.querySelector(".recorder-options"))
          .map((section) => {
            const top = (selector) => section.querySelector(selector).getBoundingClientRect().top;
            return { name: section.getAttribute("aria-label"), before: top(".verdict") < top(".recorder-options") };
          }));
      assert.ok(order.length > 0);
      for (const { name, before } of order) assert.ok(before, name);
      assert.deepEqual(page.problems, []);
    });
  }));
