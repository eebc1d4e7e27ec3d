// The page drawn from the state, and nothing else: lit-html puts in only
// what differs from what is drawn, and a recorder or a row whose state is
// the same is not looked at again. Every control has a visible label and a
// name that says whose it is ("Recorder 2 row 3 Bit rate (Kbps)"); every
// name from the plan is text. A control's recorder and row are those of the
// section and the table row around it (data-recorder-id, data-row-id), and
// it names its field or action (data-key, data-action): the page's events
// go by them (main.js). The buttons of the page, of a recorder and of a row
// are each a toolbar, one stop of the Tab key (roving.js); the fields seldom
// changed of a recorder and of a row show once its "More fields" is pressed.
//
// The page shows ten recorders of up to hundreds of rows each, and each
// element costs the browser its time to make, style and lay out: a channel
// row is drawn as few elements as it can be, and the recorders shown and
// their rows are drawn in the places of those drawn before (by their place,
// not their ids), so that another page of recorders changes the texts of
// the elements the page has rather than making new ones. The focus goes by
// ids (main.js), never by an element kept.
import { html, nothing, svg } from "lit-html";
import { guard } from "lit-html/directives/guard.js";
import { live } from "lit-html/directives/live.js";

import { choices } from "./choices.js";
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
const moreText = "More fields";

// What a recorder's buttons show, which is the end of their names after the
// recorder's, and their actions.
const recorderButtons = [
    ["Duplicate recorder", "duplicate"],
    ["Remove recorder", "remove"],
    ["Move recorder up", "up"],
    ["Move recorder down", "down"],
];
// A row's, after its "More fields".
const rowButtons = [
    ["Duplicate", "duplicate-row"],
    ["Remove", "remove-row"],
    ["Move up", "row-up"],
    ["Move down", "row-down"],
];

// Whether the button of `action` of the entry at `index` of `count` is
// disabled: the last one is not removed, the first not moved up, the last
// not down.
function disabledAt(action, index, count) {
    switch (action.replace("-row", "").replace("row-", "")) {
        case "remove":
            return count === 1;
        case "up":
            return index === 0;
        case "down":
            return index === count - 1;
        default:
            return false;
    }
}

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

// What a field's control shows and is described by: its name and text, and
// its hint and message after it, each with the id that describes the field.
function fieldState(field, values, { recorderId, rowId, name, error, hint }) {
    const id = fieldId(recorderId, rowId, field.key);
    const message = messageAt(error, rowId, field.key);
    const text = values[field.key] ?? "";
    return {
        id,
        name,
        text,
        invalid: message ? "true" : nothing,
        described: message ? id + "-error" : hint ? id + "-hint" : nothing,
        placeholder: field.default || nothing,
        hint: hint ? html`<span class="hint" id=${id + "-hint"}>${hint}</span>` : nothing,
        error: message ? html`<span class="error" id=${id + "-error"}>${message}</span>` : nothing,
        checked: text === "" ? field.default !== "false" : text !== "false",
        choice: text === "" ? field.default : text,
    };
}

// A field's control alone; `id` where a label names it by its id.
function control(field, f, id = nothing) {
    if (field.input === "check") {
        return html`<input
            type="checkbox"
            id=${id}
            aria-label=${f.name}
            aria-invalid=${f.invalid}
            aria-describedby=${f.described}
            data-key=${field.key}
            .checked=${live(f.checked)}
        />`;
    }
    if (field.input === "choice") {
        return html`<select
            id=${id}
            aria-label=${f.name}
            aria-invalid=${f.invalid}
            aria-describedby=${f.described}
            data-key=${field.key}
            ${choices(field, f.choice)}
        ></select>`;
    }
    if (field.input === "numberList") {
        return html`<textarea
            id=${id}
            rows="1"
            aria-label=${f.name}
            aria-invalid=${f.invalid}
            aria-describedby=${f.described}
            data-key=${field.key}
            autocomplete="off"
            spellcheck="false"
            placeholder=${f.placeholder}
            .value=${live(f.text)}
        ></textarea>`;
    }
    const numeric = field.input !== "text" && field.input !== "size";
    return html`<input
        type="text"
        class=${field.input === "text" ? "name" : numeric ? "number" : "size"}
        id=${id}
        aria-label=${f.name}
        aria-invalid=${f.invalid}
        aria-describedby=${f.described}
        data-key=${field.key}
        inputmode=${numeric && field.input !== "diskSize" ? "decimal" : nothing}
        autocomplete="off"
        spellcheck="false"
        placeholder=${f.placeholder}
        .value=${live(f.text)}
    />`;
}

// A field with its label above it and its hint and message below: a
// recorder's own, or the plan's.
function labelledField(field, f) {
    return html`<div class="field">
        <label for=${f.id}>${field.label}</label>
        ${control(field, f, f.id)} ${f.hint} ${f.error}
    </div>`;
}

