// Runs a catalogue's refill whenever the application's translations change.
#include "outputmodel/languagefollower.h"

#include <QCoreApplication>
#include <QEvent>

namespace dravel::om {

LanguageFollower::LanguageFollower(std::function<void()> refill, QObject *parent)
    : QObject(parent)
    , m_refill(std::move(refill))
{
    // Without an application object no filter is installed, and translation changes do not reach
    // the refill.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool LanguageFollower::eventFilter(QObject *watched, QEvent *event)
{
    // An application-wide filter also sees widgets' own LanguageChange events; testing watched
    // keeps those from repeating the refill.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        m_refill();
    return false;
}

} // namespace dravel::om
