// The page: one state (plan.js), changed only by the actions of one table
// (actions.js), the compiled planner kept in step with it (sync.js), the
// page drawn from it (view.js), and the plan kept in this browser
// (storage.js). The page's events name their recorder, row and field by
// ids, which the actions take.
import { render } from "lit-html";

import { actions } from "./actions.js";
import { download, fileBaseName, planFileBytes } from "./files.js";
import {
    emptyState,
    fromFirstKeptForm,
    keptState,
    newRecorder,
    placeOf,
    recorderHeading,
    restored,
    withIds,
    withRowIds,
} from "./plan.js";
import { Planner, PlannerFull } from "./planner.js";
import { mendToolbars, onToolbarKey, roveTo } from "./roving.js";
import { Keeper, keptText } from "./storage.js";
import { PlannerInStep } from "./sync.js";
import { pageView } from "./view.js";

// What the page keeps in this browser, in this shape.
const keptShape = 2;
// Edits are kept once typing pauses this long; every other change at once.
const typingPauseMs = 300;
const keptWhenTypingPauses = new Set(["edit", "rename", "editDiskSizes", "toggleMore"]);
const keptAtOnce = new Set(["add", "duplicate", "remove", "move", "addRow", "duplicateRow", "removeRow", "moveRow"]);
["new", "open", "undo"].forEach((name) => keptAtOnce.add(name));

// The other button of a pair, which takes the focus where the one pressed
// is disabled.
const otherButton = {
    up: "down",
    down: "up",
    "row-up": "row-down",
    "row-down": "row-up",
    "previous-page": "next-page",
    "next-page": "previous-page",
};

// The actions of the buttons of recorders and rows, by their data-action.
const buttonActions = {
    duplicate: (id) => ["duplicate", { id }],
    remove: (id) => ["remove", { id }],
    up: (id) => ["move", { id, by: -1, action: "up" }],
    down: (id) => ["move", { id, by: 1, action: "down" }],
    "add-row": (id) => ["addRow", { id }],
    "duplicate-row": (id, rowId) => ["duplicateRow", { id, rowId }],
    "remove-row": (id, rowId) => ["removeRow", { id, rowId }],
    "row-up": (id, rowId) => ["moveRow", { id, rowId, by: -1, action: "row-up" }],
    "row-down": (id, rowId) => ["moveRow", { id, rowId, by: 1, action: "row-down" }],
};

class PlannerPage {
    constructor(planner, state, root, keeper) {
        this.planner = planner;
        this.inStep = new PlannerInStep(planner);
        this.state = state;
        this.root = root;
        this.focused = 0;
        this.announced = "";
        this.keepTimer = 0;
        this.keeper = keeper;
        keeper.said = (text) => this.dispatch("kept", { text });
    }

    // The state after `name`, with the planner in step and the page drawn;
    // a plan the planner cannot take leaves the state as it was.
    dispatch(name, detail = {}) {
        const before = this.state;
        try {
            this.state = this.inStep.synced(actions[name](before, detail));
        } catch (error) {
            if (!(error instanceof PlannerFull)) throw error;
            return this.plannerFull(before, error.message);
        }
        this.draw();
        if (keptAtOnce.has(name)) this.keepNow();
        if (keptWhenTypingPauses.has(name)) this.keepSoon();
    }

    // The planner is given the plan as it was before the change again,
    // started anew where it stopped.
    async plannerFull(before, why) {
        if (this.planner.stopped) await this.planner.restart();
        this.inStep.forget();
        this.state = this.inStep.synced({ ...before, message: why });
        this.draw();
    }

    draw() {
        const typedIn = document.activeElement === document.body ? null : document.activeElement;
        const stood = typedIn ? typedIn.getBoundingClientRect().top : 0;
        render(pageView(this.state), this.root);
        mendToolbars(this.root);
        this.focus();
        const announce = this.state.announce;
        if (announce && announce !== this.announced) this.say(announce);
        const active = document.activeElement;
        // The field being typed in stays where it stood while what follows
        // it grows or shrinks (figures become "not computed" and back).
        if (typedIn && active === typedIn) {
            window.scrollBy(0, active.getBoundingClientRect().top - stood);
        }
        // A message at the field being typed in is brought into view with it.
        if (active && active.getAttribute("aria-invalid") === "true") {
            active.scrollIntoView({ block: "nearest" });
            document.getElementById(active.getAttribute("aria-describedby")).scrollIntoView({ block: "nearest" });
        }
    }

