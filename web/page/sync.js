// The compiled planner kept in step with the state: each recorder whose
// values it has not read is put to it, the recorders' order given when it
// changes, and the figures of the recorders shown asked for where the state
// has none. What it answers goes into the state: each recorder's result,
// its message's row named by the row's id, and the plan's totals.
import { shownRecorders } from "./plan.js";

export class PlannerInStep {
    constructor(planner) {
        this.planner = planner;
        this.forget();
    }

    // The planner holds nothing the page knows of (started again).
    forget() {
        this.sent = new Map(); // id -> the values and rows the planner has of it
        this.order = [];
    }

    // The planner holds `recorders` as they are, as after opening a plan.
    adopt(recorders) {
        this.forget();
        for (const recorder of recorders) this.sent.set(recorder.id, { values: recorder.values, rows: recorder.rows });
        this.order = recorders.map((recorder) => recorder.id);
    }

    // The state with the planner's answers in; throws PlannerFull where the
    // planner could not take the plan.
    synced(state) {
        const results = new Map();
        let totals = state.totals;
        const unsent = state.recorders.filter((recorder) => {
            const sent = this.sent.get(recorder.id);
            return !sent || sent.values !== recorder.values || sent.rows !== recorder.rows;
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
