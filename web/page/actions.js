// What a user can do to the plan: each action a function from the state
// before it and what it is given to the state after it, listed in one table.
// None changes a state; each makes a new one. The planner is brought in step
// with the new state afterwards (sync.js), and the page drawn from it.
import { copied, newRecorder, newRow, pageStart, placeOf, recorderHeading, rowKind, withIds } from "./plan.js";

let focusToken = 0;
// Where the keyboard's focus goes once the state is drawn: a control of a
// recorder (`key` a field's, `action` a button's), or a control of the page.
function focusOn(target) {
    return { ...target, token: ++focusToken };
}

// A change to the plan: the last removal, new or opened plan can no longer
// be undone, and the plan counts as edited.
function changed(state, recorders, extra = {}) {
    return { ...state, recorders, undo: null, edited: true, message: "", ...extra };
}

// The recorders with the one of `id` made anew by `change`.
function withRecorder(state, id, change) {
    return state.recorders.map((recorder) => (recorder.id === id ? { ...change(recorder), result: null } : recorder));
}

// The plan as it stands, to come back to; its Undo stands in the recorder
// of the id `near` where there is one (planView), else in the page's toolbar.
function undoOf(state, label, focus, near = null) {
    return {
        label,
        name: state.name,
        diskSizes: state.diskSizes,
        recorders: state.recorders,
        first: state.first,
        focus,
        near,
    };
}

function moved(list, from, to) {
    const result = [...list];
    result.splice(to, 0, result.splice(from, 1)[0]);
    return result;
}

// The pixels of a camera's size ("2560x1440"), or of the one a camera row starts with.
function pixelsOf(form, resolution) {
    const names = form.channel.find((field) => field.key === "resolution").names;
    const named = (value) => names.find((name) => name.value === value && name.size);
    return (named(resolution) || named(form.cameraStart.resolution)).size;
}

// A row's values with `key` set to `text`. A row switched between a bit
// rate and a camera keeps no value of the other kind, and takes what the
// new kind needs to have figures at once.
function editedRow(form, values, key, text) {
    const next = { ...values, [key]: text };
    if (text === "") delete next[key];
    if (key === "records") {
        const fields = form.channel.filter((field) => field.shown !== "everyRow");
        for (const field of fields) delete next[field.key];
        Object.assign(next, text === "camera" ? form.cameraStart : form.newRow, { records: text });
    }
    const kind = rowKind(form, next);
    if (key === "resolution" && kind.cameraSize && !next.codec) next.codec = form.cameraStart.codec;
    // A size of one's own starts from the camera's size picked before it.
    if (key === "resolution" && text === "other" && !next.size) next.size = pixelsOf(form, values.resolution);
    // One of the window's resolutions records at 30 FPS at most.
    if (key === "resolution" && kind.windowResolution) {
        const highest = form.channel.find((field) => field.key === "fps").highestWindow;
        if (Number(next.fps) > highest) next.fps = String(highest);
    }
    return next;
}

function editRow(state, { id, rowId, key, text }) {
    const recorders = withRecorder(state, id, (recorder) => ({
        ...recorder,
        rows: recorder.rows.map((row) =>
            row.id === rowId ? { ...row, values: editedRow(state.form, row.values, key, text) } : row,
        ),
    }));
    return changed(state, recorders);
}

function editRecorder(state, { id, key, text }) {
    const recorders = withRecorder(state, id, (recorder) => {
        const values = { ...recorder.values, [key]: text };
        if (text === "") delete values[key];
        return { ...recorder, values };
    });
    return changed(state, recorders);
}