    focus() {
        const target = this.state.focus;
        if (!target || target.token === this.focused) return;
        this.focused = target.token;
        const within = (selector, inside = document) => inside && inside.querySelector(selector);
        const section = target.page ? null : within(`section[data-recorder-id="${target.recorder}"]`);
        const row = target.row === undefined ? section : within(`tr[data-row-id="${target.row}"]`, section);
        const find = (what) =>
            target.page ? document.getElementById(what) : within(`[data-key="${what}"], [data-action="${what}"]`, row);
        let element;
        if (target.first) {
            element = within("input, select", row);
        } else {
            const what = target.page ?? target.action ?? target.key;
            element = find(what);
            if (element && element.disabled && target.moved) element = find(otherButton[what]);
        }
        if (element) element.focus();
    }

    say(text) {
        this.announced = text;
        document.getElementById("announcer").textContent = text;
    }

    keptText() {
        const kept = (withUndo) =>
            JSON.stringify({ mondrelPlannerPage: keptShape, state: keptState(this.state, withUndo) });
        const whole = kept(true);
        // A plan undone away may be large; the quick copy holds the plan without it.
        return [whole, this.state.undo ? kept(false) : whole];
    }

    keepSoon() {
        clearTimeout(this.keepTimer);
        this.keepTimer = setTimeout(() => this.keepNow(), typingPauseMs);
    }

    keepNow() {
        clearTimeout(this.keepTimer);
        this.keepTimer = 0;
        this.keeper.keep(...this.keptText());
    }

    flush() {
        if (this.keepTimer) this.keepNow();
    }

    // A field left: the recorder's days said, when they changed.
    announceRecorder(id) {
        const at = placeOf(this.state, id);
        if (at < 0) return;
        const recorder = this.state.recorders[at];
        const result = recorder.result;
        const what = !result
            ? ""
            : result.error
              ? "figures not computed: " + result.error.fix
              : result.figures.verdict[0];
        const text = recorderHeading(at + 1, recorder) + ": " + what;
        if (what && text !== this.announced) this.say(text);
    }

    async openFile(file) {
        let answer;
        try {
            answer = this.planner.open(file.name, await planFileBytes(file), this.state.nextId);
        } catch (error) {
            return this.dispatch("say", { text: error.message });
        }
        if (answer.error) return this.dispatch("say", { text: answer.error.message });
        const [recorders, next] = withRowIds(
            { ...this.state, nextId: this.state.nextId + answer.recorders.length },
            answer.recorders,
        );
        this.inStep.adopt(recorders, answer.diskSizes);
        this.dispatch("open", { name: answer.name, diskSizes: answer.diskSizes, recorders, nextId: next.nextId });
    }

    // Downloads what `answer` gives for the plan's file name, or says why it
    // cannot: a value refused is mended first, in every format and in the
    // plan saved alike.
    downloaded(answer, extension, type) {
        const baseName = fileBaseName(this.state.name);
        let answered;
        try {
            answered = answer(baseName);
        } catch (error) {
            if (!(error instanceof PlannerFull)) throw error;
            return this.plannerFull(this.state, error.message);
        }
        if (answered.message !== undefined) return this.dispatch("say", { text: answered.message });
        this.dispatch("say", { text: "" });
        download(answered.bytes, baseName + extension, type);
    }

    written(format, extension, type) {
        this.downloaded((baseName) => this.planner.write(format, baseName + ".json", this.state.name), extension, type);
    }

    save() {
        this.downloaded(() => this.planner.savedPlan(this.state.name), ".json", "application/json");
    }
}

// The ids of the recorder and the row a control stands in.
function placeOfControl(control) {
    const section = control.closest("section.recorder");
    const row = control.closest("tr[data-row-id]");
    return {
        id: section ? Number(section.dataset.recorderId) : undefined,
        rowId: row ? Number(row.dataset.rowId) : undefined,
    };
}

