// The page: the form's plan, the compiled planner that holds the same plan
// with its figures, and the recorders shown, a page of them at a time.
import { clearErrors, pathInRecorder, showDaysChart, showError, showFigures, showTotals } from "./figures.js";
import { download, fileBaseName, planFileBytes } from "./files.js";
import { recorderHeadingText, recorderSection } from "./form.js";
import { Planner } from "./module.js";
import { given, newChannel, newPlan, newRecorder, planFromFields, planText, recorderText } from "./plan-text.js";
import { keepPlan, keptPlan } from "./storage.js";
const recordersShown = 10;
const clone = (value) => JSON.parse(JSON.stringify(value));

class PlannerPage {
    constructor(planner, format) {
        this.planner = planner;
        this.format = format;
        this.plan = { name: null, recorders: [] };
        this.errors = new Map(); // the reader's message of each recorder it refuses, by index
        this.first = 0;
        this.figures = []; // of the recorders shown
        this.announced = new Map();
        this.undo = null;
        this.keepTimer = 0;
    }

    recorderTexts(recorders) {
        return recorders.map((recorder) => recorderText(this.format, recorder));
    }

    // The form's plan, and the planner's made the same.
    load(plan) {
        const removed = this.plan.recorders.length;
        this.plan = plan;
        this.errors = new Map();
        this.noteErrors(0, this.planner.splice(0, removed, this.recorderTexts(plan.recorders)));
        this.first = 0;
        this.render();
    }

    noteErrors(index, answer) {
        answer.recorders.forEach((result, k) => this.noteError(index + k, result.error));
    }

    noteError(index, error) {
        if (error) this.errors.set(index, error);
        else this.errors.delete(index);
    }

    section(index) {
        return document.querySelector('section.recorder[data-index="' + index + '"]');
    }

    drawSection(index) {
        const section = recorderSection(this.format, index, this.plan.recorders[index], this.plan.recorders.length);
        showFigures(section, this.figures[index - this.first]);
        const error = this.errors.get(index);
        if (error) showError(section, error);
        return section;
    }

    render() {
        const count = this.plan.recorders.length;
        this.first = Math.max(0, Math.min(this.first, Math.floor((count - 1) / recordersShown) * recordersShown));
        const last = Math.min(count, this.first + recordersShown);
        const answer = this.planner.figures(this.first, recordersShown);
        this.figures = answer.recorders;
        const sections = [];
        for (let i = this.first; i < last; ++i) sections.push(this.drawSection(i));
        document.getElementById("recorders").replaceChildren(...sections);
        document.getElementById("plan-name").value = given(this.plan.name) ? this.plan.name : "";
        document.getElementById("pages").hidden = count <= recordersShown;
        document.getElementById("page-shown").textContent =
            "Recorders " + (this.first + 1) + " to " + last + " of " + count;
        document.getElementById("previous-page").disabled = this.first === 0;
        document.getElementById("next-page").disabled = last >= count;
        showTotals(answer.totals);
        this.chart();
    }

    chart() {
        showDaysChart(
            this.figures.map((figures, k) => ({
                heading: recorderHeadingText(this.first + k + 1, this.plan.recorders[this.first + k]),
                figures,
            })),
        );
    }

    // A recorder's fields changed: the planner reads it again. A recorder it
    // refuses keeps the figures it had, and so does every other. A message
    // about the recorder or a channel as a whole (a number too large to read,
    // a camera's size without its codec) is shown at the field just changed,
    // where that field is in what the message is about.
    edited(index, changed = null) {
        const answer = this.planner.splice(index, 1, this.recorderTexts([this.plan.recorders[index]]));
        if (answer.tooLarge) return this.tooLarge(answer);
        const result = answer.recorders[0];
        if (result.error && changed) this.placeAtChanged(result.error, changed.dataset.path);
        this.noteErrors(index, answer);
        const section = this.section(index);
        if (result.error) {
            if (section) showError(section, result.error);
            return;
        }
        this.figures[index - this.first] = result.figures;
        if (section) {
            clearErrors(section);
            showFigures(section, result.figures);
        }
        showTotals(answer.totals);
        this.chart();
    }

    // A recorder's rows changed: its section is drawn again and read again.
    rowsChanged(index, focusRow) {
        const old = this.section(index);
        const section = this.drawSection(index);
        old.replaceWith(section);
        this.edited(index);
        const row = section.querySelectorAll("tbody tr[data-row]")[focusRow];
        (row ? row.querySelector("input, select") : section.querySelector('[data-action="add-row"]')).focus();
        this.keepSoon();
    }

    // Recorders added or removed; the page is drawn again.
    spliced(index, removed, added, focusIndex) {
        const answer = this.planner.splice(index, removed, this.recorderTexts(added));
        if (answer.tooLarge) return this.tooLarge(answer);
        this.plan.recorders.splice(index, removed, ...added);
        const shifted = new Map();
        for (const [at, error] of this.errors) {
            if (at < index) shifted.set(at, error);
            else if (at >= index + removed) shifted.set(at - removed + added.length, error);
        }
        this.errors = shifted;
        this.noteErrors(index, answer);
        this.showAround(focusIndex);
    }

