// The page drawn from the state, and nothing else: lit-html puts in only
// what differs from what is drawn, and a recorder or a row whose state is
// the same is not looked at again. Every control has a visible label and a
// name that says whose it is ("Recorder 2 row 3 Bit rate (Kbps)"); every
// name from the plan is text. A control's recorder and row are those of the
// section and the table row around it (data-recorder-id, data-row-id), and
// it names its field or action (data-key, data-action): the page's events
// go by them (main.js).
import { html, nothing, svg } from "lit-html";
import { guard } from "lit-html/directives/guard.js";
import { live } from "lit-html/directives/live.js";
import { repeat } from "lit-html/directives/repeat.js";

import { recorderHeading, recordersShown, rowKind, shownRecorders, shows } from "./plan.js";

const notComputed = "not computed";
const figureHeadings = ["Data/Hour (Mbyte)", "Data/Day (Gbyte)"];
// A recorder's line in the plan's summary, after its name.
const summaryHeadings = ["Channels", "Incoming (Mbps)", "Days kept (of wanted)", "Disks needed"];
// The bit rate each row records at: typed, the window's for a resolution and
// FPS, or estimated for a camera ("~" before it).
const usedBitRateHeading = "Bit rate used (Kbps)";
const estimateNote =
    "~ An estimate from the camera's size, codec, frame rate and scene, for a camera that varies its bit rate " +
    "to keep its quality. A camera set to a constant bit rate records the rate it is set to: record that row by " +
    "its bit rate instead.";

// What a button of a recorder or a row shows, the end of its name after the
// recorder's or the row's, and its action.
const recorderButtons = [
    ["Duplicate recorder", "Duplicate recorder", "duplicate"],
    ["Remove recorder", "Remove recorder", "remove"],
    ["Move recorder up", "Move recorder up", "up"],
    ["Move recorder down", "Move recorder down", "down"],
];
const rowButtons = [
    ["Duplicate", "Duplicate", "duplicate-row"],
    ["Remove", "Remove", "remove-row"],
    ["Move up", "Move up", "row-up"],
    ["Move down", "Move down", "row-down"],
];

function fieldId(recorderId, rowId, key) {
    return "f-" + recorderId + (rowId === null ? "" : "-" + rowId) + "-" + key;
}

// The message of a recorder's result about this field, if it is one.
function messageAt(error, rowId, key) {
    return error && error.rowId === rowId && error.key === key ? error.what : "";
}

function hintOf(form, field, values) {
    if (field.hintWindow && rowKind(form, values).windowResolution) return field.hintWindow;
    return field.hint;
}

function options(field, current) {
    const option = (name) =>
        html`<option value=${name.value} .selected=${name.value === current}>${name.shown}</option>`;
    const groups = [
        ["camera", "Camera sizes"],
        ["window", "The window's resolutions"],
    ];
    if (!field.names.some((name) => name.group)) return field.names.map(option);
    return [
        ...groups.map(
            ([group, label]) =>
                html`<optgroup label=${label}>${field.names.filter((n) => n.group === group).map(option)}</optgroup>`,
        ),
        ...field.names.filter((name) => name.group === "other").map(option),
    ];
}

