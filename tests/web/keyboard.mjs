// A user who plans recorders with the keyboard alone, as the three
// recorders: Tab from control to control (each Tab a key press), each
// letter or digit typed a key press, a list's entry picked by its first
// letter or an arrow, a button pressed with Enter. Every key is counted, and
// every refusal the page shows on the way (a field marked invalid, figures
// not computed).
// The three recorders, as their plan and as the keys that give it: the
// fields in the order Tab reaches them, each with what is typed or picked.
export const THREE_RECORDERS = {
  plan: {
    recorders: [
      { name: "Lobby", disk_gb: 4000, retention_days: 30,
        channels: [{ resolution: "4MP", codec: "h265", fps: 15, count: 8 }] },
      { name: "Car park", retention_days: 14,
        channels: [{ resolution: "1080p", codec: "h264", fps: 30, scene: "high", count: 6 }] },
      { name: "Warehouse", disks: { size_gb: 8000, count: 4, raid: "5" }, retention_days: 60, max_incoming_mbps: 100,
        channels: [{ resolution: "5MP", codec: "h265", fps: 10, scene: "medium", recording_percent: 30, count: 16 }] },
    ],
  },
  // [the control's accessible name, the keys pressed there]: a text is typed
  // a character a key, an array is keys pressed by name.
  steps: [
    ["Recorder 1 Name", "Lobby"],
    ["Recorder 1 Retention (days)", "30"],
    ["Recorder 1 Disk size (GB)", "4000"],
    ["Recorder 1 row 1 Count", "8"],
    ["Recorder 1 row 1 Records by", "c", { unlessShown: "Camera" }],
    ["Recorder 1 row 1 Resolution", "4"],
    ["Recorder 1 row 1 FPS", "15", { unlessShown: true }],
    ["Recorder 1 row 1 Codec", ["ArrowDown"]],
    ["Add recorder", ["Enter"]],
    ["Recorder 2 Name", "Car park"],
    ["Recorder 2 Retention (days)", "14"],
    ["Recorder 2 row 1 Count", "6"],
    ["Recorder 2 row 1 Records by", "c", { unlessShown: "Camera" }],
    ["Recorder 2 row 1 Resolution", "1", { unlessShown: "1080p" }],
    ["Recorder 2 row 1 FPS", "30"],
    ["Recorder 2 row 1 Scene", "h"],
    ["Add recorder", ["Enter"]],
    ["Recorder 3 Name", "Warehouse"],
    ["Recorder 3 Retention (days)", "60"],
    ["Recorder 3 Disk size (GB)", "8000"],
    ["Recorder 3 Disks", "4"],
    ["Recorder 3 RAID", "5"],
    ["Recorder 3 More fields", ["Enter"]],
    ["Recorder 3 Max incoming (Mbps)", "100"],
    ["Recorder 3 row 1 Count", "16"],
    ["Recorder 3 row 1 Records by", "c", { unlessShown: "Camera" }],
    ["Recorder 3 row 1 Resolution", "5"],
    ["Recorder 3 row 1 FPS", "10"],
    ["Recorder 3 row 1 Codec", ["ArrowDown"]],
    ["Recorder 3 row 1 Scene", "m"],
    ["Recorder 3 row 1 More fields", ["Enter"]],
    ["Recorder 3 row 1 Recording (%)", "30"],
  ],
};

function focusedName(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    return focused ? focused.getAttribute("aria-label") || focused.textContent.trim() : "";
  });
}

// What the page refuses now: the names of the fields marked invalid.
function refusedNow(page) {
  return page.evaluate(() => [...document.querySelectorAll("[aria-invalid=true]")].map((field) => field.getAttribute("aria-label")));
}

// The value a control shows: a list's entry by its text, a field's text.
function shownValue(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    return focused.tagName === "SELECT" ? focused.selectedOptions[0].textContent : focused.value;
  });
}

// Plays `steps` on a page just opened; gives the keys pressed, the Tabs
// among them and the refusals met.
export async function playKeys(page, steps) {
  let keys = 0;
  let tabs = 0;
  const refusals = [];
  const press = async (key) => {
    await page.keyboard.press(key);
    keys += 1;
    if (key === "Tab") tabs += 1;
    for (const field of await refusedNow(page)) if (!refusals.includes(field)) refusals.push(field);
  };
  for (const [name, typed, { unlessShown } = {}] of steps) {
    // Tab until the control has the focus; a page that never gets there fails.
    for (let tabs = 0; (await focusedName(page)) !== name; ++tabs) {
      if (tabs > 200) throw new Error(`Tab never reached "${name}"`);
      await press("Tab");
    }
    const shown = await shownValue(page);
    if (unlessShown === true ? shown === typed : shown === unlessShown) continue;
    for (const key of typeof typed === "string" ? [...typed] : typed) await press(key);
  }
  return { keys, tabs, refusals };
}
