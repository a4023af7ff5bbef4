#include "gui/editor/chart_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

#include "gui/app/codec.h"

namespace kvt::gui {

namespace {

constexpr int kMargin = 16;
constexpr int kAxisHeight = 30;
constexpr int kStripTop = 34;
constexpr int kStripHeight = 40;
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 20;
constexpr int kBarHeight = 15;
constexpr int kLegendRow = 20;
constexpr int kLegendWrap = 1000;

QColor colourOf(std::int32_t rgb) {
    // Red in the low byte, as the timeline files keep colours.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

bool isLight(const QColor& c) { return c.red() * 299 + c.green() * 587 + c.blue() * 114 > 150000; }

// For each bar, the start of the next bar in its row (INT_MAX at the end).
std::vector<int> nextStarts(const std::vector<ChartBar>& bars) {
    std::vector<int> next(bars.size(), INT_MAX);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = 0; j < bars.size(); ++j) {
            if (bars[j].row == bars[i].row && bars[j].from > bars[i].to) {
                next[i] = std::min(next[i], bars[j].from);
            }
        }
    }
    return next;
}

// Tick steps of the year axis: 1, 2, 5, 10, 20, 50, ... years.
int tickStep(double pixelsPerYear) {
    static const int steps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000};
    for (int step : steps) {
        if (step * pixelsPerYear >= 70) return step;
    }
    return 20000;
}

}  // namespace

TimelineChart::TimelineChart(const Timeline& timeline, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelineChart"));
    // A gap of a hundredth of the period keeps bars of one row apart.
    ChartData first = buildChart(timeline);
    const int years = std::max(1, first.lastYear - first.firstYear);
    m_data = buildChart(timeline, std::max(1, years / 100));
    m_nextPeople = nextStarts(m_data.people);
    m_nextEvents = nextStarts(m_data.events);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_pixelsPerYear = minPixelsPerYear() * 4;
    setPixelsPerYear(m_pixelsPerYear);
}

double TimelineChart::minPixelsPerYear() const {
    const int years = std::max(1, m_data.lastYear - m_data.firstYear);
    return 200.0 / years;
}

double TimelineChart::maxPixelsPerYear() const {
    const int years = std::max(1, m_data.lastYear - m_data.firstYear);
    return std::max(minPixelsPerYear(), std::min(kMaxPixelsPerYear, double(kMaxWidth - 2 * kMargin) / years));
}

void TimelineChart::setPixelsPerYear(double value) {
    m_pixelsPerYear = std::clamp(value, minPixelsPerYear(), maxPixelsPerYear());
    m_hover = nullptr;
    resize(sizeHint());
    update();
}

int TimelineChart::chartWidth() const {
    return int(std::ceil((m_data.lastYear - m_data.firstYear) * m_pixelsPerYear)) + 2 * kMargin;
}

int TimelineChart::peopleTop() const { return kStripTop + kStripHeight + 10; }

int TimelineChart::eventsTop() const {
    return peopleTop() + kHeaderHeight + std::max(1, m_data.peopleRows) * kRowHeight + 10;
}

int TimelineChart::legendTop() const {
    return eventsTop() + kHeaderHeight + std::max(1, m_data.eventRows) * kRowHeight + 14;
}

int TimelineChart::legendHeight() const {
    const QFont plain = font();
    QFont bold = plain;
    bold.setBold(true);
    return layoutLegend(nullptr, QFontMetrics(plain), bold, plain) - legendTop() + 6;
}

QSize TimelineChart::sizeHint() const {
    return QSize(std::max(chartWidth(), 320), legendTop() + legendHeight());
}

double TimelineChart::xOf(double year) const {
    return kMargin + (year - m_data.firstYear) * m_pixelsPerYear;
}

double TimelineChart::yearAt(double x) const {
    return m_data.firstYear + (x - kMargin) / m_pixelsPerYear;
}

QRect TimelineChart::barRect(const ChartBar& bar) const {
    const int top = (bar.person ? peopleTop() : eventsTop()) + kHeaderHeight + bar.row * kRowHeight;
    const int left = int(std::floor(xOf(bar.from)));
    // A bar covers its last year too; a one-year bar stays visible when small.
    const int right = std::max(left + 3, int(std::ceil(xOf(bar.to + 1))));
    return QRect(left, top + (kRowHeight - kBarHeight) / 2, right - left, kBarHeight);
}

