// The plan kept in this browser as it is edited, to come back after a
// reload, a closed or crashed tab or a restart. Every plan kept is numbered
// (its generation, higher for a newer one); the newest of the copies found
// is the plan that comes back.
//
// IndexedDB holds the plan kept: one copy, written in a transaction of
// strict durability, one write at a time, the newest waiting one next (an
// older one waiting is never written). Its `complete` is the browser's word
// that the plan is on its disk: only then does the page say it is kept, and
// only then is an older copy let go. localStorage holds a quick copy of a
// plan that fits in it, written at once: the browser has it even if the tab
// crashes before IndexedDB's write ends, and writes it to its disk a little
// later, when it is closed at the latest; as nothing says when, the page
// never says a plan is kept because of it.
const keptKey = "mondrel-planner-plan";
const storeName = "plans";
// A plan kept by earlier versions of the page: its text in localStorage, or
// this word there and its text in IndexedDB.
const keptInDatabaseBefore = "indexeddb";

export const keptText = "Kept in this browser.";
export const keepingText = "Keeping in this browser…";
export const notKeptText = "Not kept in this browser: the plan is too large for its storage. Save it to a file.";

function database() {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open("mondrel-planner", 1);
        request.onupgradeneeded = () => request.result.createObjectStore(storeName);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

// Runs `step` on the store in one transaction; resolves once it is complete.
async function inStore(mode, step) {
    const db = await database();
    try {
        return await new Promise((resolve, reject) => {
            const transaction = db.transaction(storeName, mode, { durability: "strict" });
            const request = step(transaction.objectStore(storeName));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = () => reject(transaction.error);
            transaction.onabort = () => reject(transaction.error);
        });
    } finally {
        db.close();
    }
}

// localStorage's copy: its generation, a line break, and the kept text.
function quickCopy() {
    try {
        const text = localStorage.getItem(keptKey);
        if (text === null) return null;
        if (text === keptInDatabaseBefore) return { generation: 0, inDatabase: true };
        const end = text.indexOf("\n");
        const generation = Number(text.slice(0, end));
        if (end < 0 || !Number.isSafeInteger(generation)) return { generation: 0, text };
        return { generation, text: text.slice(end + 1) };
    } catch {
        return null;
    }
}

function dropQuickCopyBefore(generation) {
    const copy = quickCopy();
    try {
        if (copy && copy.generation < generation) localStorage.removeItem(keptKey);
    } catch {
        // Nothing is there to let go.
    }
}

export class Keeper {
    // `said` is told what to say of the plan kept: keptText and the like;
    // it may be given later.
    constructor(said) {
        this.said = said;
        this.generation = 0;
        this.writing = null; // the generation being written to IndexedDB
        this.waiting = null; // {generation, text}: the newest plan not yet written
    }

    // The newest plan kept, as its text, or null.
    async newest() {
        const quick = quickCopy();
        let stored = null;
        try {
            stored = await inStore("readonly", (store) => store.get(keptKey));
        } catch {
            stored = null;
        }
        // Earlier versions kept the plan's text alone.
        if (typeof stored === "string") stored = { generation: 0, text: stored };
        // Of two copies of one generation, IndexedDB's is the whole: the quick
        // copy may have left out a large plan that Undo would bring back.
        const candidates = [stored && stored.text ? stored : null, quick && !quick.inDatabase ? quick : null];
        const newest = candidates.filter(Boolean).sort((a, b) => b.generation - a.generation)[0] ?? null;
        this.generation = Math.max(this.generation, newest ? newest.generation : 0);
        return newest ? newest.text : null;
    }

    // Keeps `text`, the newest plan; `quickText` is what localStorage is given
    // of it where all of it does not fit there.
    keep(text, quickText = text) {
        this.generation = Math.max(this.generation + 1, Date.now());
        const generation = this.generation;
        this.quickly(generation, text) || (quickText !== text && this.quickly(generation, quickText));
        this.waiting = { generation, text };
        this.said(keepingText);
        if (this.writing === null) this.writeNext();
    }

    quickly(generation, text) {
        try {
            localStorage.setItem(keptKey, generation + "\n" + text);
            return true;
        } catch {
            return false;
        }
    }

    async writeNext() {
        const { generation, text } = this.waiting;
        this.waiting = null;
        this.writing = generation;
        let written = true;
        try {
            await inStore("readwrite", (store) => store.put({ generation, text }, keptKey));
        } catch {
            written = false;
        }
        this.writing = null;
        if (written) dropQuickCopyBefore(generation);
        if (this.waiting) return this.writeNext();
        if (written) return this.said(keptText);
        // The newest plan is not kept: no older one is to come back instead.
        dropQuickCopyBefore(generation);
        try {
            await inStore("readwrite", (store) => store.delete(keptKey));
        } catch {
            // Then the older copy stays; the page says the plan is not kept.
        }
        this.said(notKeptText);
    }
}