// A field within a row's cell, its label above it (the label's text from the
// style sheet) and its hint and message below: one template for each kind of
// control, so that a row's field is drawn as one piece.
function innerField(field, f) {
    if (field.input === "choice") {
        return html`<label class="inner" data-label=${field.label}
            ><select
                aria-label=${f.name}
                aria-invalid=${f.invalid}
                aria-describedby=${f.described}
                data-key=${field.key}
                ${choices(field, f.choice)}
            ></select
            >${f.hint}${f.error}</label
        >`;
    }
    if (field.input === "check") {
        return html`<label class="inner" data-label=${field.label}
            ><input
                type="checkbox"
                aria-label=${f.name}
                aria-invalid=${f.invalid}
                aria-describedby=${f.described}
                data-key=${field.key}
                .checked=${live(f.checked)} />${f.hint}${f.error}</label
        >`;
    }
    return html`<label class="inner" data-label=${field.label}
        ><input
            type="text"
            class=${field.input === "size" ? "size" : "number"}
            aria-label=${f.name}
            aria-invalid=${f.invalid}
            aria-describedby=${f.described}
            data-key=${field.key}
            inputmode=${field.input === "size" ? nothing : "decimal"}
            autocomplete="off"
            spellcheck="false"
            placeholder=${f.placeholder}
            .value=${live(f.text)} />${f.hint}${f.error}</label
    >`;
}

// The seldom changed fields that hold a value other than their default, as
// "Bays 8", said beside a "More fields" that hides them.
function moreValues(fields, values) {
    return fields
        .filter((field) => (values[field.key] ?? "") !== "" && values[field.key] !== field.default)
        .map(
            (field) =>
                field.label +
                " " +
                (field.input === "check" ? (values[field.key] === "false" ? "off" : "on") : values[field.key]),
        )
        .join(", ");
}

// A "More fields" button of a recorder or a row: it shows the fields seldom
// changed, and hidden it says which of them hold a value.
function moreButton(name, open, describedBy) {
    return html`<button
        type="button"
        class="more"
        data-action="more"
        aria-label=${name + " " + moreText}
        aria-expanded=${open ? "true" : "false"}
        aria-describedby=${describedBy || nothing}
    >
        ${moreText}
    </button>`;
}

// Whether the seldom changed fields of a recorder or a row show: once
// "More fields" is pressed, and while one of them holds a value refused.
function moreOpen(entry, fields, error, rowId) {
    return entry.more === true || fields.some((field) => messageAt(error, rowId, field.key) !== "");
}

// A button of a recorder's or a row's toolbar, named after `prefix`; the
// toolbar's stop of the Tab key where `tabindex` is "0".
function actionButton(prefix, [text, action], index, count, tabindex) {
    return html`<button
        type="button"
        aria-label=${prefix + " " + text}
        data-action=${action}
        tabindex=${tabindex}
        ?disabled=${disabledAt(action, index, count)}
    >${text}</button>`;
}

function recorderToolbar(prefix, index, count) {
    return html`<div class="recorder-actions" role="toolbar" aria-label=${prefix + " actions"}>
        ${recorderButtons.map((button, k) => actionButton(prefix, button, index, count, k === 0 ? "0" : "-1"))}
    </div>`;
}

