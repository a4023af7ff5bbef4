#pragma once
// The Qt side of the record pictures: decoding picture files for one picture
// control, in every format the installed image plug-ins read (BMP, PNG, JPEG
// and GIF at least).

#include <QPixmap>
#include <QString>

#include "core/editor/images.h"

namespace kvt::gui {

// The file a picture name (8-bit, as the boxes hold it) stands for in `folder`.
QString picturePath(const std::filesystem::path& folder, const std::string& name);

class QtPictureReader final : public PictureReader {
public:
    bool read(const std::filesystem::path& folder, const std::string& name) override;
    // Listed through Qt so the names agree with what read() opens.
    std::vector<std::string> bitmapFiles(const std::filesystem::path& folder) override;

    // The last picture that loaded; null before the first.
    const QPixmap& picture() const { return m_picture; }

private:
    QPixmap m_picture;
};

}  // namespace kvt::gui
