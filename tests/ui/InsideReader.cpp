#include "tests/ui/InsideReader.h"

// The hook procedure of the library; its address, taken through the import,
// names the library to load into the program.
extern "C" __declspec(dllimport) LRESULT CALLBACK AnswerInsideQuestion(int code, WPARAM wParam, LPARAM lParam);

namespace {

SIZE SizeOf(LPARAM packed) { return {LOWORD(packed), HIWORD(packed)}; }

}  // namespace

InsideReader::InsideReader(const RunningProgram& program)
    : m_dialog(program.Dialog()),
      m_questionMessage(RegisterWindowMessageW(kInsideQuestionName)),
      m_answerMessage(RegisterWindowMessageW(kInsideAnswerName)) {
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AnswerInsideQuestion), &library);
    if (library != nullptr && program.Started()) {
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, &AnswerInsideQuestion, library, program.ThreadId());
    }
    // The answers are posted to this thread: it needs a message queue.
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

InsideReader::~InsideReader() {
    if (m_hook != nullptr) UnhookWindowsHookEx(m_hook);
}

// The hook answers before the window handles the message, so the answer is
// posted by the time the message comes back; it is still waited for. Once a
// question went unanswered, none is asked again: each would wait as long.
InsideReader::Answer InsideReader::Ask(HWND window, InsideQuestionKind kind, UINT dpi, RECT rect) const {
    if (m_hook == nullptr || m_unanswered) return std::nullopt;
    const InsideQuestion question{kind, dpi, rect};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, m_questionMessage, GetCurrentThreadId(), reinterpret_cast<LPARAM>(&question),
                        SMTO_NORMAL, kDeadline, &ignored);
    MSG message{};
    if (!WaitUntil(
            [&] { return PeekMessageW(&message, nullptr, m_answerMessage, m_answerMessage, PM_REMOVE) != FALSE; })) {
        m_unanswered = true;
        return std::nullopt;
    }
    return std::pair{message.wParam, message.lParam};
}

std::optional<SIZE> InsideReader::AskSize(HWND window, InsideQuestionKind kind) const {
    const Answer answer = Ask(window, kind);
    if (!answer) return std::nullopt;
    return SIZE{static_cast<LONG>(answer->first), static_cast<LONG>(answer->second)};
}

std::optional<SIZE> InsideReader::DialogBaseUnits() const {
    return AskSize(m_dialog, InsideQuestionKind::DialogBaseUnits);
}

std::optional<InsideReader::Icons> InsideReader::IconSizes() const {
    const Answer answer = Ask(m_dialog, InsideQuestionKind::IconSizes);
    if (!answer) return std::nullopt;
    return Icons{SizeOf(static_cast<LPARAM>(answer->first)), SizeOf(answer->second)};
}

std::optional<SIZE> InsideReader::TextExtent(HWND control) const {
    return AskSize(control, InsideQuestionKind::TextExtent);
}

std::optional<SIZE> InsideReader::WrappedTextExtent(HWND control) const {
    return AskSize(control, InsideQuestionKind::WrappedTextExtent);
}

bool InsideReader::SendDpiChanged(UINT dpi, const RECT& suggested) const {
    return Ask(m_dialog, InsideQuestionKind::DpiChanged, dpi, suggested).has_value();
}
