// The form of a recorder: its fields, its channel rows, and the places its
// figures go. Every field has a visible label and a name that says whose it
// is ("Recorder 2 row 3 Bit rate (Kbps)"); names from the plan are text.
import { disksKey, given } from "./plan-text.js";

// The labels of the plan's keys; a key without one shows as itself.
const recorderLabels = {
    name: "Name",
    disk_gb: "Disk size (GB)",
    "disks.count": "Disks",
    "disks.raid": "RAID",
    retention_days: "Retention (days)",
    max_incoming_mbps: "Max incoming (Mbps)",
};
const channelLabels = {
    name: "Name",
    count: "Count",
    bit_rate_kbps: "Bit rate (Kbps)",
    resolution: "Resolution",
    fps: "FPS",
    codec: "Codec",
    scene: "Scene",
    audio: "Audio",
    hours_per_day: "Hours per day",
    recording_percent: "Recording (%)",
};
const figureHeadings = ["Data/Hour (Mbyte)", "Data/Day (Gbyte)"];
// The bit rate each row records at: typed, the window's for a resolution and
// FPS, or estimated for a camera ("~" before it).
const usedBitRateHeading = "Bit rate used (Kbps)";

let lastId = 0;
const newId = (prefix) => prefix + ++lastId;

export function element(tag, properties = {}, children = []) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === "text") made.textContent = value;
        else if (name in made && !name.includes("-")) made[name] = value;
        else made.setAttribute(name, value);
    }
    for (const child of children) made.append(child);
    return made;
}

// A recorder's fields in the form's order, each {key, field}: the disk
// size stands for "disk_gb" and the disks' "size_gb" alike.
function recorderFields(format) {
    const fields = [];
    for (const field of format.recorder) {
        if (field.kind === "list") continue;
        if (field.kind === "object") {
            for (const inner of format.disks) {
                if (inner.key !== "size_gb") fields.push({ key: disksKey(inner.key), field: inner });
            }
        } else {
            fields.push({ key: field.key, field });
        }
    }
    return fields;
}

// The control of one key, holding `text` (null: left out). A key of a few
// names is a list to choose from, but in a channel row a field with the
// names suggested: a page of rows holds hundreds of them, and a list box
// costs a browser many times a field.
function control(field, text, name, inRow = false) {
    let made;
    if (field.kind === "boolean") {
        made = element("input", { type: "checkbox" });
        made.checked = given(text) ? text !== "false" : field.default !== "false";
    } else if (field.names.length > 0 && !field.open && !inRow) {
        made = element("select");
        const left = field.default ? field.default.replaceAll('"', "") + " (default)" : "not given";
        made.append(element("option", { value: "", text: left }));
        for (const choice of field.names) made.append(element("option", { value: choice, text: choice }));
        if (given(text) && !field.names.includes(text)) made.append(element("option", { value: text, text }));
        made.value = given(text) ? text : "";
    } else {
        made = element("input", { type: "text", autocomplete: "off", spellcheck: false });
        if (field.kind === "whole" || field.kind === "number") made.inputMode = "decimal";
        if (field.kind === "text") made.className = "name";
        // Names that the key takes besides others, as suggestions.
        if (field.names.length > 0) made.setAttribute("list", namesList(field));
        if (field.default) made.placeholder = field.default.replaceAll('"', "");
        made.value = given(text) ? text : "";
    }
    made.id = newId("field");
    made.setAttribute("aria-label", name);
    return made;
}

// The page's one list of suggestions for a key of names.
function namesList(field) {
    const id = "names-" + field.key;
    if (!document.getElementById(id)) {
        const list = element(
            "datalist",
            { id },
            field.names.map((name) => element("option", { value: name })),
        );
        document.body.append(list);
    }
    return id;
}

function errorSpot() {
    return element("span", { className: "error", id: newId("error") });
}

// Where a message about `path` (inside the recorder) is shown.
function withError(made, path) {
    made.dataset.path = path;
    const error = errorSpot();
    made.dataset.error = error.id;
    return error;
}

export function recorderHeadingText(number, recorder) {
    return "Recorder " + number + (given(recorder.values.name) ? ": " + recorder.values.name : "");
}

