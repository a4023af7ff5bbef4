#pragma once
// A picture reader for the editor's tests: a file "is a picture" when it
// exists and starts with the BMP or PNG signature, so tests can lay out real
// folders with good, broken and missing pictures.

#include <filesystem>
#include <string>
#include <vector>

#include "core/editor/images.h"

namespace kvt::test {

class FakePictures final : public PictureReader {
public:
    bool read(const std::filesystem::path& folder, const std::string& name) override;

    // The file name of every read, in order, and of the picture held now.
    std::vector<std::string> reads;
    std::string picture;
};

// Bytes that FakePictures takes for a bitmap.
std::string bitmapBytes();

}  // namespace kvt::test