    // A recorder moved one place: the planner moves it as it is, with its
    // figures, and its message goes along.
    moved(from, to) {
        const answer = this.planner.move(from, to);
        if (answer.tooLarge) return this.tooLarge(answer);
        const recorders = this.plan.recorders;
        [recorders[from], recorders[to]] = [recorders[to], recorders[from]];
        const [errorFrom, errorTo] = [this.errors.get(from), this.errors.get(to)];
        this.noteError(to, errorFrom);
        this.noteError(from, errorTo);
        this.showAround(to);
    }

    // The page drawn again with the recorder at `focusIndex` in view and focused.
    showAround(focusIndex) {
        if (focusIndex < this.first || focusIndex >= this.first + recordersShown) {
            this.first = Math.floor(focusIndex / recordersShown) * recordersShown;
        }
        this.render();
        const section = this.section(Math.min(focusIndex, this.plan.recorders.length - 1));
        if (section) section.querySelector("input, select").focus();
        this.keepSoon();
    }

    // The planner could not take the change: the plan stays as it was before
    // it, and a planner that stopped is started again with that plan.
    async tooLarge(answer) {
        say(answer.error ? answer.error.what : "the plan is too large for this page's memory");
        if (!this.planner.stopped) return;
        await this.planner.restart();
        this.planner.stopped = false;
        const plan = this.plan;
        this.plan = { name: plan.name, recorders: [] };
        this.load(plan);
    }

    fieldChanged(target) {
        const section = target.closest("section.recorder");
        const index = Number(section.dataset.index);
        const recorder = this.plan.recorders[index];
        const row = target.closest("tr[data-row]");
        const values = row ? recorder.channels[Number(row.dataset.row)].values : recorder.values;
        const text = target.type === "checkbox" ? String(target.checked) : target.value;
        values[target.dataset.key] = text === "" ? null : text;
        if (!row && target.dataset.key === "name") this.renamed(section, index);
        say("");
        this.edited(index, target);
        this.keepSoon();
    }

    placeAtChanged(error, changedPath) {
        const about = pathInRecorder(error.path);
        const whole = about === "" || /^channels\[\d+\]$/.test(about);
        if (whole && changedPath && changedPath.startsWith(about)) error.field = changedPath;
    }

    // A recorder's name is in its heading, its figures' caption and the chart,
    // also while a field of it is refused.
    renamed(section, index) {
        const heading = recorderHeadingText(index + 1, this.plan.recorders[index]);
        section.querySelector("h2").textContent = heading;
        const caption = section.querySelector(".figures-table caption");
        if (caption) caption.textContent = heading + " figures";
        this.chart();
    }

    // Once a field is left, the recorder's days kept are said, if they changed.
    announce(index) {
        const figures = this.figures[index - this.first];
        const error = this.errors.get(index);
        const heading = recorderHeadingText(index + 1, this.plan.recorders[index]);
        const days = figures
            ? figures.days === null
                ? "days kept Unlimited"
                : figures.days + " days kept"
            : "no figures";
        const text = heading + ": " + (error ? error.what : days);
        if (this.announced.get(index) === text) return;
        this.announced.set(index, text);
        document.getElementById("announcer").textContent = text;
    }

    rowAction(action, index, rowIndex) {
        const channels = this.plan.recorders[index].channels;
        const moves = {
            "add-row": () => (channels.push(newChannel()), channels.length - 1),
            "duplicate-row": () => (channels.splice(rowIndex + 1, 0, clone(channels[rowIndex])), rowIndex + 1),
            "remove-row": () => (channels.splice(rowIndex, 1), Math.min(rowIndex, channels.length - 1)),
            "row-up": () => (channels.splice(rowIndex - 1, 0, channels.splice(rowIndex, 1)[0]), rowIndex - 1),
            "row-down": () => (channels.splice(rowIndex + 1, 0, channels.splice(rowIndex, 1)[0]), rowIndex + 1),
        };
        this.rowsChanged(index, moves[action]());
    }

    recorderAction(action, index) {
        const recorders = this.plan.recorders;
        if (action === "duplicate-recorder") this.spliced(index + 1, 0, [clone(recorders[index])], index + 1);
        if (action === "remove-recorder") this.spliced(index, 1, [], Math.min(index, recorders.length - 2));
        if (action === "recorder-up") this.moved(index, index - 1);
        if (action === "recorder-down") this.moved(index, index + 1);
    }

    keepSoon() {
        clearTimeout(this.keepTimer);
        this.keepTimer = setTimeout(() => this.keepNow(), 300);
    }

    keepNow() {
        clearTimeout(this.keepTimer);
        const text = JSON.stringify({ mondrelPlannerPage: 1, plan: this.plan });
        keepPlan(text).then((kept) => {
            document.getElementById("kept").textContent = kept
                ? "Kept in this browser."
                : "Not kept in this browser: the plan is too large for its storage. Save it to a file.";
        });
    }

    planText() {
        return planText(this.format, this.plan);
    }

