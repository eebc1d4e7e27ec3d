/*
 * Checks what assistive tools get from the window in two ways. The first reads name, role, value
 * and state of the running program's controls through IAccessible and compares them with the
 * layout and the dialog's own names. The second drives a Win32Surface over controls created in
 * this process and collects the value-change events it raises. Both report to the shared tally.
 */
#include "tests/ui/AccessibilityChecks.h"

#include <oleacc.h>

#include <map>
#include <set>
#include <string>

#include "dialog/AccessibleNames.h"
#include "dialog/ControlIds.h"
#include "dialog/WindowLayout.h"
#include "shell/Win32Surface.h"
#include "tests/ui/Checks.h"

using namespace mondrel;

extern Checks check;

namespace {

// What a screen reader reads of one window's client area.
struct ReaderView {
    bool read = false;
    std::wstring name;
    std::wstring value;
    long role = 0;
    long state = 0;
};

// Takes ownership of the string: it is copied by its stored length and then freed, so callers must
// not use it again. Null gives an empty string, and SysFreeString accepts null.
std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

ReaderView Read(HWND window) {
    ReaderView view;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return view;
    }
    // MSAA addresses an object's parts by a child ID in a VARIANT; CHILDID_SELF asks about the
    // object itself.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    // Only the name decides whether the control counts as read. A value, role or state that can't
    // be fetched stays empty or 0 and fails its own comparison.
    view.read = SUCCEEDED(object->get_accName(self, &text));
    view.name = Taken(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text))) view.value = Taken(text);
    VARIANT number{};
    // A role may also come back as a string, so the number is taken only when the type says it is
    // one.
    if (SUCCEEDED(object->get_accRole(self, &number)) && number.vt == VT_I4) view.role = number.lVal;
    VariantInit(&number);
    if (SUCCEEDED(object->get_accState(self, &number)) && number.vt == VT_I4) view.state = number.lVal;
    object->Release();
    return view;
}

std::wstring Expected(ControlId id) {
    const Text name = AccessibleName(id);
    // Copies unit by unit, which keeps the text whole because wchar_t is 16 bits wide on Windows,
    // like char16_t.
    return std::wstring(name.begin(), name.end());
}

// Every picker, typing field and result: its name, role and value, the name
// never the value it shows and never another control's of its kind.
void CheckEveryValueControl(const RunningProgram& program, const char* when) {
    std::map<long, std::set<std::wstring>> namesByRole;
    std::map<long, int> countByRole;
    for (const ControlLayout& control : kWindowLayout) {
        // Controls without an ID can't be looked up, and buttons and check boxes are not covered.
        // Visibility is not tested, so rows out of use are read too.
        if (control.id == kNoId || !(IsPicker(control.kind) || control.kind == ControlKind::Label)) continue;
        const std::string what = std::string(when) + ": control " + std::to_string(control.id);
        const ReaderView view = Read(program.Control(control.id));
        // An unreadable control skips its other comparisons, but it also stays out of the tallies,
        // so the totals below fail as well.
        if (!check.That(view.read, what + " is read")) continue;
        const long role = IsPicker(control.kind) ? ROLE_SYSTEM_COMBOBOX : ROLE_SYSTEM_STATICTEXT;
        check.Equal(view.name, Expected(control.id), what + " name");
        check.Equal(view.role, role, what + " role");
        check.Equal(view.value, program.Text(control.id), what + " value");
        check.That(view.name != view.value, what + " is not named by its value");
        namesByRole[role].insert(view.name);
        ++countByRole[role];
        if (control.kind != ControlKind::EditablePicker) continue;
        const ReaderView field = Read(program.TypingField(control.id));
        check.Equal(field.name, Expected(control.id), what + " typing field name");
        check.Equal(field.role, static_cast<long>(ROLE_SYSTEM_TEXT), what + " typing field role");
        check.Equal(field.value, program.Text(control.id), what + " typing field value");
        namesByRole[ROLE_SYSTEM_TEXT].insert(field.name);
        ++countByRole[ROLE_SYSTEM_TEXT];
    }
    // Fixed totals keep the loop from passing by reading too little. The 135 pickers are 32 rows
    // of 4, 6 for the groups and the disk size; the 69 results are 32 rows of 2 and 5 totals.
    check.Equal(countByRole[ROLE_SYSTEM_COMBOBOX], 135, std::string(when) + ": pickers read");
    check.Equal(countByRole[ROLE_SYSTEM_TEXT], 101, std::string(when) + ": typing fields read");
    check.Equal(countByRole[ROLE_SYSTEM_STATICTEXT], 69, std::string(when) + ": results read");
    for (const auto& [role, names] : namesByRole) {
        // A set drops duplicates, so its size equals the count only when no two controls of that
        // role share a name.
        check.Equal(static_cast<int>(names.size()), countByRole[role],
                    std::string(when) + ": distinct names of role " + std::to_string(role));
    }
}

}  // namespace

