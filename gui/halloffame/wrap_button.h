#pragma once
// A push button whose caption wraps onto more lines when it does not fit on
// one, as the forms' narrow buttons were designed ("Website HOF entry" in a
// button 81 pixels wide). text() stays the caption as given.

#include <QPushButton>

namespace kvt::gui {

class WrapButton final : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kvt::gui
