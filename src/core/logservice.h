// Log set-up: Debug threshold and the destinations chosen in data/Log/config.ini.
#pragma once

#include <QObject>

// Configures the logger when constructed, writes out and closes the log when destroyed.
// Construct and destroy in the GUI thread.
class LogService : public QObject
{
    Q_OBJECT
public:
    explicit LogService(QObject *parent = nullptr);
    ~LogService() override;

    // data/Log/ under the program folder, with a trailing slash.
    static QString logFolder();
};
