#include "plan/command/RunPlanner.h"

int main(int argc, char** argv) { return mondrel::RunPlanner(argc, argv); }
