// A wait that keeps the calling thread's events running.
#include "core/utils_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

void Utils::delay(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}
