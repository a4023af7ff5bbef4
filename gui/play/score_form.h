#pragma once
// The score form showscor, shown after every answered question: the heading,
// the feedback on the answer and the running score, with "ok".

#include <QDialog>

#include "core/play/score.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kvt::gui {

class ScoreForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 7200;
    static constexpr int kHeightTwips = 5400;

    explicit ScoreForm(const ScoreReport& report, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QWidget* m_frame = nullptr;
    QLabel* m_heading = nullptr;
    QPlainTextEdit* m_feedback = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_score = nullptr;
};

// Shows the form modally; Enter or "ok" closes it.
void showScoreForm(const ScoreReport& report, QWidget* parent = nullptr);

}  // namespace kvt::gui
