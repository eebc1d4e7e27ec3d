#pragma once

#include <QStringList>

#include <optional>

namespace mondrel::qtshell {

// The Linux program's command line: -h/--help and -v/--version, answered on
// standard output before any window system is needed, and nothing else of
// its own. Both return the exit status when the program ends there, or
// nothing when its window should open.

// Answers a request for the usage or the version.
std::optional<int> AnswerQuestions(int argc, char** argv);

// Refuses what is left once Qt has taken its own options (-platform, -style
// and the like): the program takes no other option and no argument.
std::optional<int> RefuseTheRest(const QStringList& arguments);

}  // namespace mondrel::qtshell