// A field's control, its hint and its message: {control, hint, error}.
function fieldParts(field, values, { recorderId, rowId, name, error, hint }) {
    const id = fieldId(recorderId, rowId, field.key);
    const text = values[field.key] ?? "";
    const message = messageAt(error, rowId, field.key);
    const errorId = id + "-error";
    const hintId = id + "-hint";
    const described = message ? errorId : hint ? hintId : nothing;
    const common = {
        id,
        name,
        invalid: message ? "true" : nothing,
        described,
    };
    let control;
    if (field.input === "check") {
        control = html`<input
            type="checkbox"
            id=${common.id}
            aria-label=${common.name}
            aria-invalid=${common.invalid}
            aria-describedby=${common.described}
            data-key=${field.key}
            .checked=${live(text === "" ? field.default !== "false" : text !== "false")}
        />`;
    } else if (field.input === "choice") {
        const current = text === "" ? field.default : text;
        control = html`<select
            id=${common.id}
            aria-label=${common.name}
            aria-invalid=${common.invalid}
            aria-describedby=${common.described}
            data-key=${field.key}
        >
            ${options(field, current)}
        </select>`;
    } else {
        const numeric = field.input !== "text" && field.input !== "size";
        control = html`<input
            type="text"
            class=${field.input === "text" ? "name" : numeric ? "number" : "size"}
            id=${common.id}
            aria-label=${common.name}
            aria-invalid=${common.invalid}
            aria-describedby=${common.described}
            data-key=${field.key}
            inputmode=${numeric && field.input !== "diskSize" ? "decimal" : nothing}
            autocomplete="off"
            spellcheck="false"
            placeholder=${field.default || nothing}
            .value=${live(text)}
        />`;
    }
    return {
        control,
        hint: hint ? html`<span class="hint" id=${hintId}>${hint}</span>` : nothing,
        error: message ? html`<span class="error" id=${errorId}>${message}</span>` : nothing,
    };
}

// A recorder's own field: its label above it, its hint and message below.
function recorderField(field, recorder, number) {
    const parts = fieldParts(field, recorder.values, {
        recorderId: recorder.id,
        rowId: null,
        name: "Recorder " + number + " " + field.label,
        error: recorder.result && recorder.result.error,
        hint: field.hint,
    });
    return html`<div class="field">
        <label for=${fieldId(recorder.id, null, field.key)}>${field.label}</label>
        ${parts.control} ${parts.hint} ${parts.error}
    </div>`;
}

function button(text, name, action, disabled = false) {
    return html`<button
        type="button"
        aria-label=${name}
        data-action=${action}
        ?disabled=${disabled}
    >${text}</button>`;
}

// The buttons of the entry at `index` of `count`: the last one is not
// removed, the first not moved up, the last not down.
function entryButtons(buttons, prefix, index, count) {
    const disabled = { remove: count === 1, up: index === 0, down: index === count - 1 };
    return buttons.map(([text, end, action]) =>
        button(text, prefix + " " + end, action, disabled[action.replace("row-", "")] ?? false),
    );
}

// A channel row: on a wide screen a row of the channels' table, on a narrow
// one a card of its labelled fields and figures.
function channelRow(form, recorder, row, index, count, prefix, figures, error) {
    const rowName = prefix + " row " + (index + 1);
    const ids = { recorderId: recorder.id, rowId: row.id };
    const cell = (field) => {
        const parts = fieldParts(field, row.values, {
            ...ids,
            name: rowName + " " + field.label,
            error,
            hint: hintOf(form, field, row.values),
        });
        return { field, parts };
    };
    const [name, count_, records, ...rest] = form.channel;
    const shownFields = rest.filter((field) => shows(form, field, row.values));
    const recordsBy = shownFields.filter((field) => field.shown !== "everyRow").map(cell);
    const others = shownFields.filter((field) => field.shown === "everyRow").map(cell);
    // A cell's label shows on a narrow screen, where the table's headings do not (planner.css).
    const labelled = ({ field, parts }) =>
        html`<td data-label=${field.label}>${parts.control}${parts.hint}${parts.error}</td>`;
    const inner = ({ field, parts }) =>
        html`<div class="inner">
            <label for=${fieldId(recorder.id, row.id, field.key)}>${field.label}</label
            >${parts.control}${parts.hint}${parts.error}
        </div>`;
    const [hour, day, used] = figures ? figures : error ? ["—", "—", "—"] : ["", "", ""];
    const wholeRow = error && error.rowId === row.id && !error.key ? error.what : "";
    return html`<tr data-row=${index} data-row-id=${row.id}>
        <th scope="row">${index + 1}</th>
        ${labelled(cell(name))} ${labelled(cell(count_))} ${labelled(cell(records))}
        <td class="cell-records">
            <div class="inner-fields">${recordsBy.map(inner)}</div>
            ${wholeRow ? html`<span class="error">${wholeRow}</span>` : nothing}
        </td>
        ${others.map(labelled)}
        <td class="used" data-label=${usedBitRateHeading}>${used}</td>
        <td class="figure" data-label=${figureHeadings[0]}>${hour}</td>
        <td class="figure" data-label=${figureHeadings[1]}>${day}</td>
        <td class="row-actions">${entryButtons(rowButtons, rowName, index, count)}</td>
    </tr>`;
}

