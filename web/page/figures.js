// What the compiled planner answers, shown: a recorder's figures beside its
// form as the table writer shows them, the reader's message at the field it
// is about, the days each recorder keeps, and the plan's totals.
import { element } from "./form.js";

function labelledRows(table, rows) {
    const body = table.tBodies[0] || table.appendChild(element("tbody"));
    body.replaceChildren(
        ...rows.map(([label, value]) =>
            element("tr", {}, [element("th", { scope: "row", text: label }), element("td", { text: value })]),
        ),
    );
}

export function showFigures(section, figures) {
    const place = section.querySelector(".recorder-figures");
    if (!figures) {
        place.replaceChildren(element("p", { text: "No figures until the recorder's fields are right." }));
        return;
    }
    const caption = section.querySelector("h2").textContent + " figures";
    const table = element("table", { className: "figures-table" }, [element("caption", { text: caption })]);
    labelledRows(table, figures.rows);
    place.replaceChildren(table);
    const rows = section.querySelectorAll("tbody tr[data-row]");
    figures.channels.forEach(([hour, day, bitRate], index) => {
        if (!rows[index]) return;
        const cells = rows[index].querySelectorAll("td.figure");
        cells[0].textContent = hour;
        cells[1].textContent = day;
        rows[index].querySelector("td.used").textContent = bitRate;
    });
}

// The field a path inside a recorder is about: a channel as a whole is its
// bit rate's business, the disks' size is the disk size.
function fieldOf(section, path) {
    const mapped = path
        .replace(/^(disk_gb|disks|disks\.size_gb)$/, "disk_gb")
        .replace(/^channels\[(\d+)\]$/, "channels[$1].bit_rate_kbps");
    return section.querySelector('[data-path="' + CSS.escape(mapped) + '"]');
}

export function clearErrors(section) {
    for (const field of section.querySelectorAll("[aria-invalid]")) {
        field.removeAttribute("aria-invalid");
        field.removeAttribute("aria-describedby");
    }
    for (const spot of section.querySelectorAll(".error")) spot.textContent = "";
}

// A path of the reader's made a path inside its recorder: "" for the recorder itself.
export function pathInRecorder(path) {
    return path.replace(/^recorders\[\d+\]\.?/, "");
}

// The reader's message at its field; a recorder's own at its head.
export function showError(section, error) {
    clearErrors(section);
    const inside = error.field ?? pathInRecorder(error.path);
    const field = inside ? fieldOf(section, inside) : null;
    if (!field) {
        section.querySelector('.error[data-whole="true"]').textContent = error.what;
        return;
    }
    // The section may not be in the document yet: it is drawn before it is shown.
    const spot = section.querySelector("#" + CSS.escape(field.dataset.error));
    spot.textContent = error.what;
    field.setAttribute("aria-invalid", "true");
    field.setAttribute("aria-describedby", spot.id);
}

export function showTotals(totals) {
    if (totals) labelledRows(document.getElementById("totals"), totals.rows);
}

// A bar for each recorder shown, as long as the days it keeps, with its
// target marked; a recorder that keeps short of its target is drawn red.
export function showDaysChart(entries) {
    const chart = element("div", { className: "chart" });
    const finite = entries.map((e) => (e.figures && e.figures.days !== null ? Number(e.figures.days) : 0));
    const targets = entries.map((e) => (e.figures && e.figures.target !== null ? Number(e.figures.target) : 0));
    const longest = Math.max(1, ...finite, ...targets.filter(Number.isFinite));
    for (const [i, entry] of entries.entries()) {
        const figures = entry.figures;
        const days = !figures ? "no figures" : figures.days === null ? "Unlimited" : figures.days + " days";
        const target = figures && figures.target !== null ? ", target " + figures.target + " days" : "";
        const track = element("div", { className: "bar-track" });
        const bar = element("div", { className: "bar" + (figures && figures.keeps === false ? " short" : "") });
        bar.style.width = (figures && figures.days === null ? 100 : Math.min(100, (100 * finite[i]) / longest)) + "%";
        track.append(bar);
        if (targets[i] > 0) {
            const mark = element("div", { className: "target" });
            mark.style.left = Math.min(100, (100 * targets[i]) / longest) + "%";
            track.append(mark);
        }
        chart.append(element("span", { className: "bar-label", text: entry.heading }), track);
        track.setAttribute("role", "img");
        track.setAttribute("aria-label", entry.heading + ": " + days + target);
    }
    document.getElementById("days-chart").replaceChildren(chart);
}
