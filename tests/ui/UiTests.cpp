// The Windows program tested for real: NewMondrel.exe runs in its own
// process under the platform's dialog manager, and these tests drive its
// window from outside with window messages and keys, then read back what the
// window shows.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "dialog/ControlIds.h"
#include "dialog/WindowLayout.h"
#include "shell/resource.h"
#include "tests/support/StartFigures.h"
#include "tests/ui/AccessibilityChecks.h"
#include "tests/ui/Checks.h"
#include "tests/ui/InsideReader.h"
#include "tests/ui/KindStyle.h"
#include "tests/ui/ResourceChecks.h"
#include "tests/ui/RunningProgram.h"
#include "tests/ui/WrittenFiles.h"

using namespace mondrel;

Checks check;

namespace {

std::wstring ToWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
std::string Id(int id) { return std::to_string(id); }

// Dialog units to pixels as the running dialog converts them: its base units
// from MapDialogRect, asked inside the program, with each position and size
// converted on its own, as the dialog manager places a control.
class DialogUnits {
public:
    explicit DialogUnits(std::optional<SIZE> base) : m_base(base.value_or(SIZE{})) {}
    RECT ToPixels(const DialogRect& rect) const {
        const int x = MulDiv(rect.x, m_base.cx, 4);
        const int y = MulDiv(rect.y, m_base.cy, 8);
        return {x, y, x + MulDiv(rect.width, m_base.cx, 4), y + MulDiv(rect.height, m_base.cy, 8)};
    }
    bool Ready() const { return m_base.cx > 0 && m_base.cy > 0; }

private:
    SIZE m_base;
};

RECT ClientRectOf(HWND window, HWND dialog) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Show(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

void RunsAtTheDpi(const RunningProgram& program, UINT dpi) {
    check.Section("DPI");
    check.Equal(GetDpiForWindow(program.Dialog()), dpi, "the window's DPI");
}

void EveryControlMatchesTheLayout(const RunningProgram& program) {
    check.Section("every control against the layout table");
    const InsideReader reader(program);
    const DialogUnits units(reader.DialogBaseUnits());
    if (!check.That(units.Ready(), "the running dialog's units")) return;
    HWND dialog = program.Dialog();
    check.Equal(RunningProgram::WindowText(dialog), std::wstring(L"Mondrel"), "caption");
    RECT client{};
    GetClientRect(dialog, &client);
    const RECT expectedClient = units.ToPixels({0, 0, kFrameLayout.width, kFrameLayout.height});
    check.Equal(client.right, expectedClient.right, "client width");
    check.Equal(client.bottom, expectedClient.bottom, "client height");

    std::size_t index = 0;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT), ++index) {
        if (!check.That(index < kWindowLayout.size(), "no more than 267 controls")) break;
        const ControlLayout& layout = kWindowLayout[index];
        const std::string where = "control " + std::to_string(index + 1) + " (ID " + Id(layout.id) + ")";
        check.Equal(GetDlgCtrlID(control), layout.id, where + " ID");
        const KindStyle expected = StyleOf(layout.kind);
        check.Equal(RunningProgram::ClassName(control), std::wstring(expected.windowClass), where + " class");

        // What the program changes at run time: rows switched off, hidden
        // labels, and the tab stop the checked radio button carries.
        DWORD runtimeBits = WS_DISABLED | WS_VISIBLE;
        if (layout.kind == ControlKind::RadioButton) runtimeBits |= WS_TABSTOP;
        // A picker hands its scroll bar to its dropped list and keeps its
        // items as strings.
        if (IsPicker(layout.kind)) runtimeBits |= WS_VSCROLL | CBS_HASSTRINGS;
        const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        check.Equal(style & ~runtimeBits, expected.style & ~runtimeBits, where + " style");
        check.Equal(static_cast<DWORD>(GetWindowLongW(control, GWL_EXSTYLE)) & ~DWORD{WS_EX_NOPARENTNOTIFY}, DWORD{0},
                    where + " extended style");

        const RECT expectedRect = units.ToPixels(layout.rect);
        const RECT actual = ClientRectOf(control, dialog);
        check.Equal(actual.left, expectedRect.left, where + " x");
        check.Equal(actual.top, expectedRect.top, where + " y");
        check.Equal(actual.right, expectedRect.right, where + " right");
        // A picker's height is its dropped height, which the template
        // checks below read; closed, it takes the height of the font.
        if (!IsPicker(layout.kind)) check.Equal(actual.bottom, expectedRect.bottom, where + " bottom");
        check.That(
            actual.left >= 0 && actual.top >= 0 && actual.right <= client.right && actual.bottom <= client.bottom,
            where + " inside the window: " + Show(actual));

        // The texts the window was created with; the results start empty.
        const bool result = layout.kind == ControlKind::Label && layout.id != kNoId;
        if (!IsPicker(layout.kind)) {
            check.Equal(RunningProgram::WindowText(control), result ? std::wstring() : ToWide(layout.text),
                        where + " text");
        }
    }
    check.Equal(index, kWindowLayout.size(), "controls created");
}

