#include "gui/app/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kvt::gui {

QString toQt(std::string_view bytes) {
    QStringDecoder decode("windows-1252");
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string fromQt(const QString& text) {
    // Characters the code page lacks become '?', as a typed name must still
    // end up in an 8-bit file.
    QStringEncoder encode("windows-1252", QStringConverter::Flag::Default);
    QByteArray bytes = encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace kvt::gui
