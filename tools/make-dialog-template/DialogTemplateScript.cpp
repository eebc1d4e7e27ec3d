#include "tools/make-dialog-template/DialogTemplateScript.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dialog/WindowLayout.h"

namespace mondrel {
namespace {

using enum ControlKind;

constexpr std::string_view kHeader =
    "// Written by tools/make-dialog-template from the window's layout\n"
    "// (dialog/WindowLayout.cpp, its IDs from dialog/ControlIds.h). Do not edit:\n"
    "// `cmake --build --preset debug --target regenerate_dialog_template` writes it\n"
    "// again. shell/NewMondrel.rc includes it after <windows.h> and shell/resource.h.\n"
    "\n";

// The frame's styles, which the layout does not hold: a fixed dialog in the
// system's dialog font, with a caption and a system menu, in the taskbar.
constexpr std::string_view kFrameStyle =
    "DS_SETFONT | DS_FIXEDSYS | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU";
constexpr std::string_view kFrameExtendedStyle = "WS_EX_APPWINDOW";
constexpr std::string_view kFontWeightItalicCharset = "0, 0, 0x1";  // normal, upright, DEFAULT_CHARSET

// The window class and style each kind of control is created with.
struct KindStatement {
    ControlKind kind;
    std::string_view windowClass;
    std::string_view style;
};
constexpr KindStatement kStatements[] = {
    {RadioButton, "Button", "BS_AUTORADIOBUTTON"},
    {CheckBox, "Button", "BS_AUTOCHECKBOX | WS_TABSTOP"},
    {PushButton, "Button", "BS_PUSHBUTTON | WS_TABSTOP"},
    {GroupBox, "Button", "BS_GROUPBOX"},
    {EditablePicker, "ComboBox", "CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP"},
    {ListPicker, "ComboBox", "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP"},
    {Label, "Static", "SS_LEFT | WS_GROUP"},
};

// A string literal of the resource script: a line feed is "\n", a quote is doubled.
std::string Quoted(std::u16string_view text) {
    std::string quoted = "\"";
    for (char16_t c : text) {
        if (c >= 0x80) throw std::invalid_argument("the window's texts are ASCII");
        if (c == u'\n')
            quoted += "\\n";
        else if (c == u'"')
            quoted += "\"\"";
        else
            quoted += static_cast<char>(c);
    }
    return quoted + "\"";
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

std::string ControlLine(const ControlLayout& control) {
    const KindStatement& statement = *std::find_if(std::begin(kStatements), std::end(kStatements),
                                                   [&](const KindStatement& s) { return s.kind == control.kind; });
    const DialogRect& r = control.rect;
    return "    CONTROL " + Quoted(control.text) + ", " + std::to_string(control.id) + ", \"" +
           std::string(statement.windowClass) + "\", " + std::string(statement.style) + ", " +
           Numbers({r.x, r.y, r.width, r.height}) + "\n";
}

}  // namespace

std::string DialogTemplateScript() {
    std::string script(kHeader);
    script += "IDD_NEWMONDREL_DIALOG DIALOGEX " + Numbers({0, 0, kFrameLayout.width, kFrameLayout.height}) + "\n";
    script += "STYLE " + std::string(kFrameStyle) + "\n";
    script += "EXSTYLE " + std::string(kFrameExtendedStyle) + "\n";
    script += "CAPTION " + Quoted(kFrameLayout.caption) + "\n";
    script += "FONT " + std::to_string(kFrameLayout.fontPoints) + ", " + Quoted(kFrameLayout.fontFace) + ", " +
              std::string(kFontWeightItalicCharset) + "\n";
    script += "BEGIN\n";
    for (const ControlLayout& control : kWindowLayout) script += ControlLine(control);
    script += "END\n";
    return script;
}

}  // namespace mondrel
