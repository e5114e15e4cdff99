// How a tool page's labels show its title and the algorithm time.
#include "tooledit/toolpagelabels.h"

#include <QCoreApplication>
#include <QLabel>

void setTitleLabel(QLabel *label, const QString &name)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(name);
}

QString algorithmTimeText(int milliseconds)
{
    return QCoreApplication::translate("ToolPageLabels", "%1 ms").arg(milliseconds);
}
