// The plan as the form holds it, and as the JSON that mondrel-plan reads.
// The form keeps each key's text as typed, or as the opened plan wrote it
// ("64.0" stays "64.0"); a key left empty is left out of the plan. Each text
// goes into the plan as JSON: a number that is not one goes in as a string,
// so that the planner's reader says what is wrong with it, at its path.

// The JSON number syntax.
const jsonNumber = /^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?$/;

// What leaves a key out: nothing typed.
export function given(text) {
    return text !== null && text !== undefined && text !== "";
}

function jsonValue(field, text) {
    if (field.kind === "whole" || field.kind === "number") {
        const trimmed = text.trim();
        return jsonNumber.test(trimmed) ? trimmed : JSON.stringify(text);
    }
    if (field.kind === "boolean") return text === "false" ? "false" : "true";
    return JSON.stringify(text);
}

function jsonMember(field, text) {
    return JSON.stringify(field.key) + ":" + jsonValue(field, text);
}

export function newChannel() {
    return { values: { bit_rate_kbps: "2048" } };
}
export function newRecorder() {
    return { values: {}, disksGiven: false, channels: [newChannel()] };
}
export function newPlan() {
    return { name: null, recorders: [newRecorder()] };
}

// A recorder's disk size is its "disk_gb" or its disks' "size_gb": the form
// keeps it in one place, and the other keys of its disks beside it.
export const disksKey = (key) => "disks." + key;

// A recorder that was given "disks", or is given a count or a RAID level, keeps "disks".
function usesDisks(recorder) {
    return recorder.disksGiven || given(recorder.values[disksKey("count")]) || given(recorder.values[disksKey("raid")]);
}

function channelText(format, channel) {
    const members = format.channel
        .filter((f) => given(channel.values[f.key]))
        .map((f) => jsonMember(f, channel.values[f.key]));
    return "{" + members.join(",") + "}";
}

function disksText(format, recorder) {
    const members = [];
    for (const field of format.disks) {
        const text = field.key === "size_gb" ? recorder.values.disk_gb : recorder.values[disksKey(field.key)];
        if (given(text)) members.push(jsonMember(field, text));
    }
    return "{" + members.join(",") + "}";
}

export function recorderText(format, recorder, separator = "") {
    const members = [];
    for (const field of format.recorder) {
        if (field.kind === "object") {
            if (usesDisks(recorder)) members.push('"disks":' + disksText(format, recorder));
        } else if (field.kind === "list") {
            const channels = recorder.channels.map((channel) => channelText(format, channel));
            members.push('"channels":[' + separator + channels.join("," + separator) + "]");
        } else if (field.key === "disk_gb") {
            if (!usesDisks(recorder) && given(recorder.values.disk_gb))
                members.push(jsonMember(field, recorder.values.disk_gb));
        } else if (given(recorder.values[field.key])) {
            members.push(jsonMember(field, recorder.values[field.key]));
        }
    }
    return "{" + members.join(", ") + "}";
}

// The whole plan, a recorder on its lines and a channel on each line.
export function planText(format, plan) {
    const recorders = plan.recorders.map((recorder) => "    " + recorderText(format, recorder, "\n      "));
    const name = given(plan.name) ? '  "name": ' + JSON.stringify(plan.name) + ",\n" : "";
    return "{\n" + name + '  "recorders": [\n' + recorders.join(",\n") + "\n  ]\n}\n";
}

// The form's plan from the keys of a plan as written (WrittenFields.h).
export function planFromFields(format, fields) {
    const recorders = fields.recorders.map((written) => {
        const values = {};
        for (const field of format.recorder) {
            if (field.kind === "object" || field.kind === "list") continue;
            if (written[field.key] !== undefined) values[field.key] = written[field.key];
        }
        const disks = written.disks;
        if (disks) {
            values.disk_gb = disks.size_gb;
            for (const field of format.disks) {
                if (field.key !== "size_gb" && disks[field.key] !== undefined)
                    values[disksKey(field.key)] = disks[field.key];
            }
        }
        const channels = written.channels.map((channel) => ({ values: { ...channel } }));
        return { values, disksGiven: disks !== undefined, channels };
    });
    return { name: fields.name === undefined ? null : fields.name, recorders };
}