// The pickers as they show closed, whose height is the font's: no two of
// them overlap.
void PickersStayApart(const RunningProgram& program) {
    check.Section("pickers apart");
    std::vector<std::pair<int, RECT>> pickers;
    for (const ControlLayout& layout : kWindowLayout) {
        if (IsPicker(layout.kind))
            pickers.emplace_back(layout.id, ClientRectOf(program.Control(layout.id), program.Dialog()));
    }
    check.Equal(pickers.size(), std::size_t{135}, "pickers");
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        for (std::size_t j = i + 1; j < pickers.size(); ++j) {
            RECT overlap{};
            if (IntersectRect(&overlap, &pickers[i].second, &pickers[j].second)) {
                check.That(false, "pickers " + Id(pickers[i].first) + " (" + Show(pickers[i].second) + ") and " +
                                      Id(pickers[j].first) + " (" + Show(pickers[j].second) + ") overlap");
            }
        }
    }
}

// The window's icons at the sizes its DPI asks for.
void IconsAreForTheDpi(const InsideReader& reader, UINT dpi, const std::string& when) {
    const std::optional<InsideReader::Icons> icons = reader.IconSizes();
    const std::string at = " at " + std::to_string(dpi) + " DPI" + when;
    if (!check.That(icons.has_value(), "the icons read" + at)) return;
    check.Equal(icons->bigIcon.cx, GetSystemMetricsForDpi(SM_CXICON, dpi), "big icon width" + at);
    check.Equal(icons->bigIcon.cy, GetSystemMetricsForDpi(SM_CYICON, dpi), "big icon height" + at);
    check.Equal(icons->smallIcon.cx, GetSystemMetricsForDpi(SM_CXSMICON, dpi), "small icon width" + at);
    check.Equal(icons->smallIcon.cy, GetSystemMetricsForDpi(SM_CYSMICON, dpi), "small icon height" + at);
}

void HasIconsForItsDpi(const RunningProgram& program) {
    check.Section("icons");
    const InsideReader reader(program);
    IconsAreForTheDpi(reader, GetDpiForWindow(program.Dialog()), "");
}

void StartsInItsStartState(const RunningProgram& p) {
    check.Section("start state");
    for (int id = kFirstCountButton; id <= kLastCountButton; ++id) {
        check.Equal(p.Checked(id), id == CountButton(16), "radio " + Id(id) + " checked");
    }
    for (int k = 0; k < kChannelSlots; ++k) {
        const bool inUse = k < 16;
        const std::string channel = "channel " + std::to_string(k + 1);
        check.Equal(p.Checked(ChannelCheck(k)), inUse, channel + " checked");
        check.Equal(p.Enabled(ChannelCheck(k)), inUse, channel + " check box enabled");
        check.Equal(p.Enabled(BitRateBox(k)), inUse, channel + " bit rate enabled");
        check.Equal(p.Visible(HourLabel(k)), inUse, channel + " hour label shown");
        check.Equal(p.Text(ResolutionPicker(k)), std::wstring(L"D1"), channel + " resolution");
        check.Equal(p.Text(FpsPicker(k)), std::wstring(L"1"), channel + " FPS");
        check.Equal(p.Text(BitRateBox(k)), std::wstring(L"32"), channel + " bit rate");
        check.Equal(p.Text(AudioPicker(k)), std::wstring(L"ON"), channel + " audio");
    }
    check.Equal(static_cast<int>(SendMessageW(p.Control(BitRateBox(31)), CB_GETCOUNT, 0, 0)), 7,
                "channel 32's bit rates");
    check.Equal(p.Text(kHddSizePicker), std::wstring(L"250"), "HDD size");
    check.Equal(p.Text(kGroupAudioB), std::wstring(L"ON"), "group B audio");
    check.That(!p.Enabled(kGroupAudioB), "group B audio disabled");
    check.That(p.Enabled(kGroupAudioA), "group A audio enabled");
    for (int id = kTotalHourLabel; id <= kFullDaysLabel; ++id)
        check.Equal(p.Text(id), std::wstring(), "result " + Id(id));

    HWND dialog = p.Dialog();
    RECT window{};
    GetWindowRect(dialog, &window);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    check.That(std::abs((window.left + window.right) - (work.left + work.right)) <= 1 &&
                   std::abs((window.top + window.bottom) - (work.top + work.bottom)) <= 1,
               "the window is centred on the screen");
}

