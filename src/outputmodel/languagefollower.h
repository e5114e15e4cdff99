// Runs a catalogue's refill whenever the application's translations change, before any window retranslates.
#pragma once

#include <QObject>

#include <functional>

namespace dravel::om {

// The catalogues build their display names with tr() once; a window that rebuilds its menus or cells on
// QEvent::LanguageChange must find them in the new language. The application object hears of a new
// translator before it tells the windows, so the refill runs first.
class LanguageFollower : public QObject
{
public:
    LanguageFollower(std::function<void()> refill, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_refill;
};

} // namespace dravel::om
