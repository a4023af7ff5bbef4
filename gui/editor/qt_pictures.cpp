#include "gui/editor/qt_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>


#include "gui/app/codec.h"

namespace kvt::gui {

namespace {

QString folderName(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

}  // namespace

QString picturePath(const std::filesystem::path& folder, const std::string& name) {
    return QDir(folderName(folder)).filePath(toQt(name));
}

bool QtPictureReader::read(const std::filesystem::path& folder, const std::string& name) {
    const QString path = picturePath(folder, name);
    if (!QFileInfo(path).isFile()) return false;
    QImageReader reader(path);
    // A file whose extension does not match its contents still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    m_picture = QPixmap::fromImage(image);
    return true;
}

std::vector<std::string> QtPictureReader::bitmapFiles(const std::filesystem::path& folder) {
    QDir dir(folderName(folder));
    const QStringList found =
        dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> names;
    for (const QString& name : found) names.push_back(fromQt(name));
    return names;
}

}  // namespace kvt::gui
