// The page's one state: the plan as its form holds it, each recorder and
// each of its rows with an id of its own that stays with it wherever it
// moves, and each recorder with what the planner answered for it:
//
//   {form, name, diskSizes, sizesError, recorders: [{id, values, more, rows: [{id, values, more}], result}],
//    totals, first, undo, edited, nextId, message, kept, focus, announce}
//
// `values` are the texts typed, by the form's keys (web/FormFields.h), and
// `diskSizes` the plan's sizes to choose from as typed (null for the
// defaults), with the planner's message where it refuses them; `more` says
// that a recorder's or a row's fields seldom changed are shown; a
// recorder's `result` is {figures} or {error} as the planner gave it for
// these values, or null until it is asked; `first` is the place of the
// first recorder shown; `undo` the plan as it stood before the last
// removal, new plan or opened plan ({label, name, diskSizes, recorders, focus}).
// States are never changed: every action makes a new one (actions.js).

export const recordersShown = 10;

export function emptyState(form) {
    return {
        form,
        name: null,
        diskSizes: null,
        sizesError: null,
        recorders: [],
        totals: null,
        first: 0,
        undo: null,
        edited: false,
        nextId: 1,
        message: "",
        kept: "",
        focus: null,
        announce: "",
    };
}

// Ids for `count` new recorders or rows, and the state that has used them.
export function withIds(state, count) {
    const ids = Array.from({ length: count }, (_, k) => state.nextId + k);
    return [ids, { ...state, nextId: state.nextId + count }];
}

export function newRow(form, id, above = null) {
    // A new row starts from the camera of the row above it: another kind
    // of camera, with a name and a count of its own (Duplicate copies all).
    if (above) {
        const values = { ...above.values };
        delete values.name;
        delete values.count;
        return { id, values };
    }
    return { id, values: { ...form.newRow } };
}

// A new recorder's row names a camera, as people plan them.
export function newRecorder(form, id, rowId) {
    const row = { id: rowId, values: { records: "camera", ...form.cameraStart } };
    return { id, values: {}, rows: [row], result: null };
}

// Recorders as the planner opened them, their rows given ids: the
// recorders, and the state that has used the ids.
export function withRowIds(state, recorders) {
    let nextId = state.nextId;
    const numbered = recorders.map((recorder) => ({
        id: recorder.id,
        values: recorder.values,
        rows: recorder.rows.map((row) => ({ id: nextId++, values: row.values })),
        result: null,
    }));
    return [numbered, { ...state, nextId }];
}

// A recorder and its rows again, under new ids.
export function copied(recorder, ids) {
    const [id, ...rowIds] = ids;
    return {
        id,
        values: { ...recorder.values },
        rows: recorder.rows.map((row, k) => ({ id: rowIds[k], values: { ...row.values } })),
        result: null,
    };
}

export function given(text) {
    return text !== null && text !== undefined && text !== "";
}

export function recorderHeading(number, recorder) {
    return "Recorder " + number + (given(recorder.values.name) ? ": " + recorder.values.name : "");
}

// The place of the recorder of `id`, and of the row of `rowId` in it.
export function placeOf(state, id) {
    return state.recorders.findIndex((recorder) => recorder.id === id);
}

export function shownRecorders(state) {
    return state.recorders.slice(state.first, state.first + recordersShown);
}

// The first recorder shown on the page of recorders that holds `index`.
export function pageStart(index) {
    return Math.floor(Math.max(0, index) / recordersShown) * recordersShown;
}

// Whether a row records as a camera, and of which kind of resolution.
export function rowKind(form, values) {
    const camera = values.records === "camera";
    const resolution = form.channel.find((field) => field.key === "resolution");
    const name = resolution.names.find((entry) => entry.value === values.resolution);
    const group = name ? name.group : "";
    return { camera, windowResolution: camera && group === "window", cameraSize: camera && group !== "window" };
}

export function shows(form, field, values) {
    const kind = rowKind(form, values);
    switch (field.shown) {
        case "bitRateRows":
            return !kind.camera;
        case "cameraRows":
            return kind.camera;
        case "cameraSizeRows":
            return kind.cameraSize;
        case "otherSizeRows":
            return kind.camera && values.resolution === "other";
        default:
            return true;
    }
}

