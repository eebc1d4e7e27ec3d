#pragma once

namespace mondrel {

// The whole mondrel-plan command: reads the plan that the command line names,
// writes its results, and returns the exit status. Bad input leaves the
// output untouched and says why on standard error.
int RunPlanner(int argc, const char* const* argv);

}  // namespace mondrel