const ChartBar* TimelineChart::barAt(const QPoint& at) const {
    for (const auto* bars : {&m_data.people, &m_data.events}) {
        for (const ChartBar& bar : *bars) {
            if (barRect(bar).adjusted(-1, -2, 1, 2).contains(at)) return &bar;
        }
    }
    return nullptr;
}

QRect TimelineChart::decadeRect(int index) const {
    const ChartDecade& d = m_data.decades[static_cast<std::size_t>(index)];
    const int left = int(std::floor(xOf(d.start)));
    const int right = std::max(left + 1, int(std::floor(xOf(d.start + 10))));
    return QRect(left, kStripTop, right - left, kStripHeight);
}

QString TimelineChart::tipAt(const QPoint& at) const {
    if (const ChartBar* bar = barAt(at)) {
        QString tip = toQt(bar->name) + QLatin1Char('\n') + toQt(bar->dates);
        if (!bar->category.empty()) tip += QLatin1Char('\n') + toQt(bar->category);
        return tip;
    }
    for (int d = 0; d < static_cast<int>(m_data.decades.size()); ++d) {
        if (decadeRect(d).contains(at)) {
            const ChartDecade& decade = m_data.decades[static_cast<std::size_t>(d)];
            return toQt(decadeLabel(decade.start)) +
                   QStringLiteral(": %1 people and events").arg(decade.count);
        }
    }
    return QString();
}

void TimelineChart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintChart(painter, event->rect());
}

