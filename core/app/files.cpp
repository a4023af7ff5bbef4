#include "core/app/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace kvt {

namespace {

std::string describe(const std::filesystem::path& path, const char* what) {
    std::string text = std::string(what) + " " + path.filename().string();
    if (errno != 0) text += ": " + std::string(std::strerror(errno));
    return text;
}

}  // namespace

bool openFile(const std::filesystem::path& path, std::ifstream& in, std::string& error) {
    errno = 0;
    in.open(path, std::ios::binary);
    if (!in) {
        error = errno == ENOENT ? "File not found: " + path.filename().string()
                                : describe(path, "Cannot open");
        return false;
    }
    return true;
}

bool readFile(const std::filesystem::path& path, std::string& contents, std::string& error) {
    std::ifstream in;
    if (!openFile(path, in, error)) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        error = describe(path, "Cannot read");
        return false;
    }
    contents.resize(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    if (size > 0 && !in.read(contents.data(), size)) {
        error = describe(path, "Cannot read");
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string& error) {
    std::filesystem::path temp = path;
    temp += ".new";
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = describe(path, "Cannot write");
            return false;
        }
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) {
            error = describe(path, "Cannot write");
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "Cannot replace " + path.filename().string() + ": " + ec.message();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

bool appendToFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace kvt
