#pragma once
// The timeline chart of the loaded period, drawn with QPainter: one axis of
// years, a strip of the number of records alive in each decade (the busiest
// marked), then a bar per person and per event, coloured by faction or
// group, with a legend. Names stand on or beside the bars where they fit and
// always show on hover; Ctrl+wheel zooms.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include "core/editor/chart.h"

namespace kvt::gui {

class TimelineChart final : public QWidget {
    Q_OBJECT
public:
    // Widths beyond this are not offered: the chart must stay exportable.
    static constexpr int kMaxWidth = 12000;
    static constexpr double kMaxPixelsPerYear = 40;

    explicit TimelineChart(const Timeline& timeline, QWidget* parent = nullptr);

    const ChartData& data() const { return m_data; }
    double pixelsPerYear() const { return m_pixelsPerYear; }
    // Held between the zoom that fits 200 pixels and the largest one.
    void setPixelsPerYear(double value);
    double minPixelsPerYear() const;
    double maxPixelsPerYear() const;

    // Where a year stands, and the year at an x position.
    double xOf(double year) const;
    double yearAt(double x) const;
    QRect barRect(const ChartBar& bar) const;
    const ChartBar* barAt(const QPoint& at) const;
    // The decade strip's rectangle of decade `index`.
    QRect decadeRect(int index) const;
    // What hovering at `at` shows ("" for nothing).
    QString tipAt(const QPoint& at) const;

    // The whole chart as a picture, and written as a PNG file.
    QImage renderImage() const;
    bool exportPng(const QString& path) const;

    QSize sizeHint() const override;

signals:
    // Ctrl+wheel: zoom by `factor` keeping the year under `x` in place.
    void zoomRequested(double factor, int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintChart(QPainter& painter, const QRect& exposed) const;
    void paintBars(QPainter& painter, const std::vector<ChartBar>& bars,
                   const std::vector<int>& nextStarts, const QRect& exposed) const;
    // Lays out (and with a painter, draws) the legend; returns its bottom.
    int layoutLegend(QPainter* painter, const QFontMetrics& metrics, const QFont& bold,
                     const QFont& plain) const;
    int peopleTop() const;
    int eventsTop() const;
    int legendTop() const;
    int legendHeight() const;
    int chartWidth() const;

    ChartData m_data;
    // For each bar, where the next bar of its row starts (labels may use the gap).
    std::vector<int> m_nextPeople;
    std::vector<int> m_nextEvents;
    double m_pixelsPerYear = 1;
    const ChartBar* m_hover = nullptr;
};

}  // namespace kvt::gui
