// The editor of the rule that names saved images, embedded in the output format page.
#include "outputformat/imagerenamewidget.h"

#include "outputformat/dialogflags.h"

namespace dravel::om {

ImageRenameWidget::ImageRenameWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageRenameWidget"));
    applyDialogFlags(this, asDialog);
}

void ImageRenameWidget::installImageRename(FormatView *view)
{
    m_view = view;
}

void ImageRenameWidget::clearWidgets()
{
    m_view = nullptr;
}

} // namespace dravel::om