    async openFile(file) {
        let bytes;
        try {
            bytes = await planFileBytes(file);
        } catch (error) {
            return say(error.message);
        }
        const answer = this.planner.open(file.name, bytes);
        if (answer.tooLarge) return this.tooLarge(answer);
        if (answer.error) return say(answer.error.message);
        say("");
        this.undo = null;
        document.getElementById("undo-new-plan").hidden = true;
        this.plan = planFromFields(this.format, answer.fields);
        this.errors = new Map();
        this.first = 0;
        this.render();
        this.keepNow();
    }

    written(format, extension, type) {
        const baseName = fileBaseName(this.plan);
        const answer = this.planner.write(format, baseName + ".json", this.planText());
        if (this.planner.stopped) return this.tooLarge({});
        if (answer.message !== undefined) return say(answer.message);
        say("");
        download(answer.bytes, baseName + extension, type);
    }
}

function say(text) {
    document.getElementById("message").textContent = text;
}

function wire(page) {
    const recorders = document.getElementById("recorders");
    recorders.addEventListener("input", (event) => {
        if (event.target.dataset.key) page.fieldChanged(event.target);
    });
    recorders.addEventListener("change", (event) => {
        const section = event.target.closest("section.recorder");
        if (section) page.announce(Number(section.dataset.index));
        page.keepNow();
    });
    recorders.addEventListener("click", (event) => {
        const action = event.target.dataset.action;
        if (!action) return;
        const index = Number(event.target.closest("section.recorder").dataset.index);
        const row = event.target.closest("tr[data-row]");
        if (action.includes("row")) page.rowAction(action, index, row ? Number(row.dataset.row) : -1);
        else page.recorderAction(action, index);
    });
    const byId = (id) => document.getElementById(id);
    byId("plan-name").addEventListener("input", (event) => {
        page.plan.name = event.target.value === "" ? null : event.target.value;
        page.keepSoon();
    });
    byId("add-recorder").addEventListener("click", () => {
        const count = page.plan.recorders.length;
        page.spliced(count, 0, [newRecorder()], count);
    });
    // A page button that turns to the last page it can reach is disabled
    // there, so the keyboard's focus goes to the other one.
    const turnPage = (by, button, other) => {
        page.first += by;
        page.render();
        if (byId(button).disabled) byId(other).focus();
    };
    byId("previous-page").addEventListener("click", () => turnPage(-recordersShown, "previous-page", "next-page"));
    byId("next-page").addEventListener("click", () => turnPage(recordersShown, "next-page", "previous-page"));
    byId("new-plan").addEventListener("click", () => {
        page.undo = clone(page.plan);
        page.load(newPlan());
        byId("undo-new-plan").hidden = false;
        page.keepNow();
        byId("plan-name").focus();
    });
    byId("undo-new-plan").addEventListener("click", () => {
        page.load(page.undo);
        page.undo = null;
        byId("undo-new-plan").hidden = true;
        page.keepNow();
        byId("new-plan").focus();
    });
    byId("open-plan").addEventListener("click", () => byId("plan-file").click());
    byId("plan-file").addEventListener("change", (event) => {
        const file = event.target.files[0];
        event.target.value = "";
        if (file) page.openFile(file);
    });
    byId("save-plan").addEventListener("click", () => {
        download(page.planText(), fileBaseName(page.plan) + ".json", "application/json");
    });
    byId("export-csv").addEventListener("click", () => page.written(2, ".csv", "text/csv"));
    byId("report").addEventListener("click", () => page.written(3, ".html", "text/html"));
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
    window.addEventListener("pagehide", () => page.keepNow());
}

// Whether a kept plan has the form's shape: texts in objects, recorders with rows.
function isFormPlan(plan) {
    const texts = (values) =>
        values !== null &&
        typeof values === "object" &&
        Object.values(values).every((text) => text === null || typeof text === "string");
    return (
        plan !== null &&
        typeof plan === "object" &&
        Array.isArray(plan.recorders) &&
        plan.recorders.length > 0 &&
        plan.recorders.every(
            (recorder) =>
                texts(recorder.values) &&
                Array.isArray(recorder.channels) &&
                recorder.channels.length > 0 &&
                recorder.channels.every((channel) => texts(channel.values)),
        )
    );
}

async function start() {
    const planner = await Planner.start();
    const format = planner.format();
    document.getElementById("version").textContent = planner.version();
    const page = new PlannerPage(planner, format);
    let plan = newPlan();
    const kept = await keptPlan();
    if (kept) {
        try {
            const parsed = JSON.parse(kept);
            if (parsed.mondrelPlannerPage === 1 && isFormPlan(parsed.plan)) plan = parsed.plan;
        } catch {
            // A kept plan that is not the page's own is let go.
        }
    }
    page.load(plan);
    wire(page);
    const main = document.getElementById("plan");
    main.setAttribute("aria-busy", "false");
    document.body.dataset.ready = "true";
    // From the page's load to its first figures, for tools/bench-page.sh.
    performance.mark("mondrel-first-figures");
}

start().catch((error) => say("The planner could not start: " + error));
