#include "gui/app/window_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kvt::gui {

void centerForm(QWidget* form) {
    QScreen* screen = form->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect outer = form->frameGeometry();
    form->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

void centerFrame(QWidget* frame, QWidget* form) {
    frame->hide();
    const QRect outer = form->frameGeometry();
    frame->move((outer.width() - frame->width()) / 2, (outer.height() - frame->height()) / 2);
    frame->show();
}

}  // namespace kvt::gui
