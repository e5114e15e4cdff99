// Texts from the sensor in labels: cut to what a label can show, the whole text in the label's tip.
#include "widgets/sensortextlabel.h"

#include <QLabel>

void setSensorText(QLabel *label, const QString &text)
{
    if (text.size() <= MaxLabelTextLength) {
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    label->setText(text.left(MaxLabelTextLength - 1) + QChar(0x2026));
    label->setToolTip(text);
}
