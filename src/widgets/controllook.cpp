// Marks every radio button as a choice or an on/off for the style sheet, names the unnamed switches, fields, close
// crosses and icon buttons beside a caption, and installs the accessible interfaces of buttons and item views.
#include "widgets/controllook.h"

#include "widgets/buttonaccessible.h"
#include "widgets/comboboxaccessible.h"
#include "widgets/doubleslider.h"
#include "widgets/itemviewaccessible.h"
#include "widgets/repolish.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"
#include "widgets/slideraccessible.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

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

// A label that names what follows it: a word or a number, not a range's dash ("-", "——", "一").
bool isCaption(const QLabel *label)
{
    const QString text = label->text().trimmed();
    if (label->isHidden() || text.isEmpty() || text == QStringLiteral("\u4e00"))
        return false;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The layouts from parent's own down to the one that lays widget out, innermost first, each with the index of its
// item that holds widget or the next layout down. Empty when no layout of parent holds it.
QVector<QPair<QLayout *, int>> layoutPath(QLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return { { layout, i } };
        if (QLayout *inner = item->layout()) {
            QVector<QPair<QLayout *, int>> path = layoutPath(inner, widget);
            if (!path.isEmpty()) {
                path.append({ layout, i });
                return path;
            }
        }
    }
    return {};
}

// The caption an item of a layout shows: the item's label, or the last caption of a layout it nests or of a plain
// container's (a head row "widget_score_threshold_head" over the slider's body).
QLabel *lastCaptionIn(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    QWidget *widget = item->widget();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return isCaption(label) ? label : nullptr;
    const bool container = widget && widget->layout() && !widget->isHidden()
        && (widget->metaObject() == &QWidget::staticMetaObject || widget->metaObject() == &QFrame::staticMetaObject);
    QLayout *layout = container ? widget->layout() : item->layout();
    for (int i = layout ? layout->count() - 1 : -1; i >= 0; --i) {
        if (QLabel *label = lastCaptionIn(layout->itemAt(i)))
            return label;
    }
    return nullptr;
}

// The caption before item at of layout: in a grid the nearest one to its left in its row, else the one above it;
// else the nearest one before it, a caption row of its own ("跟随角度" over its editors) included.
QLabel *captionBefore(QLayout *layout, int at)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        for (int left = column - 1; left >= 0; --left) {
            if (QLabel *label = lastCaptionIn(grid->itemAtPosition(row, left)))
                return label;
        }
        return row > 0 ? lastCaptionIn(grid->itemAtPosition(row - 1, column)) : nullptr;
    }
    for (int i = at - 1; i >= 0; --i) {
        if (QLabel *label = lastCaptionIn(layout->itemAt(i)))
            return label;
    }
    return nullptr;
}

// The caption label before widget in the row that lays it out, then in the rows around that one; else the one before
// the widget that holds it, up to levels up. A label after a field is its unit, not its caption.
QLabel *captionLabel(QWidget *widget, int levels)
{
    QWidget *parent = widget->parentWidget();
    if (parent && parent->layout()) {
        for (const auto &[layout, at] : layoutPath(parent->layout(), widget)) {
            if (QLabel *label = captionBefore(layout, at))
                return label;
        }
    }
    return levels > 0 && parent && !parent->isWindow() ? captionLabel(parent, levels - 1) : nullptr;
}

// A label's text as it reads: markup left out, a trailing colon too.
QString plainCaption(const QLabel *label)
{
    QString text = readText(label);
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

// A field a screen reader names by its caption: a line edit, spin box, combo box or slider (the kit's, which say
// their own title first), or a check box without a text of its own. A spin box's or combo box's own line edit is said
// by its owner.
bool isField(const QWidget *widget)
{
    if (qobject_cast<const DoubleSlider *>(widget) || qobject_cast<const SingleSlider *>(widget)
        || qobject_cast<const SingleSliderEx *>(widget))
        return true;
    if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        const QWidget *owner = edit->parentWidget();
        return !qobject_cast<const QAbstractSpinBox *>(owner) && !qobject_cast<const QComboBox *>(owner);
    }
    if (auto *box = qobject_cast<const QCheckBox *>(widget))
        return box->text().isEmpty();
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || (qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget));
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
            // Once the label beside it has its new text.
            if (auto *icon = qobject_cast<QPushButton *>(watched))
                afterThisTurn(icon, &LookFilter::nameByRow);
            // Once the label before it has its text, in the new language too.
            if (auto *field = qobject_cast<QWidget *>(watched); field && isField(field))
                afterThisTurn(field, &LookFilter::nameByCaption);
            if (auto *button = qobject_cast<QRadioButton *>(watched)) {
                if (type != QEvent::LanguageChange)
                    mark(button);
                // A form often puts the button into its group, or the label beside it takes its new text, just
                // after this: look again once that is done.
                afterThisTurn(button, &LookFilter::mark);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Runs look on widget once the events queued now are handled, if widget still lives.
    template<typename Widget> void afterThisTurn(Widget *widget, void (*look)(Widget *))
    {
        QPointer<Widget> later(widget);
        QMetaObject::invokeMethod(
            this,
            [later, look] {
                if (later)
                    look(later);
            },
            Qt::QueuedConnection);
    }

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

    // A field is read out by its caption, such as "曝光时间" before the exposure's number editor, or by its table
    // cell's column caption and row name; a name the code gave it stays.
    static void nameByCaption(QWidget *field)
    {
        if (!field->accessibleName().isEmpty() && !field->property("rowNamed").toBool())
            return;
        const QString name = captionOf(field);
        if (!name.isEmpty()) {
            field->setAccessibleName(name);
            field->setProperty("rowNamed", true);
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

// Gives its widget the name its function makes, again after each language change.
class NameKeeper : public QObject
{
public:
    NameKeeper(QWidget *widget, std::function<QString()> name)
        : QObject(widget)
        , m_name(std::move(name))
    {
        widget->installEventFilter(this);
        widget->setAccessibleName(m_name());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            static_cast<QWidget *>(watched)->setAccessibleName(m_name());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QString()> m_name;
};

} // namespace

QString readText(const QLabel *label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.simplified();
}

void keepName(QWidget *widget, std::function<QString()> name)
{
    new NameKeeper(widget, std::move(name));
}

bool isChoice(const QAbstractButton *button)
{
    if (!button->isCheckable())
        return false;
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

QString captionOf(QWidget *field)
{
    // A field inside a composite the code named (a number editor, an IP address) is read out by that name.
    int level = 0;
    for (QWidget *up = field->parentWidget(); up && !up->isWindow() && level < 2; up = up->parentWidget(), ++level) {
        if (!up->accessibleName().isEmpty())
            return up->accessibleName();
    }
    const QString inCell = cellName(field);
    if (!inCell.isEmpty())
        return inCell;
    const QLabel *label = captionLabel(field, 2);
    return label ? plainCaption(label) : QString();
}

void install(QApplication &application)
{
    static QPointer<LookFilter> installed;
    if (installed && installed->parent() == &application)
        return;
    installed = new LookFilter(&application);
    application.installEventFilter(installed);
    // Once for the process: Qt asks the factories installed last first, so these come before its own.
    static const bool factories = [] {
        QAccessible::installFactory(&ButtonAccessible::factory);
        QAccessible::installFactory(&ItemViewAccessible::factory);
        QAccessible::installFactory(&SliderAccessible::factory);
        QAccessible::installFactory(&ComboBoxAccessible::factory);
        return true;
    }();
    Q_UNUSED(factories)
}

} // namespace controllook
