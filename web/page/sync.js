// The compiled planner kept in step with the state: the plan's disk sizes
// given when they change, each recorder whose values it has not read put to
// it, the recorders' order given when it changes, and the figures of the
// recorders shown asked for where the state has none. What it answers goes
// into the state: the disk sizes' message, each recorder's result, its
// message's row named by the row's id, and the plan's totals.
import { shownRecorders } from "./plan.js";

// Whether the planner has read these rows: the same rows with the same values.
function sameRows(sent, rows) {
    return sent.length === rows.length && rows.every((row, k) => row.values === sent[k].values);
}

export class PlannerInStep {
    constructor(planner) {
        this.planner = planner;
        this.forget();
    }

    // The planner holds nothing the page knows of (started again).
    forget() {
        this.sent = new Map(); // id -> the values and rows the planner has of it
        this.order = [];
        this.diskSizes = null; // the planner's default sizes
    }

    // The planner holds `recorders` and `diskSizes` as they are, as after opening a plan.
    adopt(recorders, diskSizes) {
        this.forget();
        for (const recorder of recorders) this.sent.set(recorder.id, { values: recorder.values, rows: recorder.rows });
        this.order = recorders.map((recorder) => recorder.id);
        this.diskSizes = diskSizes;
    }

    // The state with the disk sizes given to the planner, if they changed:
    // every recorder's figures are asked for again.
    withDiskSizes(state) {
        if (state.diskSizes === this.diskSizes) return state;
        const answer = this.planner.diskSizes(state.diskSizes ?? "");
        this.diskSizes = state.diskSizes;
        const recorders = state.recorders.map((recorder) =>
            recorder.result ? { ...recorder, result: null } : recorder,
        );
        return { ...state, recorders, sizesError: answer.error };
    }

    // The state with the planner's answers in; throws PlannerFull where the
    // planner could not take the plan.
    synced(before) {
        const state = this.withDiskSizes(before);
        const results = new Map();
        let totals = state.totals;
        const unsent = state.recorders.filter((recorder) => {
            const sent = this.sent.get(recorder.id);
            return !sent || sent.values !== recorder.values || !sameRows(sent.rows, recorder.rows);
        });
        if (unsent.length > 0) {
            const answer = this.planner.put(unsent.map(({ id, values, rows }) => ({ id, values, rows })));
            for (const recorder of unsent) this.sent.set(recorder.id, { values: recorder.values, rows: recorder.rows });
            for (const result of answer.recorders) results.set(result.id, result);
            totals = answer.totals;
        }
        const ids = state.recorders.map((recorder) => recorder.id);
        if (ids.length !== this.order.length || ids.some((id, k) => id !== this.order[k])) {
            totals = this.planner.arrange(ids).totals;
            const kept = new Set(ids);
            for (const id of this.order) if (!kept.has(id)) this.sent.delete(id);
            this.order = ids;
        }
        const asked = shownRecorders(state).filter((recorder) => !recorder.result && !results.has(recorder.id));
        if (asked.length > 0 || totals === null) {
            const answer = this.planner.figures(asked.map((recorder) => recorder.id));
            for (const result of answer.recorders) results.set(result.id, result);
            totals = answer.totals;
        }
        if (results.size === 0 && totals === state.totals) return state;
        if (results.size === 0) return { ...state, totals };
        const recorders = state.recorders.map((recorder) => {
            const answer = results.get(recorder.id);
            return answer ? { ...recorder, result: resultOf(recorder, answer) } : recorder;
        });
        return { ...state, recorders, totals };
    }
}

// A recorder's figures, or its message with the row it is about named by its id.
function resultOf(recorder, answer) {
    if (answer.figures) return { figures: answer.figures };
    const error = answer.error;
    const row = error.row === null ? null : recorder.rows[error.row];
    return { error: { ...error, rowId: row ? row.id : null } };
}
