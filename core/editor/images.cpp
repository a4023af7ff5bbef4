#include "core/editor/images.h"

#include "core/app/platform.h"
#include "core/app/text.h"

namespace kvt {

std::filesystem::path pictureFile(const std::filesystem::path& programDir, std::string_view name) {
    return programDir / std::filesystem::path(std::string(name));
}

void loadItemImage(std::string_view nameText, ImagePreview& preview, PictureReader& reader,
                   const std::filesystem::path& programDir) {
    if (!isSet(nameText)) {
        preview.sizeShown = false;
        preview.pictureShown = false;
        return;
    }
    preview.sizeShown = true;
    // While a name is typed letter by letter most of its beginnings name no
    // file; the preview then stays on the last picture that loaded.
    if (!reader.read(pictureFile(programDir, nameText))) return;
    preview.loadedName = std::string(nameText);
    preview.pictureShown = true;
}

bool loadPictureWindow(std::string_view fileName, PictureReader& reader,
                       const std::filesystem::path& programDir, MessageBoxes& boxes) {
    if (reader.read(pictureFile(programDir, fileName))) return true;
    boxes.message(kImageNotFound);
    return false;
}

std::optional<TwipSize> pictureSizeFor(TwipSize outer) {
    if (outer.height > kImageHeightMargin && outer.width > kImageWidthMargin) {
        return TwipSize{outer.width - kImageWidthMargin, outer.height - kImageHeightMargin};
    }
    return std::nullopt;
}

}  // namespace kvt
