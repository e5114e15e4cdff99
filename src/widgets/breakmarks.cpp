// Texts that carry invisible marks to steer their line breaks, and the same words without them for a screen reader.
#include "widgets/breakmarks.h"

#include <QLabel>

QString withoutBreakMarks(const QString &text)
{
    QString words = text;
    for (const QChar mark : { QChar(0x200B), QChar(0x2060), QChar(0x00AD) })
        words.remove(mark);
    return words;
}

void setTextWithBreakMarks(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(withoutBreakMarks(text));
}
