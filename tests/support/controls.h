#pragma once
// Finding a form's controls by their names, for the window tests (Qt only).

#include <QString>
#include <QWidget>

namespace kvt::test {

// The control of that name and type; a missing one ends the test at once,
// since every check after it would be about nothing.
template <typename T>
T* child(QWidget& form, const QString& name) {
    T* widget = form.findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
}

template <typename T>
T* child(QWidget& form, const char* name) {
    return child<T>(form, QString::fromLatin1(name));
}

}  // namespace kvt::test
