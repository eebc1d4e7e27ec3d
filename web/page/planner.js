// The compiled planner (web/PlannerModule.cpp): the page hands it texts and
// takes back its answers. Each answer says what it is: answered, refused
// (the planner's message), or out of the page's memory, when the plan stays
// as it was. A planner that stops on the way (memory gone beyond what it
// answers) is started again, and the page gives it the plan once more.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What a function of the planner's answers (PlannerModule.cpp's Outcome).
export const outcome = { refused: 0, answered: 1, outOfMemory: 2, stopped: 3 };

function wasmBytes() {
    const text = document.getElementById("planner-wasm").textContent.trim();
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

// Thrown where the planner could not take a change: the plan stays as it was.
export class PlannerFull extends Error {}

export class Planner {
    static async start() {
        const planner = new Planner();
        planner.wasm = wasmBytes();
        planner.module = await MondrelPlanner({ wasmBinary: planner.wasm });
        planner.stopped = false;
        return planner;
    }

    async restart() {
        this.module = await MondrelPlanner({ wasmBinary: this.wasm });
        this.stopped = false;
    }

    // Calls `name` with numbers and texts (strings or bytes), each text as a
    // pointer and a length: {outcome, bytes}.
    call(name, args) {
        const m = this.module;
        const held = [];
        try {
            const values = [];
            for (const arg of args) {
                if (typeof arg === "number") {
                    values.push(arg);
                    continue;
                }
                const bytes = typeof arg === "string" ? encoder.encode(arg) : arg;
                const pointer = m._malloc(Math.max(bytes.length, 1));
                if (pointer === 0) return { outcome: outcome.outOfMemory, bytes: new Uint8Array() };
                held.push(pointer);
                m.HEAPU8.set(bytes, pointer);
                values.push(pointer, bytes.length);
            }
            let answered;
            try {
                answered = m["_mondrel_" + name](...values);
            } catch {
                this.stopped = true;
                return { outcome: outcome.stopped, bytes: new Uint8Array() };
            }
            const start = m._mondrel_answer();
            return { outcome: answered, bytes: m.HEAPU8.slice(start, start + m._mondrel_answer_size()) };
        } finally {
            if (!this.stopped) for (const pointer of held) m._free(pointer);
        }
    }

    // The answer as text; a planner out of memory throws PlannerFull.
    text(name, args) {
        const answer = this.call(name, args);
        if (answer.outcome === outcome.outOfMemory || answer.outcome === outcome.stopped) {
            throw new PlannerFull(decoder.decode(answer.bytes) || "the plan is too large for this page's memory");
        }
        return { refused: answer.outcome === outcome.refused, text: decoder.decode(answer.bytes) };
    }

    json(name, args) {
        return JSON.parse(this.text(name, args).text);
    }

    version() {
        return this.text("version", []).text;
    }
    form() {
        return this.json("form", []);
    }
    // A plan file's bytes: {name, recorders} with ids from `firstId` on, or {error}.
    open(fileName, bytes, firstId) {
        return this.json("open", [fileName, bytes, firstId]);
    }
    // Recorders of the form ({id, values, rows}): each one's figures or message, and the totals.
    put(recorders) {
        return this.json("put", [JSON.stringify(recorders)]);
    }
    arrange(ids) {
        return this.json("arrange", [JSON.stringify(ids)]);
    }
    figures(ids) {
        return this.json("figures", [JSON.stringify(ids)]);
    }
    // The plan's disk sizes as typed: {error: null} or {error: {what, fix}}.
    diskSizes(text) {
        return this.json("disk_sizes", [text]);
    }
    // The plan file to save: {bytes} or, while a value is refused, {message}.
    savedPlan(name) {
        return this.written(this.call("plan_text", [JSON.stringify(name)]));
    }
    // The plan in the format of that name ("csv", "html"): {bytes} or {message}.
    write(format, fileName, name) {
        return this.written(this.call("write", [format, fileName, JSON.stringify(name)]));
    }
    written(answer) {
        if (answer.outcome === outcome.answered) return { bytes: answer.bytes };
        if (answer.outcome === outcome.refused) return { message: decoder.decode(answer.bytes) };
        throw new PlannerFull(decoder.decode(answer.bytes) || "the plan is too large for this page's memory");
    }
}