void TimelineChart::paintChart(QPainter& painter, const QRect& exposed) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics(painter.fontMetrics());
    const int bottom = legendTop() - 6;

    // Year axis with grid lines through the whole chart.
    const int step = tickStep(m_pixelsPerYear);
    const int firstTick = int(std::ceil(double(m_data.firstYear) / step)) * step;
    painter.setPen(QColor(60, 60, 60));
    painter.drawLine(kMargin, kAxisHeight - 4, int(xOf(m_data.lastYear)), kAxisHeight - 4);
    for (int year = firstTick; year <= m_data.lastYear; year += step) {
        const int x = int(std::round(xOf(year)));
        if (x < exposed.left() - 60 || x > exposed.right() + 60) continue;
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(x, kAxisHeight, x, bottom);
        painter.setPen(QColor(60, 60, 60));
        painter.drawLine(x, kAxisHeight - 8, x, kAxisHeight - 4);
        const QString label = QString::number(year);
        painter.drawText(x - metrics.horizontalAdvance(label) / 2, kAxisHeight - 12, label);
    }

    // Decades: the height and warmth of each column says how many records
    // it holds; the busiest are outlined and numbered.
    int most = 1;
    for (const ChartDecade& d : m_data.decades) most = std::max(most, d.count);
    for (int i = 0; i < static_cast<int>(m_data.decades.size()); ++i) {
        const ChartDecade& d = m_data.decades[static_cast<std::size_t>(i)];
        const QRect cell = decadeRect(i);
        if (!cell.intersects(exposed) || d.count == 0) continue;
        const double share = double(d.count) / most;
        const int h = std::max(2, int(std::round(share * (kStripHeight - 4))));
        const QColor warm = QColor::fromHsvF(0.12 * (1 - share), 0.25 + 0.7 * share, 1.0);
        painter.fillRect(QRect(cell.left(), cell.bottom() - h + 1, cell.width(), h), warm);
    }
    for (std::size_t rank = 0; rank < m_data.busiest.size(); ++rank) {
        const QRect cell = decadeRect(m_data.busiest[rank]);
        painter.setPen(QPen(QColor(180, 0, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.drawText(cell.left() + 2, kStripTop + metrics.ascent() + 1,
                         QString::number(int(rank) + 1));
    }
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(kMargin, kStripTop + kStripHeight, int(xOf(m_data.lastYear)), kStripTop + kStripHeight);

    // The two bands of bars.
    QFont bold = painter.font();
    bold.setBold(true);
    const QFont plain = painter.font();
    const int left = std::max(kMargin, exposed.left() + 4);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(left, peopleTop() + kHeaderHeight - 6,
                     QStringLiteral("People (%1)").arg(m_data.people.size()));
    painter.drawText(left, eventsTop() + kHeaderHeight - 6,
                     QStringLiteral("Events (%1)").arg(m_data.events.size()));
    painter.setFont(plain);
    paintBars(painter, m_data.people, m_nextPeople, exposed);
    paintBars(painter, m_data.events, m_nextEvents, exposed);

    layoutLegend(&painter, metrics, bold, plain);
}

int TimelineChart::layoutLegend(QPainter* painter, const QFontMetrics& metrics, const QFont& bold,
                                const QFont& plain) const {
    // Factions, then groups; a painter of null only measures.
    constexpr int indent = kMargin + 80;
    const int wrap = std::max(300, std::min(chartWidth(), kLegendWrap)) + indent;
    int y = legendTop();
    for (int pass = 0; pass < 2; ++pass) {
        const bool people = pass == 0;
        if (painter) {
            painter->setFont(bold);
            painter->setPen(Qt::black);
            painter->drawText(kMargin, y + metrics.ascent(),
                              people ? QStringLiteral("Factions") : QStringLiteral("Groups"));
            painter->setFont(plain);
        }
        int x = indent;
        for (const ChartCategory& c : m_data.categories) {
            if (c.person != people) continue;
            const QString name = toQt(c.name.empty() ? "(none)" : c.name);
            const int w = 16 + metrics.horizontalAdvance(name) + 16;
            if (x + w > wrap && x > indent) {
                x = indent;
                y += kLegendRow;
            }
            if (painter) {
                painter->fillRect(QRect(x, y + 3, 12, 12), colourOf(c.colour));
                painter->setPen(QColor(80, 80, 80));
                painter->drawRect(QRect(x, y + 3, 11, 11));
                painter->setPen(Qt::black);
                painter->drawText(x + 16, y + metrics.ascent(), name);
            }
            x += w;
        }
        y += kLegendRow + 4;
    }
    return y;
}

void TimelineChart::paintBars(QPainter& painter, const std::vector<ChartBar>& bars,
                              const std::vector<int>& nextStarts, const QRect& exposed) const {
    const QFontMetrics metrics(painter.fontMetrics());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const ChartBar& bar = bars[i];
        const QRect r = barRect(bar);
        const double gapEnd = nextStarts[i] == INT_MAX ? xOf(m_data.lastYear) + kMargin
                                                       : xOf(nextStarts[i]);
        const QRect labelArea(r.left(), r.top(), int(gapEnd) - r.left(), r.height());
        if (!labelArea.intersects(exposed) && !r.intersects(exposed)) continue;
        const QColor fill = colourOf(bar.colour);
        painter.fillRect(r, fill);
        painter.setPen(&bar == m_hover ? QPen(Qt::black, 2) : QPen(fill.darker(160)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));

        const QString name = toQt(bar.name);
        const int textWidth = metrics.horizontalAdvance(name);
        const int baseline = r.top() + (r.height() + metrics.ascent() - metrics.descent()) / 2;
        if (textWidth + 6 <= r.width()) {
            painter.setPen(isLight(fill) ? Qt::black : Qt::white);
            painter.drawText(r.left() + 3, baseline, name);
        } else if (r.right() + 4 + textWidth + 4 <= gapEnd) {
            painter.setPen(QColor(30, 30, 30));
            painter.drawText(r.right() + 4, baseline, name);
        }
    }
}

void TimelineChart::mouseMoveEvent(QMouseEvent* event) {
    const ChartBar* bar = barAt(event->position().toPoint());
    if (bar != m_hover) {
        m_hover = bar;
        update();
    }
    const QString tip = tipAt(event->position().toPoint());
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), tip, this);
    }
    QWidget::mouseMoveEvent(event);
}

void TimelineChart::leaveEvent(QEvent* event) {
    m_hover = nullptr;
    update();
    QWidget::leaveEvent(event);
}

void TimelineChart::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();   // plain wheel: the scroll area scrolls
        return;
    }
    const double factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    emit zoomRequested(factor, int(event->position().x()));
    event->accept();
}

bool TimelineChart::event(QEvent* event) {
    // Tool tips come from mouse moves; the delayed tip event would repeat them.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

QImage TimelineChart::renderImage() const {
    const QSize size = sizeHint();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    paintChart(painter, QRect(QPoint(0, 0), size));
    return image;
}

bool TimelineChart::exportPng(const QString& path) const { return renderImage().save(path, "PNG"); }

}  // namespace kvt::gui