void CalculatesTheStartState(const RunningProgram& p) {
    check.Section("Calculate");
    p.Click(kCalculateButton);
    const std::vector<std::wstring> expected = testing::StartResultTexts<wchar_t>();
    for (int i = 0; i < 5; ++i)
        check.Equal(p.Text(kTotalHourLabel + i), expected[i], "result " + Id(kTotalHourLabel + i));
    check.Equal(p.Text(HourLabel(0)), testing::Widened<wchar_t>(testing::kStartFigures.channelHour),
                "channel 1 per hour");
    check.Equal(p.Text(DayLabel(15)), testing::Widened<wchar_t>(testing::kStartFigures.channelDay),
                "channel 16 per day");
}

// The layout gives these fixed texts less room than they take in Wine's
// dialog font at any DPI (the right "All" is narrower than the left by
// design; "Data/Hour" breaks onto a third line): the places are the window's
// own, so these are left out here, and every other label must show all of
// its text at every DPI.
constexpr std::wstring_view kTightTexts[] = {L"All", L"Data/Hour\n(Mbyte)", L"Resolution",
                                             L"HDD Full record time(Hour):"};

bool IsTight(const std::wstring& text) {
    return std::find(std::begin(kTightTexts), std::end(kTightTexts), text) != std::end(kTightTexts);
}