// A channel row: on a wide screen a row of the channels' table, on a narrow
// one a card of its labelled fields and figures; its seldom changed fields
// in a row of their own below it once shown.
function channelRow(form, recorder, row, index, count, prefix, figures, error) {
    const rowName = prefix + " row " + (index + 1);
    const ids = { recorderId: recorder.id, rowId: row.id, error };
    const state = (field) =>
        fieldState(field, row.values, {
            ...ids,
            name: rowName + " " + field.label,
            hint: hintOf(form, field, row.values),
        });
    const [name, count_, records, ...rest] = form.channel;
    const shown = rest.filter((field) => !field.seldom && shows(form, field, row.values));
    const seldom = rest.filter((field) => field.seldom);
    const [n, c, r] = [name, count_, records].map(state);
    const [hour, day, used] = figures ? figures : error ? ["—", "—", "—"] : ["", "", ""];
    const wholeRow = error && error.rowId === row.id && !error.key ? error.what : "";
    const open = moreOpen(row, seldom, error, row.id);
    const summary = open ? "" : moreValues(seldom, row.values);
    const summaryId = fieldId(recorder.id, row.id, "more");
    return html`<tr data-row=${index} data-row-id=${row.id}>
            <th scope="row">${index + 1}</th>
            <td data-label=${name.label}>
                <input
                    type="text"
                    class="name"
                    aria-label=${n.name}
                    aria-invalid=${n.invalid}
                    aria-describedby=${n.described}
                    data-key="name"
                    autocomplete="off"
                    spellcheck="false"
                    .value=${live(n.text)}
                />${n.error}
            </td>
            <td data-label=${count_.label}>
                <input
                    type="text"
                    class="number"
                    aria-label=${c.name}
                    aria-invalid=${c.invalid}
                    aria-describedby=${c.described}
                    data-key="count"
                    inputmode="decimal"
                    autocomplete="off"
                    spellcheck="false"
                    placeholder=${c.placeholder}
                    .value=${live(c.text)}
                />${c.error}
            </td>
            <td data-label=${records.label}>
                <select aria-label=${r.name} data-key="records" ${choices(records, r.choice)}></select>
            </td>
            <td class="records">
                ${shown.map((field) => innerField(field, state(field)))}
                ${wholeRow ? html`<span class="error">${wholeRow}</span>` : nothing}
            </td>
            <td class="used" data-label=${usedBitRateHeading}>${used}</td>
            <td class="figure" data-label=${figureHeadings[0]}>${hour}</td>
            <td class="figure" data-label=${figureHeadings[1]}>${day}</td>
            <td class="row-actions">
                <div role="toolbar" aria-label=${rowName + " actions"}>
                    <button
                        type="button"
                        class="more"
                        data-action="more"
                        aria-label=${rowName + " " + moreText}
                        aria-expanded=${open ? "true" : "false"}
                        aria-describedby=${summary ? summaryId : nothing}
                        tabindex="0"
                    >
                        ${moreText}
                    </button>
                    ${rowButtons.map((button) => actionButton(rowName, button, index, count, "-1"))}
                </div>
                ${summary ? html`<span class="more-values" id=${summaryId}>${summary}</span>` : nothing}
            </td>
        </tr>
        ${
            open
                ? html`<tr class="row-more" data-row-id=${row.id}>
                  <td colspan="9">${seldom.map((field) => innerField(field, state(field)))}</td>
              </tr>`
                : nothing
        }`;
}

