// Plans in and out: a file opened or dropped is read as bytes and handed to
// the planner whole; downloads are named after the plan.
import { given } from "./plan.js";

// Larger plans are refused before they are read: the page's memory holds
// the plan's text, its model and its figures at once.
const largestPlanBytes = 64 * 1024 * 1024;

// Characters that a file name may not hold on some system, beside control characters.
const unsafeInFileNames = '/\\:*?"<>|';

export function fileBaseName(name) {
    const named = given(name) ? name : "plan";
    const cleaned = Array.from(named, (c) =>
        c < " " || c === "\u007f" || unsafeInFileNames.includes(c) ? "_" : c,
    ).join("");
    // Cut by characters, not UTF-16 units, so that no character is split.
    const safe = Array.from(cleaned).slice(0, 100).join("").trim();
    return safe && !/^\.+$/.test(safe) ? safe : "plan";
}

export function download(bytesOrText, fileName, type) {
    const url = URL.createObjectURL(new Blob([bytesOrText], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export async function planFileBytes(file) {
    if (file.size > largestPlanBytes) {
        const megabytes = (file.size / (1024 * 1024)).toFixed(1);
        throw new Error(file.name + ": the plan is " + megabytes + " MB; this page opens plans of up to 64 MB");
    }
    return new Uint8Array(await file.arrayBuffer());
}
