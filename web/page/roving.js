// A toolbar of buttons (role="toolbar") is one stop of the Tab key: the
// arrow keys, Home and End move among its buttons, and the button last
// moved to is the one Tab reaches. The view gives each toolbar's first
// button that may be pressed the stop; a button pressed, or given the focus,
// takes it.
const moves = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };

function buttonsOf(toolbar) {
    return [...toolbar.querySelectorAll("button")].filter((button) => !button.disabled);
}

// `button` is its toolbar's stop of the Tab key.
export function roveTo(button) {
    const toolbar = button.closest('[role="toolbar"]');
    if (!toolbar) return;
    for (const other of toolbar.querySelectorAll("button")) other.tabIndex = other === button ? 0 : -1;
}

export function onToolbarKey(event) {
    const toolbar = event.target.closest('[role="toolbar"]');
    if (!toolbar || event.altKey || event.ctrlKey || event.metaKey) return;
    const buttons = buttonsOf(toolbar);
    const at = buttons.indexOf(event.target);
    let next;
    if (event.key in moves) next = buttons[(at + moves[event.key] + buttons.length) % buttons.length];
    else if (event.key === "Home") next = buttons[0];
    else if (event.key === "End") next = buttons.at(-1);
    if (!next) return;
    event.preventDefault();
    roveTo(next);
    next.focus();
}

// A toolbar whose stop has just been disabled or taken away gives it to its
// first button that may be pressed, so that Tab still reaches the toolbar.
export function mendToolbars(root) {
    for (const toolbar of root.querySelectorAll('[role="toolbar"]:not(:has(button[tabindex="0"]:enabled))')) {
        const [first] = buttonsOf(toolbar);
        if (first) roveTo(first);
    }
}