function channelTable(form, recorder, prefix) {
    const [name, count, records] = form.channel;
    const headings = [
        "Row",
        name.label,
        count.label,
        records.label,
        "Bit rate or camera",
        usedBitRateHeading,
        ...figureHeadings,
        "Row actions",
    ];
    const result = recorder.result;
    const figures = result && result.figures ? result.figures.channels : null;
    const error = result && result.error ? result.error : null;
    const rowCount = recorder.rows.length;
    const rows = recorder.rows.map((row, index) => {
        const shown = figures && figures[index];
        const rowError = error && error.rowId === row.id ? error : null;
        const errorKey = rowError ? rowError.key + "\n" + rowError.what : "";
        return guard([row, shown && shown.join("\n"), errorKey, index, rowCount, prefix, error !== null], () =>
            channelRow(form, recorder, row, index, rowCount, prefix, shown, error),
        );
    });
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
// the table shows them under a recorder with a target; the suggested one
// marked. While the plan's disk sizes are refused, none is shown. They follow
// the recorder's figures, below its fields and figures on a wide screen and
// after its verdict on a narrow one.
function optionsView(recorder, prefix, sizesError) {
    const options = recorder.result && recorder.result.figures && recorder.result.figures.options;
    if (!options) return nothing;
    if (sizesError) {
        return html`<div class="recorder-options">
            <p class="not-computed">${prefix} disk options ${notComputed}: ${sizesError.fix}.</p>
        </div>`;
    }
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

// The one Undo of the plan, where the change it undoes was made.
const undoButton = (undo, tabindex) =>
    html`<button type="button" id="undo" data-page="undo" tabindex=${tabindex}>${undo.label}</button>`;

function recorderView(form, recorder, number, count, sizesError, undo) {
    const prefix = "Recorder " + number;
    const heading = recorderHeading(number, recorder);
    const error = recorder.result && recorder.result.error;
    const whole = error && error.rowId === null && !error.key ? error.what : "";
    const estimated = recorder.rows.some((row) => rowKind(form, row.values).cameraSize);
    const state = (field) =>
        fieldState(field, recorder.values, {
            recorderId: recorder.id,
            rowId: null,
            name: prefix + " " + field.label,
            error,
            hint: field.hint,
        });
    const seldom = form.recorder.filter((field) => field.seldom);
    const open = moreOpen(recorder, seldom, error, null);
    const summary = open ? "" : moreValues(seldom, recorder.values);
    const summaryId = fieldId(recorder.id, null, "more");
    // A row's removal is undone beside the rows, a recorder's before the
    // recorder that took its place.
    const rowUndone = undo && undo.focus?.row !== undefined;
    return html`<section class="recorder" aria-label=${heading} data-recorder-id=${recorder.id}>
        ${undo && !rowUndone ? html`<p class="undo-here">${undoButton(undo, "0")}</p>` : nothing}
        <div class="recorder-head">
            <h2>${heading}</h2>
            ${recorderToolbar(prefix, number - 1, count)}
        </div>
        <div class="recorder-body">
            <div class="recorder-form">
                <div class="recorder-fields">
                    ${form.recorder.filter((field) => !field.seldom).map((field) => labelledField(field, state(field)))}
                    <div class="field more-field">
                        ${moreButton(prefix, open, summary && summaryId)}
                        ${summary ? html`<span class="more-values" id=${summaryId}>${summary}</span>` : nothing}
                    </div>
                </div>
                ${
                    open
                        ? html`<div class="recorder-fields recorder-more">
                          ${seldom.map((field) => labelledField(field, state(field)))}
                      </div>`
                        : nothing
                }
                ${whole ? html`<span class="error">${whole}</span>` : nothing}
            </div>
            <div class="recorder-figures">${figuresView(recorder, heading)}</div>
            ${optionsView(recorder, prefix, sizesError)}
        </div>
        <div class="recorder-channels">
            ${channelTable(form, recorder, prefix)}
            <p class="note" ?hidden=${!estimated}>${estimateNote}</p>
            <div class="channel-actions">
                <button type="button" aria-label=${prefix + " Add row"} data-action="add-row">Add row</button>
                ${rowUndone ? undoButton(undo, "0") : nothing}
            </div>
        </div>
    </section>`;
}

// The plan's own fields: its name and its disk sizes to choose from.
function planFields(state) {
    const [name, sizes] = state.form.plan;
    const sizesError = state.sizesError;
    const f = {
        id: "disk-sizes",
        name: sizes.label,
        text: state.diskSizes ?? "",
        invalid: sizesError ? "true" : nothing,
        described: sizesError ? "disk-sizes-error" : "disk-sizes-hint",
        placeholder: sizes.default,
        hint: html`<span class="hint" id="disk-sizes-hint">${sizes.hint}</span>`,
        error: sizesError ? html`<span class="error" id="disk-sizes-error">${sizesError.what}</span>` : nothing,
    };
    return html`<div class="plan-fields">
        <div class="field plan-name">
            <label for="plan-name">${name.label}</label>
            <input
                type="text"
                id="plan-name"
                aria-label=${name.label}
                autocomplete="off"
                data-page="name"
                .value=${live(state.name ?? "")}
            />
        </div>
        <div class="field plan-sizes">
            <label for="disk-sizes">${sizes.label}</label>
            <textarea
                id="disk-sizes"
                rows="1"
                aria-label=${f.name}
                aria-invalid=${f.invalid}
                aria-describedby=${f.described}
                data-page="disk-sizes"
                autocomplete="off"
                spellcheck="false"
                placeholder=${f.placeholder}
                .value=${live(f.text)}
            ></textarea>
            ${f.hint} ${f.error}
        </div>
    </div>`;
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
    // A recorder or a row removed is undone where it was, in view; the rest
    // from the toolbar, as is a removal whose place is not shown.
    const undo = state.undo;
    const undoNear = undo && shown.some((recorder) => recorder.id === undo.near) ? undo.near : null;
    const undoIn = (recorder) => (recorder.id === undoNear ? undo : null);
    return html`<div class="toolbar" role="toolbar" aria-label="Plan">
            <button type="button" id="new-plan" data-page="new" tabindex="0">New plan</button>
            ${undo && undoNear === null ? undoButton(undo, "-1") : nothing}
            <button type="button" id="open-plan" data-page="open" tabindex="-1">Open plan</button>
            <button type="button" id="save-plan" data-page="save" tabindex="-1">Save plan</button>
            <button type="button" id="export-csv" data-page="csv" tabindex="-1">Export CSV</button>
            <button type="button" id="report" data-page="report" aria-describedby="report-note" tabindex="-1">
                Report
            </button>
        </div>
        <input type="file" id="plan-file" accept=".json,application/json" hidden />
        <p id="report-note" class="note">
            Report makes the plan with every figure as one page, to print or keep; printing this page leaves its buttons
            out.
        </p>
        <p id="message" role="alert">${state.message}</p>
        <p id="kept" class="kept">${state.kept}</p>
        <main id="plan">
            ${planFields(state)} ${summaryView(state)} ${pagesView(state)}
            <div id="recorders">
                ${shown.map((recorder, k) =>
                    guard([recorder, state.first + k + 1, count, state.sizesError, undoIn(recorder)], () =>
                        recorderView(form, recorder, state.first + k + 1, count, state.sizesError, undoIn(recorder)),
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