function button(text, name, action) {
    const made = element("button", { type: "button", text });
    if (name) made.setAttribute("aria-label", name);
    made.dataset.action = action;
    return made;
}

// What can be done with a row or a recorder: its text, the end of its name
// after the row's or the recorder's, and its action.
const rowActions = [
    ["Duplicate", "Duplicate", "duplicate-row"],
    ["Remove", "Remove", "remove-row"],
    ["Up", "Move up", "row-up"],
    ["Down", "Move down", "row-down"],
];
const recorderActions = [
    ["Duplicate recorder", "Duplicate recorder", "duplicate-recorder"],
    ["Remove recorder", "Remove recorder", "remove-recorder"],
    ["Move recorder up", "Move recorder up", "recorder-up"],
    ["Move recorder down", "Move recorder down", "recorder-down"],
];

// The buttons of the entry at `index` of `count`: the last one is not removed,
// the first is not moved up, the last not down.
function entryActions(className, name, actions, index, count) {
    const [duplicate, remove, up, down] = actions.map(([text, end, action]) => button(text, name + " " + end, action));
    remove.disabled = count === 1;
    up.disabled = index === 0;
    down.disabled = index === count - 1;
    return element("div", { className }, [duplicate, remove, up, down]);
}

function channelRow(format, prefix, index, channel, count) {
    const number = index + 1;
    const rowName = prefix + " row " + number;
    const row = element("tr", { "data-row": String(index) });
    row.append(element("th", { scope: "row", text: String(number) }));
    for (const field of format.channel) {
        const made = control(
            field,
            channel.values[field.key],
            rowName + " " + (channelLabels[field.key] || field.key),
            true,
        );
        made.dataset.key = field.key;
        const error = withError(made, "channels[" + index + "]." + field.key);
        row.append(element("td", {}, [made, error]));
    }
    row.append(element("td", { className: "used" }));
    for (const heading of figureHeadings) row.append(element("td", { className: "figure", "data-figure": heading }));
    row.append(element("td", {}, [entryActions("row-actions", rowName, rowActions, index, count)]));
    return row;
}

function channelTable(format, prefix, recorder) {
    const headings = [
        "Row",
        ...format.channel.map((f) => channelLabels[f.key] || f.key),
        usedBitRateHeading,
        ...figureHeadings,
        "Row actions",
    ];
    const head = element(
        "tr",
        {},
        headings.map((text) => element("th", { scope: "col", text })),
    );
    const count = recorder.channels.length;
    const rows = recorder.channels.map((channel, index) => channelRow(format, prefix, index, channel, count));
    return element("table", { className: "channels" }, [
        element("caption", { text: prefix + " channels" }),
        element("thead", {}, [head]),
        element("tbody", {}, rows),
    ]);
}

// A recorder's section: a region named by its heading, "Recorder 1: Shop".
export function recorderSection(format, index, recorder, count) {
    const number = index + 1;
    const prefix = "Recorder " + number;
    const heading = element("h2", { id: newId("heading"), text: recorderHeadingText(number, recorder) });
    const fields = element("div", { className: "recorder-fields" });
    for (const { key, field } of recorderFields(format)) {
        const label = recorderLabels[key] || key;
        const made = control(field, recorder.values[key], prefix + " " + label);
        made.dataset.key = key;
        const error = withError(made, key);
        fields.append(
            element("div", { className: "field" }, [element("label", { htmlFor: made.id, text: label }), made, error]),
        );
    }
    const whole = errorSpot();
    whole.dataset.whole = "true";
    const form = element("div", { className: "recorder-form" }, [fields, whole]);
    const figures = element("div", { className: "recorder-figures" });
    const channels = element("div", { className: "recorder-channels" }, [
        channelTable(format, prefix, recorder),
        element("div", { className: "recorder-actions" }, [button("Add row", prefix + " Add row", "add-row")]),
    ]);
    const actions = entryActions("recorder-actions", prefix, recorderActions, index, count);
    const section = element(
        "section",
        { className: "recorder", "aria-labelledby": heading.id, "data-index": String(index) },
        [heading, element("div", { className: "recorder-body" }, [form, figures]), channels, actions],
    );
    return section;
}