// Every label shows its whole text in its own font: a text of one line
// within the label's width and height, a text of several lines, broken as
// the label breaks it, within its height.
void LabelsShowTheirWholeText(const RunningProgram& p) {
    check.Section("labels show their whole text");
    const InsideReader reader(p);
    if (!check.That(reader.Ready(), "a reader inside the program")) return;
    int labels = 0;
    for (HWND control = GetWindow(p.Dialog(), GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        if (RunningProgram::ClassName(control) != L"Static") continue;
        ++labels;
        const std::wstring text = RunningProgram::WindowText(control);
        if (text.empty() || IsTight(text)) continue;
        const std::optional<SIZE> needed =
            text.find(L'\n') == std::wstring::npos ? reader.TextExtent(control) : reader.WrappedTextExtent(control);
        const std::string what = "label " + Id(GetDlgCtrlID(control)) + " '" + Narrow(text) + "'";
        if (!check.That(needed.has_value() && needed->cx > 0, what + " measured")) continue;
        RECT client{};
        GetClientRect(control, &client);
        check.That(needed->cx <= client.right && needed->cy <= client.bottom,
                   what + " needs " + std::to_string(needed->cx) + "x" + std::to_string(needed->cy) + ", has " +
                       std::to_string(client.right) + "x" + std::to_string(client.bottom));
    }
    check.Equal(labels, 89, "labels");
}

// A move to a screen of another DPI: the window takes the place the system
// suggests there and its icons the sizes for that DPI; moved back, it is as
// it was. Wine moves no window between DPIs itself, so the message a move
// brings is delivered as the system would send it.
void FollowsAMoveToAnotherDpi(const RunningProgram& p) {
    check.Section("a move to a screen of another DPI");
    const InsideReader reader(p);
    const UINT dpi = GetDpiForWindow(p.Dialog());
    const UINT other = dpi == 96 ? 144 : 96;
    RECT before{};
    GetWindowRect(p.Dialog(), &before);
    const RECT there{
        before.left + 20, before.top + 10,
        before.left + 20 + MulDiv(before.right - before.left, static_cast<int>(other), static_cast<int>(dpi)),
        before.top + 10 + MulDiv(before.bottom - before.top, static_cast<int>(other), static_cast<int>(dpi))};
    for (const auto& [to, place, when] :
         {std::tuple{other, there, " after the move"}, std::tuple{dpi, before, " back"}}) {
        check.That(reader.SendDpiChanged(to, place), std::string("the move delivered") + when);
        RECT now{};
        GetWindowRect(p.Dialog(), &now);
        check.That(EqualRect(&now, &place) != FALSE,
                   std::string("the window at the suggested place") + when + ": " + Show(now));
        IconsAreForTheDpi(reader, to, when);
    }
}

void HelpChangesNothing(const RunningProgram& p) {
    check.Section("F1");
    const std::wstring before = p.Text(kTotalHourLabel);
    p.PressKeyIn(p.Control(kCalculateButton), VK_F1);
    check.That(p.OtherWindows().empty(), "F1 opens no window");
    check.Equal(p.Text(kTotalHourLabel), before, "F1 leaves the results");
    check.That(p.Running(), "F1 leaves the program running");
}

void TypedTextIsFiltered(const RunningProgram& p) {
    check.Section("typing into the boxes");
    HWND edit = p.TypingField(BitRateBox(2));
    SendMessageW(edit, EM_SETSEL, 0, -1);
    p.Type(BitRateBox(2), L"12a");
    check.Equal(p.Text(BitRateBox(2)), std::wstring(L"12"), "'12a' in a bit-rate box");
    check.Equal(p.EditSelection(BitRateBox(2)).first, 2, "caret after '12'");

    // '25', then a letter typed between the two digits.
    HWND hddEdit = p.TypingField(kHddSizePicker);
    SendMessageW(hddEdit, EM_SETSEL, 0, -1);
    p.Type(kHddSizePicker, L"25");
    SendMessageW(hddEdit, EM_SETSEL, 1, 1);
    p.Type(kHddSizePicker, L"a");
    check.Equal(p.Text(kHddSizePicker), std::wstring(L"2"), "'2a5' in the HDD size");
    check.Equal(p.EditSelection(kHddSizePicker).first, 1, "caret after '2'");
}

// Keys reach the program through its message queue, and under Wine it may
// take them after the messages sent to wait for it have come back, when a
// focus change makes it pump messages: where the focus went is read once it
// got there, or after a while.
int FocusOnceAt(const RunningProgram& p, int expected) {
    WaitUntil([&] { return p.FocusedControlId() == expected; });
    return p.FocusedControlId();
}

void KeyboardFollowsTheTabOrder(const RunningProgram& p) {
    check.Section("keyboard");
    // Where another program's window took the activation on the same desktop,
    // the dialog gets it back first; it then restores its own focus.
    if (p.FocusWindow() == nullptr) {
        SetForegroundWindow(p.Dialog());
        WaitUntil([&] { return p.FocusWindow() != nullptr; });
    }
    check.Equal(p.FocusedControlId(), CountButton(16), "first focus on 16CH");
    p.PressKey(VK_TAB);
    check.Equal(FocusOnceAt(p, ChannelCheck(0)), ChannelCheck(0), "Tab reaches CH01");
    for (int i = 0; i < 15; ++i) p.PressKey(VK_TAB);
    check.Equal(FocusOnceAt(p, ChannelCheck(15)), ChannelCheck(15), "15 more reach CH16");
    p.PressKey(VK_TAB);
    check.Equal(FocusOnceAt(p, BitRateBox(0)), BitRateBox(0), "then the bit-rate box of channel 1");

    // Leaving a box with a value out of range corrects it and keeps the focus.
    HWND edit = p.FocusWindow();
    SendMessageW(edit, EM_SETSEL, 0, -1);
    p.Type(BitRateBox(0), L"16385");
    p.PressKey(VK_TAB);
    WaitUntil([&] { return p.Text(BitRateBox(0)) == L"16384"; });
    check.Equal(p.Text(BitRateBox(0)), std::wstring(L"16384"), "'16385' corrected on leaving");
    check.Equal(FocusOnceAt(p, BitRateBox(0)), BitRateBox(0), "the box keeps the focus");
    p.PressKey(VK_TAB);
    check.Equal(FocusOnceAt(p, BitRateBox(1)), BitRateBox(1), "leaving it again succeeds");

    p.Click(CountButton(8));
    for (int id = kFirstCountButton; id <= kLastCountButton; ++id) {
        check.Equal(p.Checked(id), id == CountButton(8), "after 8CH, radio " + Id(id));
    }
    check.That(!p.Enabled(ChannelCheck(8)), "channel 9 out of use");
}

void NoChannelShowsTheMessage(const RunningProgram& p) {
    check.Section("message box");
    for (int k = 0; k < 16; ++k) p.Click(ChannelCheck(k));
    PostMessageW(p.Control(kCalculateButton), BM_CLICK, 0, 0);
    HWND box = nullptr;
    WaitUntil([&] {
        const auto windows = p.OtherWindows();
        box = windows.empty() ? nullptr : windows.front();
        return box != nullptr;
    });
    if (!check.That(box != nullptr, "a message box appears")) return;
    check.Equal(RunningProgram::WindowText(box), std::wstring(L"NewMondrel"), "caption");
    check.That(!IsWindowEnabled(p.Dialog()), "the dialog takes no input meanwhile");
    int buttons = 0;
    bool text = false;
    bool icon = false;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring className = RunningProgram::ClassName(child);
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        if (className == L"Button") {
            ++buttons;
            check.Equal(RunningProgram::WindowText(child), std::wstring(L"OK"), "the button");
        }
        if (className == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
            icon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
        }
        if (className == L"Static" && RunningProgram::WindowText(child) == L"Please select one channel at least") {
            text = true;
        }
    }
    check.Equal(buttons, 1, "one button");
    check.That(text, "the message text");
    check.That(icon, "an icon");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    check.That(WaitUntil([&] { return p.OtherWindows().empty(); }), "the box closes");
    for (int id = kTotalHourLabel; id <= kFullDaysLabel; ++id)
        check.Equal(p.Text(id), std::wstring(), "result " + Id(id));
}