void ValueControlsAreNamed(const RunningProgram& program) {
    check.Section("screen readers");
    // COM must be ready on this thread before the first Read, and is released only after the last
    // one.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CheckEveryValueControl(program, "at start");
    const ReaderView hddSize = Read(program.Control(kHddSizePicker));
    check.That((hddSize.state & STATE_SYSTEM_FOCUSABLE) != 0, "a picker is focusable");
    // Must be read before the click on 32 channels: slot 20 is out of use only while the starting
    // sixteen channels are chosen.
    const ReaderView hidden = Read(program.Control(BitRateBox(20)));
    check.That((hidden.state & STATE_SYSTEM_UNAVAILABLE) != 0, "a picker out of use is unavailable");
    program.Click(kLastCountButton);  // 32 channels
    program.Click(kCalculateButton);
    CheckEveryValueControl(program, "after Calculate on 32 channels");
    // Twice the 704.74 shown for sixteen channels would be 1409.48; 1409.47 fits a total that is
    // rounded once, at the end.
    check.Equal(Read(program.Control(kTotalHourLabel)).value, std::wstring(L"1409.47"),
                "the total read after Calculate");
    CoUninitialize();
}

namespace {

// Shared at file level because the event callback has no parameter for a caller's own data. Tests
// clear it before each step they measure.
std::set<HWND> g_announced;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // Keeps only changes of a window's own client object, not those of its child elements or other
    // parts.
    if (event == EVENT_OBJECT_VALUECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF) {
        g_announced.insert(window);
    }
}

// The hook's calls come through this thread's messages.
void TakeHookCalls() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

// Wine hands window events only to hooks in the process that raises them, so
// the program's own surface is driven here, in this process, over controls
// with the window's IDs, as the program drives its window.
void ValueChangesAreAnnounced() {
    check.Section("value changes announced");
    HWND frame = CreateWindowW(L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument of CreateWindowW carries the control ID, by which the
    // surface finds it.
    HMENU resultId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTotalDayLabel));
    HMENU pickerId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHddSizePicker));
    HWND result = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, frame, resultId, nullptr, nullptr);
    HWND picker = CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 30, 80, 90, frame, pickerId,
                                nullptr, nullptr);
    SendMessageW(picker, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"250"));
    SendMessageW(picker, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"500"));
    // The same event as lower and upper bound limits the hook to value changes. Out of context,
    // the calls are queued to this thread and arrive only when TakeHookCalls runs.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &Heard,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    check.That(hook != nullptr, "a hook for value changes");
    CWnd dialog;
    dialog.m_hWnd = frame;
    {
        Win32Surface surface(dialog);
        // While the window is made, before it shows, there is no one to tell.
        surface.SetText(kTotalDayLabel, u"0.00");
        TakeHookCalls();
        check.That(g_announced.empty(), "nothing is announced before the window shows");
        ShowWindow(frame, SW_SHOWNOACTIVATE);
        // Drops whatever showing the frame itself announced, so the next check sees only the
        // effect of SetText.
        g_announced.clear();
        surface.SetText(kTotalDayLabel, u"16.52");
        TakeHookCalls();
        check.That(g_announced == std::set<HWND>{result}, "a new result is announced, and only it");
        g_announced.clear();
        surface.SelectItem(kHddSizePicker, 1);
        TakeHookCalls();
        // Only the picker's presence is checked, not the exact set as for the label, so other
        // windows may announce as well.
        check.That(g_announced.count(picker) == 1, "a picker's new choice is announced");
    }
    // The CWnd only borrowed the frame. Its handle is cleared first, because a CWnd that still
    // holds a window destroys it in its destructor; DestroyWindow then takes the frame and its
    // children.
    dialog.m_hWnd = nullptr;
    if (hook != nullptr) UnhookWinEvent(hook);
    DestroyWindow(frame);
}