// The kept state: the plan and its undo, without what is asked of the
// planner again (results) or belongs to the moment (focus, messages).
export function keptState(state, withUndo = true) {
    const plan = (recorders) =>
        recorders.map(({ id, values, more, rows }) => ({
            id,
            values,
            more,
            rows: rows.map(({ id, values, more }) => ({ id, values, more })),
        }));
    const undo = withUndo && state.undo ? { ...state.undo, recorders: plan(state.undo.recorders) } : null;
    return {
        name: state.name,
        diskSizes: state.diskSizes,
        recorders: plan(state.recorders),
        undo,
        first: state.first,
        edited: state.edited,
    };
}

const texts = (values) =>
    values !== null &&
    typeof values === "object" &&
    Object.values(values).every((text) => text === null || typeof text === "string");

function recordersOf(list) {
    const ids = new Set();
    const fresh = (id) => Number.isSafeInteger(id) && id > 0 && !ids.has(id) && ids.add(id);
    const ok =
        Array.isArray(list) &&
        list.length > 0 &&
        list.every(
            (recorder) =>
                recorder !== null &&
                typeof recorder === "object" &&
                fresh(recorder.id) &&
                texts(recorder.values) &&
                Array.isArray(recorder.rows) &&
                recorder.rows.length > 0 &&
                recorder.rows.every(
                    (row) => row !== null && typeof row === "object" && fresh(row.id) && texts(row.values),
                ),
        );
    const more = (entry) => entry.more === true;
    return ok
        ? list.map((recorder) => ({
              ...recorder,
              more: more(recorder),
              rows: recorder.rows.map((row) => ({ ...row, more: more(row) })),
              result: null,
          }))
        : null;
}

const textOrNull = (text) => (typeof text === "string" ? text : null);

// A kept state back in a state of the page, if it has the form's shape.
export function restored(state, kept) {
    const recorders = kept && recordersOf(kept.recorders);
    if (!recorders) return null;
    const name = textOrNull(kept.name);
    const undoRecorders = kept.undo ? recordersOf(kept.undo.recorders) : null;
    const undo =
        undoRecorders && typeof kept.undo.label === "string"
            ? { ...kept.undo, diskSizes: textOrNull(kept.undo.diskSizes), recorders: undoRecorders }
            : null;
    const all = [...recorders, ...(undo ? undo.recorders : [])];
    const highest = Math.max(...all.flatMap((recorder) => [recorder.id, ...recorder.rows.map((row) => row.id)]));
    const first = Number.isSafeInteger(kept.first)
        ? Math.min(Math.max(0, kept.first), pageStart(recorders.length - 1))
        : 0;
    const diskSizes = textOrNull(kept.diskSizes);
    return { ...state, name, diskSizes, recorders, undo, first, edited: kept.edited === true, nextId: highest + 1 };
}

// A plan kept by the page before its rows had ids: the plan's keys as its
// fields, a channel by a bit rate or a camera.
export function fromFirstKeptForm(state, plan) {
    if (!plan || !Array.isArray(plan.recorders)) return null;
    let next = 1;
    const recorders = plan.recorders.map((recorder) => {
        const old = recorder.values || {};
        const values = {};
        for (const [from, to] of [
            ["name", "name"],
            ["disk_gb", "disk_gb"],
            ["disks.count", "disk_count"],
            ["disks.raid", "raid"],
            ["retention_days", "retention_days"],
            ["max_incoming_mbps", "max_incoming_mbps"],
        ]) {
            if (given(old[from])) values[to] = old[from];
        }
        if (recorder.disksGiven) values.disks = "true";
        const rows = (recorder.channels || []).map((channel) => {
            const row = { ...channel.values };
            row.records = given(row.bit_rate_kbps) || !given(row.resolution) ? "bit_rate" : "camera";
            return { id: next++, values: row };
        });
        return { id: next++, values, rows };
    });
    return restored(state, { name: plan.name, recorders });
}
