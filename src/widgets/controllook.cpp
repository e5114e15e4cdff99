// Marks every radio button as a choice or an on/off for the style sheet, and names the unnamed switches, close
// crosses and icon buttons beside a caption.
#include "widgets/controllook.h"

#include "widgets/repolish.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace controllook {

namespace {

// The box layout under parent that lays widget out, if any.
QLayout *layoutHolding(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    QList<QLayout *> pending { parent && parent->layout() ? parent->layout() : nullptr };
    pending.removeAll(nullptr);
    while (!pending.isEmpty()) {
        QLayout *layout = pending.takeFirst();
        if (layout->indexOf(widget) >= 0)
            return layout;
        for (int i = 0; i < layout->count(); ++i) {
            if (QLayout *inner = layout->itemAt(i)->layout())
                pending.append(inner);
        }
    }
    return nullptr;
}

// The label with a text in the row that lays widget out, the one before it first; else the label beside the widget
// that holds it, up to two levels up.
QLabel *rowLabel(QWidget *widget, int levels = 2)
{
    if (QLayout *layout = layoutHolding(widget)) {
        const int at = layout->indexOf(widget);
        for (int i = at - 1; i >= 0; --i) {
            if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()); label && !label->text().isEmpty())
                return label;
        }
        for (int i = at + 1; i < layout->count(); ++i) {
            if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()); label && !label->text().isEmpty())
                return label;
        }
    }
    return levels > 0 && widget->parentWidget() ? rowLabel(widget->parentWidget(), levels - 1) : nullptr;
}

// For a button in a table's cell: the column's caption and the row's name.
QString cellName(QWidget *button)
{
    QWidget *cell = button;
    for (int level = 0; level < 3 && cell->parentWidget(); ++level, cell = cell->parentWidget()) {
        QWidget *viewport = cell->parentWidget();
        auto *table = viewport ? qobject_cast<QTableWidget *>(viewport->parentWidget()) : nullptr;
        if (!table)
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (table->cellWidget(row, column) != cell)
                    continue;
                QStringList parts;
                if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    parts.append(header->text());
                if (QTableWidgetItem *first = table->item(row, 0))
                    parts.append(first->text());
                return parts.join(QLatin1Char(' ')).trimmed();
            }
        }
        return QString();
    }
    return QString();
}

class LookFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::LanguageChange) {
            // A dialog's close cross shows only its icon: a screen reader says its word.
            auto *close = qobject_cast<QAbstractButton *>(watched);
            if (close && close->text().isEmpty() && close->property("menu_type").toString() == QLatin1String("close")
                && (close->accessibleName().isEmpty() || close->property("closeNamed").toBool())) {
                close->setAccessibleName(QCoreApplication::translate("ControlLook", "关闭"));
                close->setProperty("closeNamed", true);
            }
        }
        if (type == QEvent::Polish || type == QEvent::Show || type == QEvent::LanguageChange) {
            if (auto *icon = qobject_cast<QPushButton *>(watched)) {
                // Once the label beside it has its new text.
                QPointer<QPushButton> later(icon);
                QMetaObject::invokeMethod(
                    this,
                    [later] {
                        if (later)
                            nameByRow(later);
                    },
                    Qt::QueuedConnection);
            }
            if (auto *button = qobject_cast<QRadioButton *>(watched)) {
                if (type != QEvent::LanguageChange)
                    mark(button);
                // A form often puts the button into its group, or the label beside it takes its new text, just
                // after this: look again once that is done.
                QPointer<QRadioButton> later(button);
                QMetaObject::invokeMethod(
                    this,
                    [later] {
                        if (later)
                            mark(later);
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // An icon button beside a caption in its row, such as a pencil after "高级参数调节", is read out by that caption;
    // one in a table's cell, such as a row's delete bin, by its column's caption and its row's name.
    static void nameByRow(QPushButton *button)
    {
        if (!button->text().isEmpty() || button->property("menu_type").toString() == QLatin1String("close"))
            return;
        if (!button->accessibleName().isEmpty() && !button->property("rowNamed").toBool())
            return;
        QString name;
        if (QLabel *label = rowLabel(button, 0))
            name = label->text();
        else
            name = cellName(button);
        if (!name.isEmpty()) {
            button->setAccessibleName(name);
            button->setProperty("rowNamed", true);
        }
    }

    static void mark(QRadioButton *button)
    {
        const bool choice = isChoice(button);
        setStyleState(button, "choice", choice ? QStringLiteral("true") : QStringLiteral("false"));
        // A switch whose caption is a label beside it, or a table cell, is read out by that caption.
        if (!choice && button->text().isEmpty()) {
            QString name = cellName(button);
            if (name.isEmpty()) {
                if (QLabel *label = rowLabel(button))
                    name = label->text();
            }
            if (!name.isEmpty())
                button->setAccessibleName(name);
        }
    }
};

} // namespace

bool isChoice(const QRadioButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->exclusive() && group->buttons().size() > 1;
    if (!button->autoExclusive() || !button->parentWidget())
        return false;
    const auto siblings
        = button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton *sibling : siblings) {
        if (sibling != button && sibling->isCheckable() && sibling->autoExclusive() && !sibling->group())
            return true;
    }
    return false;
}

void install(QApplication &application)
{
    static QPointer<LookFilter> installed;
    if (installed && installed->parent() == &application)
        return;
    installed = new LookFilter(&application);
    application.installEventFilter(installed);
}

} // namespace controllook
