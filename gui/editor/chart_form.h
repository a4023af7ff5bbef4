#pragma once
// The window of the timeline chart: the chart in a scroll area, with zoom
// buttons (and Ctrl+wheel), a fit-to-window button and PNG export.

#include <QDialog>

class QLabel;
class QScrollArea;

namespace kvt {
struct Timeline;
}

namespace kvt::gui {

class TimelineChart;

class ChartForm final : public QDialog {
    Q_OBJECT
public:
    explicit ChartForm(const Timeline& timeline, QWidget* parent = nullptr);

    TimelineChart* chart() const { return m_chart; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The summary line above the chart (counts, range, busiest decades).
    QString summary() const;

    // Zoom by `factor`, keeping the year under viewport position x in place.
    void zoom(double factor, int viewportX);
    // The whole period across the window, kept so on resize until a zoom.
    void fit();
    // Asks for a file name and writes the chart there as a PNG.
    void exportChart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TimelineChart* m_chart = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_summary = nullptr;
    QString m_fileStem;
    // Until the user zooms, the chart follows the window's width.
    bool m_fitting = true;
};

void showChartForm(const Timeline& timeline, QWidget* parent = nullptr);

}  // namespace kvt::gui
