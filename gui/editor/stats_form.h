#pragma once
// The statistics form, curStats: what the loaded timeline holds, worded by
// the core's timelineStatistics (the same lines as `kvttool check`). Built
// anew each time it is shown.

#include <QDialog>

namespace kvt {
struct Timeline;
}

namespace kvt::gui {

class StatsForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 229;

    explicit StatsForm(const Timeline& timeline, QWidget* parent = nullptr);
};

void showStatsForm(const Timeline& timeline, QWidget* parent = nullptr);

}  // namespace kvt::gui
