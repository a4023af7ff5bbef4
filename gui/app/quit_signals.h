#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface
// thread, so that ending the game from outside closes the main window the way
// its close box does (and the settings are saved).

#include <QObject>

class QSocketNotifier;

namespace kvt::gui {

class QuitSignals final : public QObject {
    Q_OBJECT
public:
    // One at a time: the handlers are process-wide.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kvt::gui