function channelTable(form, recorder, prefix) {
    const [name, count, records] = form.channel;
    const everyRow = form.channel.slice(3).filter((field) => field.shown === "everyRow");
    const headings = [
        "Row",
        name.label,
        count.label,
        records.label,
        "Bit rate or camera",
        ...everyRow.map((field) => field.label),
        usedBitRateHeading,
        ...figureHeadings,
        "Row actions",
    ];
    const result = recorder.result;
    const figures = result && result.figures ? result.figures.channels : null;
    const error = result && result.error ? result.error : null;
    const rowCount = recorder.rows.length;
    const rows = repeat(
        recorder.rows,
        (row) => row.id,
        (row, index) => {
            const shown = figures && figures[index];
            const rowError = error && error.rowId === row.id ? error : null;
            const errorKey = rowError ? rowError.key + "\n" + rowError.what : "";
            return guard([row, shown && shown.join("\n"), errorKey, index, rowCount, prefix, error !== null], () =>
                channelRow(form, recorder, row, index, rowCount, prefix, shown, error),
            );
        },
    );
    return html`<table class="channels">
        <caption>${prefix} channels</caption>
        <thead>
            <tr>
                ${headings.map((text) => html`<th scope="col">${text}</th>`)}
            </tr>
        </thead>
        <tbody>
            ${rows}
        </tbody>
    </table>`;
}

function figuresView(recorder, heading) {
    const result = recorder.result;
    if (!result) return html`<p class="not-computed">Computing…</p>`;
    if (result.error) {
        return html`<p class="not-computed"><strong>Figures ${notComputed}</strong>: ${result.error.fix}.</p>`;
    }
    const [verdict, ...lines] = result.figures.verdict;
    return html`<p class=${result.figures.keeps === false ? "verdict short" : "verdict"}>${verdict}</p>
        <ul class="verdict-lines">
            ${lines.map((line) => html`<li>${line}</li>`)}
        </ul>
        <table class="figures-table">
            <caption>${heading} figures</caption>
            <tbody>
                ${result.figures.rows.map(
                    ([label, value]) =>
                        html`<tr>
                            <th scope="row">${label}</th>
                            <td>${value}</td>
                        </tr>`,
                )}
            </tbody>
        </table>`;
}

// A cell of a disk option, labelled by its heading for a narrow screen,
// where each option is a card (planner.css).
const optionCell = (text, heading) => html`<td class=${text === "" ? "blank" : ""} data-label=${heading}>${text}</td>`;

// The disk sizes to buy from, each with the disks that keep the target, as
// the table shows them under a recorder with a target; the suggested one marked.
function optionsView(recorder, prefix) {
    const options = recorder.result && recorder.result.figures && recorder.result.figures.options;
    if (!options) return nothing;
    return html`<div class="recorder-options">
        <table class="options">
            <caption>${prefix} disk options</caption>
            <thead>
                <tr>
                    ${options.headings.map((text) => html`<th scope="col">${text}</th>`)}
                </tr>
            </thead>
            <tbody>
                ${options.rows.map(
                    (cells, k) =>
                        html`<tr class=${k === options.suggested ? "suggested" : ""}>
                            ${cells.map((text, c) => optionCell(text, options.headings[c]))}
                        </tr>`,
                )}
            </tbody>
        </table>
    </div>`;
}

