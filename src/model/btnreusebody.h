// A settings page's request to borrow its host's two navigation buttons.
#pragma once

#include <QMetaType>
#include <QString>

struct BtnReuseBody
{
    QString previousText; // shown on the host's previous button while borrowed
    QString nextText; // shown on the host's next button while borrowed
    bool isReuse = false; // borrowing on or off
    int reuseType = 0; // the borrowing page's own code; the host only stores and returns it
};

Q_DECLARE_METATYPE(BtnReuseBody)
