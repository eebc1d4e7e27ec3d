// A picker's entries: made once for each field of the form, from its names
// (in groups where the names have them), and copied into each picker of that
// field, whose choice is then set. A copy costs the browser far less than
// each entry drawn as a template of its own, and the channels' pickers hold
// most of the page's elements.
import { noChange } from "lit-html";
import { Directive, PartType, directive } from "lit-html/directive.js";

// The groups a resolution's names come in, with their headings; a name of
// no group stands after them.
const groups = [
    ["camera", "Camera sizes"],
    ["window", "The window's resolutions"],
];

const made = new WeakMap();

function option(name) {
    const element = document.createElement("option");
    element.value = name.value;
    element.textContent = name.shown;
    return element;
}

// The entries of `field`, made the first time they are asked for.
function entriesOf(field) {
    if (made.has(field)) return made.get(field);
    const entries = document.createDocumentFragment();
    if (field.names.some((name) => name.group)) {
        for (const [group, label] of groups) {
            const element = document.createElement("optgroup");
            element.label = label;
            element.append(...field.names.filter((name) => name.group === group).map(option));
            entries.append(element);
        }
        entries.append(...field.names.filter((name) => !groups.some(([group]) => group === name.group)).map(option));
    } else {
        entries.append(...field.names.map(option));
    }
    made.set(field, entries);
    return entries;
}

class Choices extends Directive {
    constructor(part) {
        super(part);
        if (part.type !== PartType.ELEMENT) throw new Error("choices() goes on a <select>");
    }

    render() {
        return noChange;
    }

    // The picker filled with `field`'s entries once, and `current` chosen.
    update(part, [field, current]) {
        const select = part.element;
        if (this.field !== field) {
            select.replaceChildren(entriesOf(field).cloneNode(true));
            this.field = field;
        }
        if (select.value !== current) select.value = current;
        return noChange;
    }
}

export const choices = directive(Choices);
