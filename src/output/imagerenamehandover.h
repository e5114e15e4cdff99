// Hands the naming rule of saved pictures to the image page's view.
#pragma once

#include "model/ruleblocks.h"

#include <QVector>

class FormImage;

// Nothing happens without an image page or before its view exists.
void handImageRenameToView(FormImage *imagePage, bool enable, int separator,
                           const QVector<XStruct::ImageRenameItem> &items);
