#pragma once
// kvttool check [--lint] FILE: loads a timeline file with the game's reader
// and prints the statistics form's eight lines; --lint adds the findings of
// the hand-writer's checks. Exit status: 0 loaded (and, with --lint, clean),
// 1 the reader failed (or lint found something), 2 usage error.

namespace kvt::tool {

inline constexpr const char* kCheckUsage = "       kvttool check [--lint] FILE\n";

// `args` are the words after "check".
int runCheck(int argc, char** args);

}  // namespace kvt::tool
