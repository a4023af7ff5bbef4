#pragma once
// The sorting screen, form qsort: the five items in a list, the hint, "Help"
// and "Done". A click on a line pushes its item up one line. Everything it
// decides comes from the core's Sorting; the form shows it and forwards the
// player's clicks and keys.

#include <QDialog>

#include "gui/app/form_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kvt {
class Sorting;
struct State;
}  // namespace kvt

namespace kvt::gui {

class SortingForm final : public QDialog {
    Q_OBJECT
public:
    // The designed size, 5835 x 5805 twips, taken as the inner size.
    static constexpr int kWidthTwips = 5835;
    static constexpr int kHeightTwips = 5805;

    SortingForm(Sorting& screen, State& state, QWidget* parent = nullptr);
    ~SortingForm() override;

    QListWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showList();
    void push(int line);
    void done();
    void placeFrame();
    void onResize();

    Sorting& m_screen;
    State& m_state;
    QtFormWindow m_window;
    bool m_restoring = false;
    QWidget* m_frame = nullptr;
    QLabel* m_heading = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_done = nullptr;
};

// Shows the screen modally; returns when it was answered or closed.
void showSortingForm(Sorting& screen, State& state, QWidget* parent = nullptr);

}  // namespace kvt::gui
