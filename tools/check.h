#pragma once
// kvttool check [--lint] FILE: loads a timeline file with the game's reader
// and prints the statistics form's eight lines; --lint adds, for a file that
// loads, one line per question kind 1-13 saying whether the file can serve
// it, then the findings of the hand-writer's checks. Exit status: 0 loaded
// (and, with --lint, no findings; a kind the file cannot serve is not one),
// 1 the reader failed (or lint found something), 2 usage error.

namespace kvt::tool {

inline constexpr const char* kCheckUsage = "       kvttool check [--lint] FILE\n";

// `args` are the words after "check".
int runCheck(int argc, char** args);

}  // namespace kvt::tool
