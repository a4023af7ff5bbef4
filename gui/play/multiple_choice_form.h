#pragma once
// The multiple-choice screen, form mchoice: the question caption, five
// choices that stay pressed, "help" and "skip". All it decides comes from the
// core's MultipleChoice; the form shows it and forwards presses.

#include <array>

#include <QDialog>

#include "gui/app/form_window.h"

class QLabel;
class QPushButton;

namespace kvt {
class MultipleChoice;
struct State;
}  // namespace kvt

namespace kvt::gui {

class MultipleChoiceForm final : public QDialog {
    Q_OBJECT
public:
    // Designed outer size, twips.
    static constexpr int kWidthTwips = 8640;
    static constexpr int kHeightTwips = 8520;

    MultipleChoiceForm(MultipleChoice& screen, State& state, QWidget* parent = nullptr);

    QPushButton* choiceButton(int i) const { return m_choices[static_cast<std::size_t>(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(int i);
    void relayout();

    MultipleChoice& m_screen;
    State& m_state;
    QtFormWindow m_window;
    bool m_restoring = false;
    QWidget* m_frame = nullptr;
    QLabel* m_caption = nullptr;
    std::array<QPushButton*, 5> m_choices{};
    QPushButton* m_help = nullptr;
    QPushButton* m_skip = nullptr;
};

// Shows the screen modally; returns when it was answered or skipped.
void showMultipleChoiceForm(MultipleChoice& screen, State& state, QWidget* parent = nullptr);

}  // namespace kvt::gui
