// The editor of the rule that names saved images, embedded in the output format page.
#pragma once

#include "outputmodel/customlogic.h"

#include <QWidget>

namespace dravel::om {

class FormatView;

class ImageRenameWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageRenameWidget(bool asDialog, QWidget *parent = nullptr);

    // Shows the view's naming rule; the view must outlive the next clearWidgets.
    void installImageRename(FormatView *view);
    void clearWidgets();

Q_SIGNALS:
    void signalImageRenameChanged(bool enable, int separator, dravel::om::ImageRenameFormatDataList dataList);

private:
    FormatView *m_view = nullptr;
};

} // namespace dravel::om
