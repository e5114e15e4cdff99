// The character identification page's stack pages and the box interaction each asks for.
#include "toolpages/charstackpages.h"

#include "tooledit/toolimagepage.h"
#include "toolpages/charidentify.h"

#include <QStackedWidget>

// Switches the page's stack and tells how regions and character boxes may be handled on the page
// shown. Each interaction goes out two ways, as signals of the character page and as a direct call
// on the image page. show() also announces which buttons are visible; retell() repeats the
// interaction alone.
CharStackPages::CharStackPages(CharIdentify &page, QStackedWidget *stack)
    : m_page(page)
    , m_stack(stack)
{ }

int CharStackPages::current() const
{
    return m_stack->currentIndex();
}

void CharStackPages::tellInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable)
{
    Q_EMIT m_page.signalIsSelectableOcr(roiSelectable, ocrSelectable);
    Q_EMIT m_page.signalIsMovableOcr(ocrMovable);
    // The image page may be null; the signals have gone out by then.
    if (m_page.imagePage())
        m_page.imagePage()->setOcrInteraction(roiSelectable, ocrSelectable, ocrMovable);
}

void CharStackPages::show(int page, bool announce)
{
    m_stack->setCurrentIndex(page);
    if (page == AreaEditPage) {
        tellInteraction(true, true, true);
        Q_EMIT m_page.signalButtonsVisible(false, true);
    } else if (page == SamplePage) {
        tellInteraction(false, true, false);
        Q_EMIT m_page.signalButtonsVisible(false, true);
    } else {
        // Without announce the boxes keep the interaction they last had, and only the buttons
        // change.
        if (announce)
            tellInteraction(false, false, false);
        Q_EMIT m_page.signalButtonsVisible(true, true);
    }
}

void CharStackPages::retell()
{
    const int page = current();
    if (page == AreaEditPage)
        tellInteraction(true, true, true);
    else if (page == SamplePage)
        tellInteraction(false, true, false);
}
