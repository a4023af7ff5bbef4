#pragma once
// Runs a program as a user would, for tests of command-line tools.

#include <string>
#include <vector>

namespace kvt::test {

struct ProgramResult {
    int status = -1;   // exit status; -1 when it did not exit normally
    std::string out;   // standard output
    std::string err;   // standard error
};

// Starts `program` with `args` (no shell), waits for it and collects what it
// wrote. Standard input is empty.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args);

// Splits a program's output into its lines, without the line ends.
std::vector<std::string> outputLines(const std::string& text);

}  // namespace kvt::test
