// The program's application object: keeps the program to one instance per user and logs
// standard exceptions thrown by event handlers instead of ending the program.
#pragma once

#include <QApplication>

class QLocalServer;

class CSingleApplication : public QApplication
{
    Q_OBJECT
public:
    static constexpr int ConnectWaitMs = 500;
    static constexpr int ReadWaitMs = 1000;

    CSingleApplication(int &argc, char **argv);
    ~CSingleApplication() override;

    // True when another instance answered at start.
    bool isRunning() const { return m_running; }

    bool notify(QObject *receiver, QEvent *event) override;

    // The local server name: the executable's file name and the user's id, e.g. "Kavrin-1000".
    static QString serverName();

private Q_SLOTS:
    void newLocalConnection();

private:
    QLocalServer *m_localServer = nullptr;
    bool m_running = false;
};