function recorderView(form, recorder, number, count) {
    const prefix = "Recorder " + number;
    const heading = recorderHeading(number, recorder);
    const error = recorder.result && recorder.result.error;
    const whole = error && error.rowId === null && !error.key ? error.what : "";
    const estimated = recorder.rows.some((row) => rowKind(form, row.values).cameraSize);
    return html`<section class="recorder" aria-label=${heading} data-recorder-id=${recorder.id}>
        <div class="recorder-head">
            <h2>${heading}</h2>
            <div class="recorder-actions">
                ${entryButtons(recorderButtons, prefix, number - 1, count)}
            </div>
        </div>
        <div class="recorder-body">
            <div class="recorder-form">
                <div class="recorder-fields">
                    ${form.recorder.map((field) => recorderField(field, recorder, number))}
                </div>
                ${whole ? html`<span class="error">${whole}</span>` : nothing}
            </div>
            <div class="recorder-figures">${figuresView(recorder, heading)}</div>
        </div>
        ${optionsView(recorder, prefix)}
        <div class="recorder-channels">
            ${channelTable(form, recorder, prefix)}
            <p class="note" ?hidden=${!estimated}>${estimateNote}</p>
            <div class="channel-actions">
                ${button("Add row", prefix + " Add row", "add-row")}
            </div>
        </div>
    </section>`;
}

function summaryView(state) {
    const shown = shownRecorders(state);
    const line = (recorder, k) => {
        const heading = recorderHeading(state.first + k + 1, recorder);
        const result = recorder.result;
        if (!result || result.error) {
            const why = result ? notComputed + ": " + result.error.fix : notComputed;
            return html`<tr>
                <th scope="row">${heading}</th>
                <td colspan="4" class="not-computed">${why}</td>
            </tr>`;
        }
        const summary = result.figures.summary;
        const cells = [summary.channels, summary.incoming, summary.days, summary.disks || "—"];
        return html`<tr>
            <th scope="row">${heading}</th>
            ${cells.map((text, c) => html`<td data-label=${summaryHeadings[c]}>${text}</td>`)}
        </tr>`;
    };
    const totals = state.totals;
    const refused = totals && totals.refused ? notComputed + ": " + totals.refused.fix : "";
    return html`<section aria-labelledby="summary-heading" class="summary">
            <h2 id="summary-heading">Plan summary</h2>
            <table id="summary">
                <caption>${pageShownText(state)}</caption>
                <thead>
                    <tr>
                        <th scope="col">Recorder</th>
                        ${summaryHeadings.map((text) => html`<th scope="col">${text}</th>`)}
                    </tr>
                </thead>
                <tbody>
                    ${shown.map(line)}
                </tbody>
            </table>
        </section>
        <section aria-labelledby="totals-heading" class="totals">
            <h2 id="totals-heading">Plan totals</h2>
            <table id="totals">
                <tbody>
                    ${(totals ? totals.rows : []).map(
                        ([label, value]) =>
                            html`<tr>
                                <th scope="row">${label}</th>
                                <td class=${value === null ? "not-computed" : ""}>${value ?? refused}</td>
                            </tr>`,
                    )}
                </tbody>
            </table>
        </section>`;
}

function pageShownText(state) {
    const count = state.recorders.length;
    const last = Math.min(count, state.first + recordersShown);
    return "Recorders " + (state.first + 1) + " to " + last + " of " + count;
}

function pagesView(state) {
    const count = state.recorders.length;
    return html`<nav id="pages" aria-label="Pages of recorders" ?hidden=${count <= recordersShown}>
        <button type="button" id="previous-page" data-page="previous" ?disabled=${state.first === 0}>Previous recorders</button>
        <span id="page-shown">${pageShownText(state)}</span>
        <button type="button" id="next-page" data-page="next" ?disabled=${state.first + recordersShown >= count}>Next recorders</button>
    </nav>`;
}

