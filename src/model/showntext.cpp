// Texts from the sensor cut to what a read-out can show, so that no pushed text is laid out whole.
#include "model/showntext.h"

#include <algorithm>

namespace XStruct {

QString shownText(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    int kept = std::max(0, maxLength - 1);
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QString cutTextTip(const QString &text, int maxLength)
{
    return text.size() <= maxLength ? QString() : shownText(text, MaxTipTextLength);
}

} // namespace XStruct
