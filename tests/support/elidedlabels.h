// Labels that show their text cut short with an ellipsis, the whole text only on their tool tip.
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace kavrin::test {

// Every shown label inside root (root included) whose text is its tool tip's beginning ended by "…": a text the user
// reads whole only by hovering.
inline QStringList elidedLabels(QWidget *root)
{
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    if (auto *self = qobject_cast<QLabel *>(root))
        labels.prepend(self);
    QStringList elided;
    for (QLabel *label : labels) {
        const QString text = label->text();
        if (!label->isVisible() || !text.endsWith(QChar(0x2026)))
            continue;
        const QString whole = label->toolTip();
        if (whole.size() >= text.size() && whole.startsWith(text.left(text.size() - 1)))
            elided.append(QStringLiteral("QLabel %1 \"%2\": elided, whole only on its tool tip \"%3\"")
                              .arg(label->objectName(), text, whole));
    }
    return elided;
}

} // namespace kavrin::test
