// The page at a phone's, a laptop's and a wide screen's size, in the light
// and the dark scheme: no control outside the window or hidden by a box
// that scrolls or clips it, no text of a button or a field cut, every
// control a target of 24 × 24 CSS pixels at least, nothing to scroll
// sideways; no text past the window, outside its box or cut by a box that
// clips it, and no word broken across lines; and axe-core finds nothing to
// mend in either scheme.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { DEADLINE_MS, openPage, openThroughPicker, withBrowser, withFolder } from "./browser.mjs";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const SIZES = [
  { width: 390, height: 844 },
  { width: 1366, height: 768 },
  { width: 1920, height: 1080 },
];
const SCHEMES = ["light", "dark"];
const EXAMPLE = fileURLToPath(new URL("../../plan/example-plan.json", import.meta.url));

// Every kind of field and row, with long names and long numbers.
const PLAN = {
  name: "Distribution centre, north site",
  recorders: [
    { name: "Loading bay recorder with a long name", disks: { size_gb: 8000, count: 4, raid: "5" },
      retention_days: "RETENTION", max_incoming_mbps: 100,
      channels: [
        { name: "Dock door 12, north-east corner", bit_rate_kbps: 16384, count: 12, hours_per_day: 12.5 },
        { name: "Yard", resolution: "12MP", codec: "h265", fps: 25, scene: "medium", recording_percent: 30 },
        { resolution: "WHD1", fps: 30, audio: false },
        { resolution: "2688x1520", codec: "h264", fps: 10, scene: "high" },
      ] },
    { name: "Office", disk_gb: 4000, retention_days: 30, channels: [{ bit_rate_kbps: 2048, count: 4 }] },
  ],
};

// What does not fit, as "name: why", for the window as it stands.
function misfits(page) {
  return page.evaluate(() => {
    const found = [];
    const canvas = document.createElement("canvas").getContext("2d");
    const textWidth = (element, text) => {
      const style = getComputedStyle(element);
      canvas.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      return canvas.measureText(text).width;
    };
    const nameOf = (element) =>
      element.getAttribute("aria-label") || element.id || element.textContent.trim() || element.tagName;
    const clippers = (element) => {
      const boxes = [];
      for (let up = element.parentElement; up; up = up.parentElement) {
        const style = getComputedStyle(up);
        if (style.overflowX !== "visible" || style.overflowY !== "visible") boxes.push(up);
      }
      return boxes;
    };
    if (document.documentElement.scrollWidth > innerWidth) {
      found.push(`the page: ${document.documentElement.scrollWidth} px wide in a window of ${innerWidth}`);
    }
    for (const element of document.querySelectorAll("button, input, select, label, h1, h2, caption, th, td")) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 && box.height === 0) continue;
      const name = nameOf(element);
      if (box.left < -0.5 || box.right > innerWidth + 0.5) {
        found.push(`${name}: from ${Math.round(box.left)} to ${Math.round(box.right)} px`);
      }
      for (const clipper of clippers(element)) {
        const frame = clipper.getBoundingClientRect();
        const inside = box.left >= frame.left - 0.5 && box.right <= frame.right + 0.5;
        if (!inside && clipper !== document.documentElement && clipper !== document.body) {
          found.push(`${name}: clipped by ${clipper.tagName}.${clipper.className}`);
        }
      }
      if (!["BUTTON", "INPUT", "SELECT"].includes(element.tagName)) continue;
      if (box.width < 24 || box.height < 24) {
        found.push(`${name}: a target of ${box.width.toFixed(1)} × ${box.height.toFixed(1)} px`);
      }
      const style = getComputedStyle(element);
      const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      if (element.tagName === "BUTTON" && element.scrollWidth > element.clientWidth + 0.5) {
        found.push(`${name}: its text is cut`);
      }
      if (element.tagName === "INPUT" && element.type === "text" && element.value) {
        const width = textWidth(element, element.value);
        if (width > room + 0.5) found.push(`${name}: "${element.value}" needs ${width.toFixed(1)} px, has ${room}`);
      }
      if (element.tagName === "SELECT") {
        // The list's arrow takes some of its room.
        const width = textWidth(element, element.selectedOptions[0].textContent) + 16;
        if (width > room + 0.5) found.push(`${name}: its entry needs ${width.toFixed(1)} px, has ${room}`);
      }
    }
    return found;
  });
}