export const actions = {
    // A field typed in or picked: a recorder's own, or a row's.
    edit(state, detail) {
        return detail.rowId === undefined ? editRecorder(state, detail) : editRow(state, detail);
    },

    rename(state, { text }) {
        return { ...state, name: text === "" ? null : text, undo: null, edited: true, message: "" };
    },

    // The plan's disk sizes to choose from, as typed.
    editDiskSizes(state, { text }) {
        return { ...state, diskSizes: text === "" ? null : text, undo: null, edited: true, message: "" };
    },

    // A recorder's or a row's fields seldom changed shown, or hidden again.
    toggleMore(state, { id, rowId, open }) {
        const recorders = state.recorders.map((recorder) => {
            if (recorder.id !== id) return recorder;
            if (rowId === undefined) return { ...recorder, more: open };
            return {
                ...recorder,
                rows: recorder.rows.map((row) => (row.id === rowId ? { ...row, more: open } : row)),
            };
        });
        return { ...state, recorders };
    },

    add(state) {
        const [[id, rowId], next] = withIds(state, 2);
        const recorders = [...state.recorders, newRecorder(state.form, id, rowId)];
        return changed(next, recorders, {
            first: pageStart(recorders.length - 1),
            focus: focusOn({ recorder: id, key: "name" }),
        });
    },

    duplicate(state, { id }) {
        const at = placeOf(state, id);
        const recorder = state.recorders[at];
        const [ids, next] = withIds(state, 1 + recorder.rows.length);
        const copy = copied(recorder, ids);
        const recorders = [...state.recorders.slice(0, at + 1), copy, ...state.recorders.slice(at + 1)];
        return changed(next, recorders, {
            first: pageStart(at + 1),
            focus: focusOn({ recorder: copy.id, key: "name" }),
        });
    },

    remove(state, { id }) {
        const at = placeOf(state, id);
        const recorders = state.recorders.filter((recorder) => recorder.id !== id);
        const focusAt = Math.min(at, recorders.length - 1);
        const undo = undoOf(state, "Undo remove recorder", { recorder: id, key: "name" }, recorders[focusAt].id);
        return {
            ...changed(state, recorders),
            undo,
            first: pageStart(focusAt),
            focus: focusOn({ recorder: recorders[focusAt].id, key: "name" }),
            announce: recorderHeading(at + 1, state.recorders[at]) + " removed; Undo remove recorder brings it back",
        };
    },

    // A recorder one place up (by -1) or down (by 1); the focus stays on the
    // button pressed, or goes to the other where that one is now disabled.
    move(state, { id, by, action }) {
        const from = placeOf(state, id);
        const to = from + by;
        if (to < 0 || to >= state.recorders.length) return state;
        const recorders = moved(state.recorders, from, to);
        return changed(state, recorders, {
            first: pageStart(to),
            focus: focusOn({ recorder: id, action, moved: true }),
        });
    },

    addRow(state, { id }) {
        const [[rowId], next] = withIds(state, 1);
        const recorders = withRecorder(state, id, (recorder) => ({
            ...recorder,
            rows: [...recorder.rows, newRow(state.form, rowId, recorder.rows.at(-1))],
        }));
        return changed(next, recorders, { focus: focusOn({ recorder: id, row: rowId, first: true }) });
    },

    duplicateRow(state, { id, rowId }) {
        const [[copyId], next] = withIds(state, 1);
        const recorders = withRecorder(state, id, (recorder) => {
            const at = recorder.rows.findIndex((row) => row.id === rowId);
            const copy = { id: copyId, values: { ...recorder.rows[at].values } };
            return { ...recorder, rows: [...recorder.rows.slice(0, at + 1), copy, ...recorder.rows.slice(at + 1)] };
        });
        return changed(next, recorders, { focus: focusOn({ recorder: id, row: copyId, first: true }) });
    },

    removeRow(state, { id, rowId }) {
        const recorder = state.recorders[placeOf(state, id)];
        // A recorder keeps a row at least.
        if (recorder.rows.length === 1) return state;
        const at = recorder.rows.findIndex((row) => row.id === rowId);
        const rows = recorder.rows.filter((row) => row.id !== rowId);
        const recorders = withRecorder(state, id, () => ({ ...recorder, rows }));
        const focus = { recorder: id, row: rows[Math.min(at, rows.length - 1)].id, first: true };
        return {
            ...changed(state, recorders),
            undo: undoOf(state, "Undo remove row", { recorder: id, row: rowId, first: true }, id),
            focus: focusOn(focus),
            announce: "Row " + (at + 1) + " removed; Undo remove row brings it back",
        };
    },

    moveRow(state, { id, rowId, by, action }) {
        const recorders = withRecorder(state, id, (recorder) => {
            const from = recorder.rows.findIndex((row) => row.id === rowId);
            const to = Math.min(Math.max(from + by, 0), recorder.rows.length - 1);
            return { ...recorder, rows: moved(recorder.rows, from, to) };
        });
        return changed(state, recorders, { focus: focusOn({ recorder: id, row: rowId, action, moved: true }) });
    },

    // A new plan of one recorder; it can be undone.
    new(state) {
        const [[id, rowId], next] = withIds(state, 2);
        return {
            ...next,
            name: null,
            diskSizes: null,
            recorders: [newRecorder(state.form, id, rowId)],
            first: 0,
            edited: false,
            message: "",
            undo: undoOf(state, "Undo new plan", { page: "new-plan" }),
            focus: focusOn({ page: "plan-name" }),
        };
    },

    // A plan opened, as the planner read it, its recorders and rows with
    // their ids (withRowIds); over an edited plan it can be undone.
    open(state, { name, diskSizes, recorders, nextId }) {
        return {
            ...state,
            name,
            diskSizes,
            recorders,
            nextId,
            first: 0,
            edited: false,
            message: "",
            undo: state.edited ? undoOf(state, "Undo open plan", { page: "open-plan" }) : null,
        };
    },

    undo(state) {
        const { name, diskSizes, recorders, first, focus } = state.undo;
        return {
            ...state,
            name,
            diskSizes,
            recorders,
            first,
            undo: null,
            edited: true,
            message: "",
            focus: focusOn(focus),
        };
    },

    // Another page of recorders; the focus goes to the other page button
    // where the one pressed is now disabled.
    turnPage(state, { by, action }) {
        const first = Math.min(Math.max(0, state.first + by), pageStart(state.recorders.length - 1));
        return { ...state, first, focus: focusOn({ page: action, moved: true }) };
    },

    // A message of the page's own (a file refused, a plan too large).
    say(state, { text }) {
        return { ...state, message: text };
    },

    kept(state, { text }) {
        return { ...state, kept: text };
    },
};
