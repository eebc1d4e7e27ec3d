// The planner page's compiled planner: the functions its script calls. Each
// takes its texts as pointers and lengths into the module's memory and leaves
// its answer in one buffer that the script reads at once (mondrel_answer and
// mondrel_answer_size). A plan too large for the page's memory is answered
// with a message, and the plan stays as it was.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "generated/ProgramIdentity.h"
#include "plan/write/ReportDate.h"
#include "web/FormatFields.h"
#include "web/PlannerSession.h"

namespace {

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

constexpr std::string_view kOutOfMemory =
    "{\"error\":{\"path\":\"\",\"what\":\"the plan is too large for this page's memory\","
    "\"message\":\"the plan is too large for this page's memory\"}}";

// Runs `answer` and keeps what it gives; 1 when it gives an answer, 0 when
// memory runs out on the way (the answer is then the message).
template <typename Answer>
int Answered(Answer answer) {
    try {
        Page().answer = answer();
        return 1;
    } catch (const std::bad_alloc&) {
        Page().answer.assign(kOutOfMemory);
        return 0;
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mondrel_answer() { return Page().answer.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t mondrel_answer_size() { return Page().answer.size(); }

EMSCRIPTEN_KEEPALIVE int mondrel_version() {
    return Answered([] { return std::string(mondrel::kVersion); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_format() {
    return Answered([] { return mondrel::FormatFields(); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_open(const char* name, std::size_t nameSize, const char* text, std::size_t size) {
    return Answered([&] { return Page().session.Open(TextAt(name, nameSize), TextAt(text, size)); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_splice(std::size_t index, std::size_t removed, const char* recorders,
                                        std::size_t size) {
    return Answered([&] { return Page().session.Splice(index, removed, TextAt(recorders, size)); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_move(std::size_t from, std::size_t to) {
    return Answered([&] { return Page().session.Move(from, to); });
}

EMSCRIPTEN_KEEPALIVE int mondrel_figures(std::size_t first, std::size_t count) {
    return Answered([&] { return Page().session.Figures(first, count); });
}

// 0 table, 1 JSON, 2 CSV, 3 the report dated today (in UTC). Answers the
// output, or with 0 the reader's message.
EMSCRIPTEN_KEEPALIVE int mondrel_write(int format, const char* name, std::size_t nameSize, const char* plan,
                                       std::size_t size) {
    bool read = false;
    const int answered = Answered([&] {
        const auto written =
            mondrel::WriteWholePlan(TextAt(name, nameSize), TextAt(plan, size),
                                    static_cast<mondrel::OutputFormat>(format), mondrel::ReportDate().value_or(""));
        read = written.read;
        return written.text;
    });
    return answered != 0 && read ? 1 : 0;
}
}