// Text that does not fit, as "the text: why": a word broken across lines,
// text past the window's edges, outside its element's box, or cut by a box
// that clips it. Text a scroll container holds may run past the window
// where the container has a name and takes the keyboard's focus.
function textMisfits(page) {
  return page.evaluate(() => {
    const found = [];
    const reachable = (box) =>
      ["auto", "scroll"].includes(getComputedStyle(box).overflowX) &&
      box.tabIndex >= 0 &&
      (box.getAttribute("aria-label") || box.getAttribute("aria-labelledby"));
    // Hidden from sight on purpose (for a screen reader alone).
    const unseen = (element) => {
      for (let up = element; up; up = up.parentElement) {
        const style = getComputedStyle(up);
        if (style.position === "absolute" && style.clip !== "auto") return true;
      }
      return false;
    };
    const lines = (rects) => new Set([...rects].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!node.data.trim() || parent.closest("script, style, select, textarea") || unseen(parent)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
      if (rects.length === 0) continue;
      const text = node.data.trim().slice(0, 40);
      for (const word of node.data.matchAll(/[\p{L}\p{N}]+(?:[.,][\p{L}\p{N}]+)*/gu)) {
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        if (lines(range.getClientRects()) > 1) found.push(`"${word[0]}" in "${text}": broken across lines`);
      }
      const left = Math.min(...rects.map((r) => r.left));
      const right = Math.max(...rects.map((r) => r.right));
      let scrolled = false;
      for (let up = parent; up && up !== document.body; up = up.parentElement) {
        const style = getComputedStyle(up);
        if (style.overflowX === "visible" && style.overflowY === "visible") continue;
        const frame = up.getBoundingClientRect();
        if (reachable(up)) scrolled = true;
        else if (left < frame.left - 0.5 || right > frame.right + 0.5) {
          found.push(`"${text}": cut by ${up.tagName}.${up.className}`);
        }
      }
      const box = parent.getBoundingClientRect();
      if (left < box.left - 0.5 || right > box.right + 0.5) {
        found.push(`"${text}": from ${Math.round(left)} to ${Math.round(right)} px, outside its ${parent.tagName} of ${Math.round(box.left)} to ${Math.round(box.right)} px`);
      }
      if (!scrolled && (left < -0.5 || right > innerWidth + 0.5)) {
        found.push(`"${text}": from ${Math.round(left)} to ${Math.round(right)} px, past the window of ${innerWidth}`);
      }
    }
    return found;
  });
}

// axe-core's findings in what is laid out and not looked at before: a part
// of the page away from the window is not laid out (content-visibility), and
// has no size or colour to judge. The page around the recorders is looked
// at each time.
async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(AXE);
  return page.evaluate(async () => {
    const seen = window.partsSeen;
    const laidOut = (part) => part.firstElementChild.checkVisibility({ contentVisibilityAuto: true });
    const parts = [...document.querySelectorAll("section.recorder, tr[data-row]")];
    const fresh = parts.filter((part) => laidOut(part) && !seen.has(part));
    const excluded = parts.filter((part) => !laidOut(part) || seen.has(part));
    const results = await window.axe.run({ include: [document, ...fresh], exclude: excluded }, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"] },
    });
    for (const part of fresh) seen.add(part);
    return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  });
}

// Until what is laid out stands still: the parts of the page that near the
// window are laid out in the frames after a scroll, and what follows moves.
async function steady(page) {
  const deadline = Date.now() + DEADLINE_MS;
  const shape = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
    resolve(`${document.documentElement.scrollHeight} ${scrollY}`))));
  for (let before = await shape(), now = await shape(); now !== before; before = now, now = await shape()) {
    if (Date.now() > deadline) throw new Error("the page never stood still");
  }
}

// The page looked at from top to bottom, half a window at a time, each
// part laid out as it nears the window: what does not fit anywhere, and
// what axe-core finds.
async function misfitsThroughout(page) {
  const found = new Set();
  const violations = new Set();
  await page.evaluate(() => { window.partsSeen = new Set(); });
  for (let top = 0; ; ) {
    await page.evaluate((y) => window.scrollTo(0, y), top);
    await steady(page);
    for (const misfit of [...(await misfits(page)), ...(await textMisfits(page))]) found.add(misfit);
    for (const violation of await axeViolations(page)) violations.add(violation);
    const { end, step, y } = await page.evaluate(() => ({
      end: scrollY + innerHeight >= document.documentElement.scrollHeight - 1,
      step: Math.floor(innerHeight / 2),
      y: scrollY,
    }));
    if (end) break;
    top = y + step;
  }
  return { misfits: [...found], violations: [...violations] };
}

// The plans looked at: the test's own, with a message at a field, and the
// example plan, whose recorders each show their disk options.
const CASES = [
  {
    plan: (folder) => {
      const file = path.join(folder, "plan.json");
      // A retention of 20 digits, which JavaScript's numbers do not hold.
      writeFileSync(file, JSON.stringify(PLAN).replace('"RETENTION"', "18446744073709551615"));
      return file;
    },
    prepare: async (page) => {
      const bitRate = await page.$('[aria-label="Recorder 2 row 1 Bit rate (Kbps)"]');
      await bitRate.evaluate((field) => field.select());
      await page.keyboard.type("many");
      await page.waitForSelector("[aria-invalid=true]");
    },
  },
  { plan: () => EXAMPLE, prepare: async () => {} },
];

test("every control and every text fits at a phone's, a laptop's and a wide screen's size, in both schemes", () =>
  withFolder(async (folder) => {
    await withBrowser(async (browser) => {
      for (const { plan, prepare } of CASES) {
        const file = plan(folder);
        for (const scheme of SCHEMES) {
          const page = await openPage(browser, SIZES[0]);
          await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
          await openThroughPicker(page, file);
          await page.waitForFunction(() => document.querySelector("section.recorder figure, section.recorder .verdict"));
          await prepare(page);
          for (const size of SIZES) {
            await page.setViewport(size);
            const where = `${path.basename(file)} at ${size.width} × ${size.height}, ${scheme}`;
            const { misfits: found, violations } = await misfitsThroughout(page);
            assert.deepEqual(found, [], where);
            assert.deepEqual(violations, [], `axe-core: ${where}`);
          }
          assert.deepEqual(page.problems, []);
          await page.close();
        }
      }
    });
  }));
