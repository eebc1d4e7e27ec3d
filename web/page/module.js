// The compiled planner (PlannerModule.cpp): the page hands it texts and takes
// back its answers. A planner that fails (memory gone beyond its own
// message) is started again and given the plan once more.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

function wasmBytes() {
    const text = document.getElementById("planner-wasm").textContent.trim();
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

export class Planner {
    static async start() {
        const planner = new Planner();
        planner.wasm = wasmBytes();
        planner.module = await MondrelPlanner({ wasmBinary: planner.wasm });
        return planner;
    }

    async restart() {
        this.module = await MondrelPlanner({ wasmBinary: this.wasm });
    }

    // Calls `name` with numbers and texts (strings or bytes), each text as a
    // pointer and a length; gives back {ok, text} or, as bytes, {ok, bytes}.
    call(name, args, asBytes = false) {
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
                if (pointer === 0) return { ok: false, tooLarge: true };
                held.push(pointer);
                m.HEAPU8.set(bytes, pointer);
                values.push(pointer, bytes.length);
            }
            let ok;
            try {
                ok = m["_mondrel_" + name](...values) === 1;
            } catch (error) {
                // The module stopped (memory gone beyond what it can answer): it is
                // started again, and the page gives it the plan once more.
                this.stopped = true;
                return { ok: false, tooLarge: true, stopped: String(error) };
            }
            const start = m._mondrel_answer();
            const answer = m.HEAPU8.subarray(start, start + m._mondrel_answer_size());
            return asBytes ? { ok, bytes: answer.slice() } : { ok, text: decoder.decode(answer) };
        } finally {
            for (const pointer of held) m._free(pointer);
        }
    }

    json(name, args) {
        const answer = this.call(name, args);
        if (answer.tooLarge) return { tooLarge: true, stopped: answer.stopped };
        const parsed = JSON.parse(answer.text);
        if (!answer.ok && parsed.error) parsed.tooLarge = true;
        return parsed;
    }

    version() {
        return this.call("version", []).text;
    }
    format() {
        return JSON.parse(this.call("format", []).text);
    }
    open(fileName, bytes) {
        return this.json("open", [fileName, bytes]);
    }
    splice(index, removed, recorderTexts) {
        return this.json("splice", [index, removed, JSON.stringify(recorderTexts)]);
    }
    move(from, to) {
        return this.json("move", [from, to]);
    }
    figures(first, count) {
        return this.json("figures", [first, count]);
    }
    // The plan in a format of mondrel-plan's: 0 table, 1 JSON, 2 CSV, 3 the report.
    write(format, fileName, planText) {
        const answer = this.call("write", [format, fileName, planText], true);
        return answer.ok ? { bytes: answer.bytes } : { message: answer.bytes ? decoder.decode(answer.bytes) : "" };
    }
}
