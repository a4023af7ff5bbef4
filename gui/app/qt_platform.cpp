#include "gui/app/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>

#include "core/app/state.h"
#include "gui/app/codec.h"

namespace kvt::gui {

namespace {

QString boxText(const std::string& text) {
    QString shown = toQt(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

}  // namespace

QWidget* QtMessageBoxes::parentWidget() const {
    if (m_parent) return m_parent;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void QtMessageBoxes::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kGameTitle), boxText(text),
                    QMessageBox::Ok, parentWidget());
    box.exec();
}

bool QtMessageBoxes::askYesNo(const std::string& text, bool defaultYes) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kGameTitle), boxText(text),
                    QMessageBox::Yes | QMessageBox::No, parentWidget());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessageBoxes::askYesNoWarning(const std::string& title, const std::string& text,
                                     bool defaultYes) {
    QMessageBox box(QMessageBox::Warning, toQt(title), boxText(text),
                    QMessageBox::Yes | QMessageBox::No, parentWidget());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtClock::today() {
    return fromQt(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::uint32_t QtClock::seed() {
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace kvt::gui
