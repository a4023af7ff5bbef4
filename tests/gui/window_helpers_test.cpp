// Centring a form on the screen and a frame in its form.
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "gui/app/window_helpers.h"

class WindowHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void centerFormPutsTheOuterRectangleInTheMiddleOfTheScreen();
    void centerFrameUsesTheFormsOuterSize();
};

void WindowHelpersTest::centerFormPutsTheOuterRectangleInTheMiddleOfTheScreen() {
    QWidget form;
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    kvt::gui::centerForm(&form);
    const QRect screen = form.screen()->geometry();
    const QRect outer = form.frameGeometry();
    QCOMPARE(outer.x(), screen.x() + (screen.width() - outer.width()) / 2);
    QCOMPARE(outer.y(), screen.y() + (screen.height() - outer.height()) / 2);
    QVERIFY(outer.x() > 0);
}

void WindowHelpersTest::centerFrameUsesTheFormsOuterSize() {
    QWidget form;
    form.resize(401, 300);
    auto* frame = new QFrame(&form);
    frame->resize(100, 51);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    frame->move(3, 4);
    kvt::gui::centerFrame(frame, &form);
    const QRect outer = form.frameGeometry();
    QCOMPARE(frame->pos(), QPoint((outer.width() - 100) / 2, (outer.height() - 51) / 2));
    // The border and caption count, so the frame sits at or below and right
    // of the centre of the inner area.
    QVERIFY(frame->x() >= (form.width() - 100) / 2);
    QVERIFY(frame->y() >= (form.height() - 51) / 2);
    QVERIFY(frame->isVisible());
}

QTEST_MAIN(WindowHelpersTest)
#include "window_helpers_test.moc"