// A bar for each recorder shown, as long as the days it keeps, with its
// target marked and its days in words beside it; a recorder that keeps short
// of its target is drawn red.
function chartView(state) {
    const shown = shownRecorders(state);
    const figuresOf = (recorder) => (recorder.result && recorder.result.figures) || null;
    const lengths = shown.flatMap((recorder) => {
        const figures = figuresOf(recorder);
        return figures ? [Number(figures.days ?? 0), Number(figures.target ?? 0)] : [];
    });
    const longest = Math.max(1, ...lengths.filter(Number.isFinite));
    const share = (days) => Math.min(100, (100 * days) / longest);
    // Drawn in SVG, whose lengths are attributes: the page's policy allows no style attribute.
    const entry = (recorder, k) => {
        const heading = recorderHeading(state.first + k + 1, recorder);
        const figures = figuresOf(recorder);
        const error = recorder.result && recorder.result.error;
        const days = figures
            ? figures.days === null
                ? figures.summary.days
                : figures.summary.days + " days"
            : notComputed + (error ? ": " + error.fix : "");
        const width = figures ? (figures.days === null ? 100 : share(Number(figures.days))) : 0;
        const target = figures && figures.target !== null ? share(Number(figures.target)) : 0;
        return html`<span class="bar-label">${heading}</span>
            <svg
                class="bar-track"
                viewBox="0 0 100 10"
                preserveAspectRatio="none"
                role="img"
                aria-label=${heading + ": " + days}
            >
                <rect
                    class=${figures && figures.keeps === false ? "bar short" : "bar"}
                    width=${width}
                    height="10"
                ></rect>
                ${target > 0 ? svg`<rect class="target" x=${Math.min(target, 99.5)} y="0" width="0.5" height="10"></rect>` : nothing}
            </svg>
            <span class=${figures ? "bar-days" : "bar-days not-computed"}>${days}</span>`;
    };
    return html`<div class="chart">${shown.map(entry)}</div>`;
}

export function pageView(state) {
    const form = state.form;
    const count = state.recorders.length;
    const shown = shownRecorders(state);
    return html`<div class="toolbar">
            <button type="button" id="new-plan" data-page="new">New plan</button>
            ${
                state.undo
                    ? html`<button type="button" id="undo" data-page="undo">${state.undo.label}</button>`
                    : nothing
            }
            <button type="button" id="open-plan" data-page="open">Open plan</button>
            <input type="file" id="plan-file" accept=".json,application/json" hidden />
            <button type="button" id="save-plan" data-page="save">Save plan</button>
            <button type="button" id="export-csv" data-page="csv">Export CSV</button>
            <button type="button" id="report" data-page="report" aria-describedby="report-note">Report</button>
        </div>
        <p id="report-note" class="note">
            Report makes the plan with every figure as one page, to print or keep; printing this page leaves its buttons
            out.
        </p>
        <p id="message" role="alert">${state.message}</p>
        <p id="kept" class="kept">${state.kept}</p>
        <main id="plan">
            <div class="field plan-name">
                <label for="plan-name">Plan name</label>
                <input
                    type="text"
                    id="plan-name"
                    aria-label="Plan name"
                    autocomplete="off"
                    data-page="name"
                    .value=${live(state.name ?? "")}
                />
            </div>
            ${summaryView(state)} ${pagesView(state)}
            <div id="recorders">
                ${repeat(
                    shown,
                    (recorder) => recorder.id,
                    (recorder, k) =>
                        guard([recorder, state.first + k + 1, count], () =>
                            recorderView(form, recorder, state.first + k + 1, count),
                        ),
                )}
            </div>
            <button type="button" id="add-recorder" data-page="add">Add recorder</button>
            <section aria-labelledby="days-heading">
                <h2 id="days-heading">Days kept</h2>
                <div id="days-chart">${chartView(state)}</div>
            </section>
        </main>`;
}
