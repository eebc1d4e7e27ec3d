#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "ProgramIdentity.h"

namespace mondrel::qtshell {

namespace {

// The name the command is installed under; --version names it as other
// Linux commands do.
constexpr char kCommandName[] = "mondrel";

struct Questions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Print this usage and the options, and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Print the version, and exit.")};
};

// The parser of the program's command line and the options it knows.
Questions Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Opens the Mondrel window: for a video-surveillance recorder with 4 to 32 camera\n"
                       "channels it estimates the data each channel records per hour and per day, the\n"
                       "totals, the usable capacity of a disk and how long that disk records until full."));
    Questions questions;
    parser.addOption(questions.help);
    parser.addOption(questions.version);
    return questions;
}

void Print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

std::optional<int> AnswerQuestions(int argc, char** argv) {
    // A start from the menu has no arguments and needs nothing here.
    if (argc <= 1) return std::nullopt;
    // The usage names the command as it was called; Qt reads that from an
    // application object, here one without any window system.
    const QCoreApplication commandLine(argc, argv);
    QCommandLineParser parser;
    const Questions questions = Describe(parser);
    // Qt's own options are not known yet: unknown ones are left for later.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(questions.help)) {
        Print(parser.helpText());
        return 0;
    }
    if (parser.isSet(questions.version)) {
        Print(QStringLiteral("%1 %2\n").arg(QLatin1String(kCommandName), QLatin1String(kVersion)));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseTheRest(const QStringList& arguments) {
    QCommandLineParser parser;
    Describe(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", kCommandName, parser.errorText().toLocal8Bit().constData());
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'\n", kCommandName,
                     parser.positionalArguments().constFirst().toLocal8Bit().constData());
        return 1;
    }
    return std::nullopt;
}

}  // namespace mondrel::qtshell
