/*
 * Returns RunPlanner's result as the exit status; on Windows the wide arguments go through
 * Utf8Arguments first.
 */
#include "plan/command/RunPlanner.h"

#ifdef _WIN32
#include "plan/command/Utf8Arguments.h"

int wmain(int argc, wchar_t** argv) {
    const mondrel::Utf8Arguments arguments(argc, argv);
    return mondrel::RunPlanner(arguments.Count(), arguments.Values());
}
#else
int main(int argc, char** argv) { return mondrel::RunPlanner(argc, argv); }
#endif
