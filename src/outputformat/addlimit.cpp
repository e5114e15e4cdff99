// The refusal of one more entry for a list that is already as long as its reader takes.
#include "outputformat/addlimit.h"

#include "widgets/drvmessagebox.h"

#include <QCoreApplication>

namespace dravel::om {

bool refusedAtLimit(std::size_t count, int limit, QWidget *parent)
{
    if (count < static_cast<std::size_t>(limit))
        return false;
    DrvMessageBox::showMessage(parent,
                               QCoreApplication::translate("dravel::om::FormatWidget", "最多支持添加%1项").arg(limit),
                               1, 0, QString(), true);
    return true;
}

} // namespace dravel::om
