// Registers the tool cards' pictures, which live in a static library.
#include "toolcards/toolcardsresources.h"

#include <QtGlobal>

static void registerToolCardsResources()
{
    Q_INIT_RESOURCE(toolcards);
}

void initToolCardsResources()
{
    static const bool once = (registerToolCardsResources(), true);
    Q_UNUSED(once)
}
