// The README's picture of the planner page: the example plan opened in it,
// in headless Chromium at 1440 × 1000 CSS pixels (tools/page-picture.sh).
import { fileURLToPath } from "node:url";

import { openPage, openThroughPicker, withBrowser } from "../tests/web/browser.mjs";

const [picture] = process.argv.slice(2);
await withBrowser(async (browser) => {
  const page = await openPage(browser);
  await page.setViewport({ width: 1440, height: 1000 });
  await openThroughPicker(page, fileURLToPath(new URL("../plan/example-plan.json", import.meta.url)));
  await page.waitForFunction(() => document.querySelectorAll("section.recorder").length === 3);
  await page.screenshot({ path: picture });
});
