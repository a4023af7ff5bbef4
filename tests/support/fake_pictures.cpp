#include "support/fake_pictures.h"

#include <fstream>
#include <iterator>

namespace kvt::test {

bool FakePictures::read(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path file = pictureFile(folder, name);
    reads.push_back(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string head(8, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const bool bitmap = head.rfind("BM", 0) == 0;
    const bool png = head == "\x89PNG\r\n\x1a\n";
    if (!bitmap && !png) return false;
    picture = file.filename().string();
    return true;
}

std::string bitmapBytes() { return std::string("BM") + std::string(60, '\0'); }

}  // namespace kvt::test
