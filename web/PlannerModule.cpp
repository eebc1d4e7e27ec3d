// The planner page's compiled planner: the functions its script calls. Each
// takes its texts as pointers and lengths into the module's memory and leaves
// its answer in one buffer that the script reads at once (mondrel_answer and
// mondrel_answer_size). Each returns what the answer is (Outcome): a plan too
// large for the page's memory is told apart from a plan refused, and the
// plan stays as it was.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "generated/ProgramIdentity.h"
#include "plan/write/ReportDate.h"
#include "web/FormFields.h"
#include "web/PlannerSession.h"

namespace {

// What a function's answer is.
enum Outcome : int {
    kRefused = 0,  // the reader's or the form's message
    kAnswered = 1,
    kOutOfMemory = 2,  // a message; the plan is as it was
};

// The one object of the page's planner: the plan and the last answer.
struct PlannerPage {
    mondrel::PlannerSession session;
    std::string answer;
};

PlannerPage& Page() {
    static PlannerPage page;
    return page;
}

std::string_view TextAt(const char* text, std::size_t size) { return {text, size}; }

constexpr std::string_view kOutOfMemoryText = "the plan is too large for this page's memory";

// Runs `answer` and keeps what it gives: its text, or the message when
// memory runs out on the way.
template <typename Answer>
int Answered(Answer answer) {
    try {
        Page().answer = answer();
        return kAnswered;
    } catch (const std::bad_alloc&) {
        Page().answer.assign(kOutOfMemoryText);
        return kOutOfMemory;
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mondrel_answer() { return Page().answer.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t mondrel_answer_size() { return Page().answer.size(); }

EMSCRIPTEN_KEEPALIVE int mondrel_version() {
    return Answered([] { return std::string(mondrel::kVersion); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_form() {
    return Answered([] { return mondrel::FormFieldsJson(); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_open(const char* name, std::size_t nameSize, const char* text, std::size_t size,
                                      double firstId) {
    return Answered([&] {
        return Page().session.Open(TextAt(name, nameSize), TextAt(text, size), static_cast<std::int64_t>(firstId));
    });
}

EMSCRIPTEN_KEEPALIVE int mondrel_put(const char* recorders, std::size_t size) {
    return Answered([&] { return Page().session.Put(TextAt(recorders, size)); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_arrange(const char* ids, std::size_t size) {
    return Answered([&] { return Page().session.Arrange(TextAt(ids, size)); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_figures(const char* ids, std::size_t size) {
    return Answered([&] { return Page().session.Figures(TextAt(ids, size)); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_disk_sizes(const char* typed, std::size_t size) {
    return Answered([&] { return Page().session.DiskSizes(TextAt(typed, size)); });
}

// The plan as a plan file, named by `name` (a JSON string or null), or the
// message why not.
EMSCRIPTEN_KEEPALIVE int mondrel_plan_text(const char* name, std::size_t nameSize) {
    bool saved = false;
    const int outcome = Answered([&] {
        auto plan = Page().session.Saved(TextAt(name, nameSize));
        saved = plan.written;
        return std::move(plan.text);
    });
    return outcome == kAnswered && !saved ? kRefused : outcome;
}

// The plan in the format of `format`'s name ("csv", "html": the report
// dated today, in UTC), or the message why not.
EMSCRIPTEN_KEEPALIVE int mondrel_write(const char* format, std::size_t formatSize, const char* fileName,
                                       std::size_t fileNameSize, const char* name, std::size_t nameSize) {
    const std::string_view asked = TextAt(format, formatSize);
    const auto& names = mondrel::kOutputFormatNames;
    const auto named = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.name == asked; });
    if (named == names.end()) {
        Page().answer = "no format is named " + std::string(asked);
        return kRefused;
    }
    bool written = false;
    const int outcome = Answered([&] {
        auto plan = Page().session.Write(named->format, TextAt(fileName, fileNameSize), TextAt(name, nameSize),
                                         mondrel::ReportDate().value_or(""));
        written = plan.written;
        return std::move(plan.text);
    });
    return outcome == kAnswered && !written ? kRefused : outcome;
}
}
