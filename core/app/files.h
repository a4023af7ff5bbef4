#pragma once
// File access for the readers and writers, which themselves work on bytes.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kvt {

// Opens the file for reading in binary mode. False, with the same
// descriptions as readFile, when it cannot be opened.
bool openFile(const std::filesystem::path& path, std::ifstream& in, std::string& error);

// Reads the whole file. False, with a description a person can act on, when
// it cannot be opened or read.
bool readFile(const std::filesystem::path& path, std::string& contents, std::string& error);

// Replaces the file with `contents` so that it is never left half written: the
// bytes go to a temporary file beside it, which is then renamed over it. On
// failure the old file is untouched, the temporary removed, and false returned.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string& error);

// Appends to the file, creating it when missing. False when that failed.
bool appendToFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace kvt
