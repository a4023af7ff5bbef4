#pragma once
// The one place where the core's 8-bit (Windows-1252) texts meet QString.

#include <QString>
#include <string>
#include <string_view>

namespace kvt::gui {

QString toQt(std::string_view bytes);
std::string fromQt(const QString& text);

}  // namespace kvt::gui