// What the page's own buttons do, by their data-page.
function pageButtons(page) {
    return {
        new: () => page.dispatch("new"),
        undo: () => page.dispatch("undo"),
        open: () => document.getElementById("plan-file").click(),
        save: () => page.save(),
        csv: () => page.written("csv", ".csv", "text/csv"),
        report: () => page.written("html", ".html", "text/html"),
        add: () => page.dispatch("add"),
        previous: () => page.dispatch("turnPage", { by: -10, action: "previous-page" }),
        next: () => page.dispatch("turnPage", { by: 10, action: "next-page" }),
    };
}

function wire(page, root) {
    const buttons = pageButtons(page);
    root.addEventListener("input", (event) => {
        const target = event.target;
        if (target.dataset.page === "name") return page.dispatch("rename", { text: target.value });
        if (target.dataset.page === "disk-sizes") return page.dispatch("editDiskSizes", { text: target.value });
        if (!target.dataset.key) return;
        page.dispatch("edit", {
            ...placeOfControl(target),
            key: target.dataset.key,
            text: target.type === "checkbox" ? String(target.checked) : target.value,
        });
    });
    root.addEventListener("change", (event) => {
        if (event.target.id === "plan-file") {
            const file = event.target.files[0];
            event.target.value = "";
            if (file) page.openFile(file);
            return;
        }
        const { id } = placeOfControl(event.target);
        if (id !== undefined) page.announceRecorder(id);
    });
    root.addEventListener("click", (event) => {
        const target = event.target.closest("button");
        if (!target) return;
        if (target.dataset.page) return buttons[target.dataset.page]();
        const { id, rowId } = placeOfControl(target);
        if (target.dataset.action === "more") {
            return page.dispatch("toggleMore", { id, rowId, open: target.getAttribute("aria-expanded") !== "true" });
        }
        const action = buttonActions[target.dataset.action];
        if (action) page.dispatch(...action(id, rowId));
    });
    root.addEventListener("keydown", onToolbarKey);
    root.addEventListener("focusin", (event) => {
        if (event.target.closest('[role="toolbar"]')) roveTo(event.target);
    });
    document.addEventListener("dragover", (event) => {
        event.preventDefault();
        document.body.classList.add("drop-target");
    });
    document.addEventListener("dragleave", () => document.body.classList.remove("drop-target"));
    document.addEventListener("drop", (event) => {
        event.preventDefault();
        document.body.classList.remove("drop-target");
        const file = event.dataTransfer.files[0];
        if (file) page.openFile(file);
    });
    window.addEventListener("pagehide", () => page.flush());
}

// The plan kept in this browser, or a new plan.
function startingState(state, text) {
    let kept = null;
    try {
        kept = text === null ? null : JSON.parse(text);
    } catch {
        // A kept plan that is not the page's own is let go.
    }
    const back =
        kept && kept.mondrelPlannerPage === keptShape
            ? restored(state, kept.state)
            : kept && kept.mondrelPlannerPage === 1
              ? fromFirstKeptForm(state, kept.plan)
              : null;
    // The plan came from this browser's storage, where it is.
    if (back) return { ...back, kept: keptText };
    const [[id, rowId], next] = withIds(state, 2);
    return { ...next, recorders: [newRecorder(state.form, id, rowId)] };
}

async function start() {
    // The kept plan is read while the planner starts.
    const keeper = new Keeper(() => {});
    const [planner, text] = await Promise.all([Planner.start(), keeper.newest()]);
    document.getElementById("version").textContent = planner.version();
    const root = document.getElementById("page");
    const page = new PlannerPage(planner, emptyState(planner.form()), root, keeper);
    page.state = page.inStep.synced(startingState(page.state, text));
    page.draw();
    wire(page, root);
    document.getElementById("plan").setAttribute("aria-busy", "false");
    document.body.dataset.ready = "true";
    // From the page's load to its first figures, for tools/bench-page.sh.
    performance.mark("mondrel-first-figures");
}

start().catch((error) => {
    document.getElementById("starting").textContent = "The planner could not start: " + error;
});
