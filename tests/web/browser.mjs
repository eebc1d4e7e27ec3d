// What the planner page's tests share: Debian's Chromium, headless, with a
// profile of its own for each test, driven by puppeteer-core; the page
// under test and the planner it must agree with, named on the command line.
//
//   node --test tests/web/<name>.test.mjs   (MONDREL_PAGE and MONDREL_PLANNER set)
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

export const PAGE = process.env.MONDREL_PAGE;
export const PLANNER = process.env.MONDREL_PLANNER;
if (!PAGE || !PLANNER) throw new Error("MONDREL_PAGE and MONDREL_PLANNER name the page and mondrel-plan");
export const PAGE_URL = pathToFileURL(PAGE).href;
// Long enough that only a fault reaches it, on a machine busy with other work.
export const DEADLINE_MS = 120000;

const FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--disable-quic"];
// The accessibility Chromium gives a screen reader, which it turns on when it
// finds one: the controls of a recorder not yet laid out (content-visibility)
// are in its tree, found by their names as a screen reader finds them. The
// tree puppeteer asks for alone leaves them out.
export const SCREEN_READER = "--force-renderer-accessibility";

// A folder of the test's own, removed with everything in it after the test.
export async function withFolder(test) {
  const folder = mkdtempSync(path.join(tmpdir(), "mondrel-page-"));
  try {
    return await test(folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Debian's Chromium, headless, on the profile in the folder `profile`, as
// a screen reader's user has it unless `screenReader` is false.
export function launchBrowser(profile, { screenReader = true } = {}) {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [...FLAGS, ...(screenReader ? [SCREEN_READER] : []), `--user-data-dir=${profile}`],
    protocolTimeout: DEADLINE_MS,
  });
}

// A Chromium of the test's own, with an empty profile, ended with the test.
export function withBrowser(test, options = {}) {
  return withFolder(async (profile) => {
    const browser = await launchBrowser(profile, options);
    try {
      return await test(browser, profile);
    } finally {
      await browser.close();
    }
  });
}

// The page opened from its file and ready, every request it makes noted;
// at `viewport` where one is given.
export async function openPage(browser, viewport = null) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  page.setDefaultTimeout(DEADLINE_MS);
  page.requests = [];
  page.problems = [];
  page.on("request", (request) => page.requests.push(request.url()));
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
  });
  await page.goto(PAGE_URL);
  await ready(page);
  return page;
}

export async function ready(page) {
  await page.waitForSelector("body[data-ready=true]");
}

// The planner's output for a plan file: its standard output, or its message.
export function planner(args, env = {}, cwd = undefined) {
  try {
    const options = { env: { ...process.env, ...env }, cwd, maxBuffer: 1 << 30, stdio: ["ignore", "pipe", "pipe"] };
    return { status: 0, out: execFileSync(PLANNER, args, options) };
  } catch (error) {
    return { status: error.status, out: error.stdout, err: error.stderr.toString() };
  }
}

// `element` brought into the window and clicked once it stands still: a
// recorder that nears the window is laid out in the frames after a scroll
// (content-visibility), and what stands below it moves.
export async function clickSteady(page, element, options = {}) {
  await element.evaluate((e) => e.scrollIntoView({ block: "center" }));
  const deadline = Date.now() + DEADLINE_MS;
  const place = () => element.evaluate((e) => new Promise((resolve) =>
    requestAnimationFrame(() => { const box = e.getBoundingClientRect(); resolve(`${box.x} ${box.y}`); })));
  for (let before = await place(), now = await place(); now !== before; before = now, now = await place()) {
    if (Date.now() > deadline) throw new Error("the element never stood still");
  }
  await element.click(options);
}

// Presses the button named `name` (clickSteady).
export async function press(page, name) {
  await clickSteady(page, await page.waitForSelector(`aria/${name}`));
}

// The control named `name` (an accessible name, "Recorder 2 row 1 Audio"),
// or null; a field seldom changed is shown first by pressing its recorder's
// or its row's "More fields", after which it has its name.
export async function controlNamed(page, name) {
  const query = `[aria-label="${name}"]`;
  const found = await page.$(query);
  if (found) return found;
  const owner = /^Recorder \d+( row \d+)?/.exec(name);
  const more = owner && (await page.$(`[aria-label="${owner[0]} More fields"][aria-expanded=false]`));
  if (!more) return null;
  await clickSteady(page, more);
  return page.waitForSelector(query);
}

// Opens a plan file through "Open plan" and its file picker.
export async function openThroughPicker(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("aria/Open plan")]);
  await chooser.accept([file]);
}

// The file the page downloads when the button named `name` is pressed,
// once Chromium has written it whole: {name, bytes}.
export async function downloaded(page, name, folder) {
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: folder, eventsEnabled: true });
  const names = new Map();
  session.on("Browser.downloadWillBegin", (event) => names.set(event.guid, event.suggestedFilename));
  const done = new Promise((resolve, reject) => {
    session.on("Browser.downloadProgress", (event) => {
      if (event.state === "completed") resolve(event.guid);
      if (event.state === "canceled") reject(new Error("the download was cancelled"));
    });
  });
  await page.click(`aria/${name}`);
  const guid = await done;
  await session.detach();
  return { name: names.get(guid), bytes: readFileSync(path.join(folder, guid)) };
}