void EndsOn(const std::wstring& exe, const char* how, void (*act)(const RunningProgram&)) {
    RunningProgram p(exe);
    if (!check.That(p.Started(), std::string("started for ") + how)) return;
    act(p);
    check.That(p.WaitForExit(kDeadline), std::string(how) + " ends the program");
}

std::wstring FromCommandLine(const wchar_t* argument) {
    std::wstring path = argument;
    if (!path.empty() && path.front() == L'/') {
        path = L"Z:" + path;  // a path of the machine running Wine
        std::replace(path.begin(), path.end(), L'/', L'\\');
    }
    return path;
}

}  // namespace

// MondrelUiTests [--dpi DPI] PATH-TO-NewMondrel.exe: every check at the
// screen's DPI; with --dpi, first that the window runs at that DPI.
int wmain(int argc, wchar_t** argv) {
    const bool dpiGiven = argc == 4 && std::wstring(argv[1]) == L"--dpi";
    if (argc != 2 && !dpiGiven) {
        std::printf("usage: MondrelUiTests [--dpi DPI] PATH-TO-NewMondrel.exe\n");
        return 2;
    }
    const std::wstring exe = FromCommandLine(argv[argc - 1]);
    const WrittenFiles filesBefore = WrittenFiles::Snapshot(exe);

    {
        RunningProgram program(exe);
        if (!check.That(program.Started(), "NewMondrel.exe shows its dialog")) return check.Finish();
        if (dpiGiven) RunsAtTheDpi(program, static_cast<UINT>(std::wcstoul(argv[2], nullptr, 10)));
        EveryControlMatchesTheLayout(program);
        PickersStayApart(program);
        HasIconsForItsDpi(program);
        StartsInItsStartState(program);
        KeyboardFollowsTheTabOrder(program);
    }
    {
        RunningProgram program(exe);
        CalculatesTheStartState(program);
        LabelsShowTheirWholeText(program);
        HelpChangesNothing(program);
        TypedTextIsFiltered(program);
        NoChannelShowsTheMessage(program);
    }
    {
        RunningProgram program(exe);
        ValueControlsAreNamed(program);
    }
    ValueChangesAreAnnounced();
    {
        RunningProgram program(exe);
        FollowsAMoveToAnotherDpi(program);
    }

    check.Section("ending");
    EndsOn(exe, "Esc", [](const RunningProgram& p) { p.PressKeyIn(p.Control(ChannelCheck(0)), VK_ESCAPE); });
    EndsOn(exe, "Enter in a picker",
           [](const RunningProgram& p) { p.PressKeyIn(p.TypingField(ResolutionPicker(0)), VK_RETURN); });
    EndsOn(exe, "the close button",
           [](const RunningProgram& p) { PostMessageW(p.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); });

    CheckResources(exe);

    check.Section("nothing kept");
    HKEY key = nullptr;
    const bool keyExists = RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Local AppWizard-Generated Applications", 0,
                                         KEY_READ, &key) == ERROR_SUCCESS;
    if (keyExists) RegCloseKey(key);
    check.That(!keyExists, "no registry key of the program's own");
    const WrittenFiles filesAfter = WrittenFiles::Snapshot(exe);
    check.That(filesAfter == filesBefore, "no file written:\n" + filesAfter.ChangesSince(filesBefore));

    return check.Finish();
}
