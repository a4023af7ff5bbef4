#pragma once
// The editor launcher, form kvtedit (" Choose "): the four period buttons,
// and the doors to the people and events forms, the statistics and the
// timeline chart. Choosing is the core's (core/editor/launcher.h).

#include <QDialog>
#include <array>

#include "core/editor/launcher.h"

class QPushButton;
class QRadioButton;

namespace kvt {
struct State;
class LinkOpener;
class MessageBoxes;
}  // namespace kvt

namespace kvt::gui {

class LauncherForm final : public QDialog {
    Q_OBJECT
public:
    // Loads the form: the period buttons are named and the current period's
    // button selected, which reloads that period.
    LauncherForm(State& state, MessageBoxes& boxes, LinkOpener& links, QWidget* parent = nullptr);

    QRadioButton* periodButton(int index) const { return m_periods[static_cast<std::size_t>(index)]; }

    // What the buttons open; each returns when its window is closed.
    void showPeople();
    void showEvents();
    void showStats();
    void showChart();

private:
    void refresh();

    State& m_state;
    MessageBoxes& m_boxes;
    LinkOpener& m_links;
    EditorLauncher m_launcher;
    std::array<QRadioButton*, 4> m_periods{};
};

// showEditor: the launcher, modal over `parent`.
void showEditorLauncher(State& state, MessageBoxes& boxes, LinkOpener& links,
                        QWidget* parent = nullptr);

}  // namespace kvt::gui
