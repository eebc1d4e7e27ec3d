// The plan kept in this browser as it is edited, to come back after a reload
// or a restart: in localStorage while it fits there, else in IndexedDB, with
// a mark in localStorage that says so. A plan that fits in neither is said
// to be not kept.
const keptKey = "mondrel-planner-plan";
const keptInDatabase = "indexeddb";

function database() {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open("mondrel-planner", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("plans");
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

async function databaseStep(mode, step) {
    const db = await database();
    try {
        return await new Promise((resolve, reject) => {
            const transaction = db.transaction("plans", mode);
            const request = step(transaction.objectStore("plans"));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = () => reject(transaction.error);
            transaction.onabort = () => reject(transaction.error);
        });
    } finally {
        db.close();
    }
}

// Resolves to true once kept, false where it cannot be.
export async function keepPlan(text) {
    try {
        localStorage.setItem(keptKey, text);
        return true;
    } catch {
        // Too large for localStorage: the database takes it.
    }
    try {
        localStorage.removeItem(keptKey);
        await databaseStep("readwrite", (store) => store.put(text, keptKey));
        localStorage.setItem(keptKey, keptInDatabase);
        return true;
    } catch {
        return false;
    }
}

// The kept plan's text, or null.
export async function keptPlan() {
    let text = null;
    try {
        text = localStorage.getItem(keptKey);
        if (text === keptInDatabase) text = await databaseStep("readonly", (store) => store.get(keptKey));
    } catch {
        return null;
    }
    return typeof text === "string" ? text : null;
}
