// Small helpers the output pages share to fill combo boxes and table cells.
#include "outputformat/installutils.h"

#include "core/logger.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextDocument>

namespace dravel::om {

void installCheckedCombo(QComboBox *combo, const CheckedList &list,
                         const std::function<QString(const QString &)> &shown)
{
    QLOG_DEBUG() << "cbx:" << static_cast<const void *>(combo);
    bool anyChecked = false;
    for (const CheckedItem &entry : list) {
        QLOG_DEBUG() << "cond:" << entry.checked << "cond.text:" << QString::fromStdString(entry.text);
        const QString text = QString::fromStdString(entry.text);
        {
            // The first entry added to an empty box becomes current by itself. Blocking hides that
            // step, and the scope ends before the selection below so that the real choice is still
            // signalled.
            const QSignalBlocker blocker(combo);
            if (shown)
                combo->addItem(shown(text), text);
            else
                combo->addItem(text);
        }
        if (entry.checked) {
            // The shown text may be translated, so the entry is found by its stored name; with
            // duplicates the first match is taken.
            if (shown)
                combo->setCurrentIndex(combo->findData(text));
            else
                combo->setCurrentText(text);
            anyChecked = true;
        }
    }
    if (!anyChecked && !list.empty())
        combo->setCurrentIndex(0);
}

// An index outside the box, such as -1, gives an empty string.
QString storedChoice(const QComboBox *combo, int index)
{
    const QVariant stored = combo->itemData(index);
    return stored.isValid() ? stored.toString() : combo->itemText(index);
}

// Changes the text only, so the item data and the current index stay. Entries need the item data
// from installCheckedCombo with shown; without it a second call would translate the already
// translated text.
void renameChoices(QComboBox *combo, const std::function<QString(const QString &)> &shown)
{
    for (int index = 0; index < combo->count(); ++index)
        combo->setItemText(index, shown(storedChoice(combo, index)));
}

namespace {

// A cell without a widget, a widget without a layout and an empty layout all give null, as does a
// first item that is not a widget.
QWidget *firstLayoutWidget(const QTableWidget *table, int row, int column)
{
    const QWidget *cell = table->cellWidget(row, column);
    if (!cell || !cell->layout() || cell->layout()->count() == 0)
        return nullptr;
    return cell->layout()->itemAt(0)->widget();
}

} // namespace

QPushButton *cellButton(const QTableWidget *table, int row, int column)
{
    return table ? qobject_cast<QPushButton *>(firstLayoutWidget(table, row, column)) : nullptr;
}

int rowOfCellButton(const QTableWidget *table, const QWidget *button, int column)
{
    // A null button has to be refused: cells without a layout widget yield null too, and the first
    // of them would match.
    if (!table || !button)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (firstLayoutWidget(table, row, column) == button)
            return row;
    }
    return -1;
}

QTableWidgetItem *makeCenteredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Texts such as "<T>X" would otherwise be read as tags and vanish from the tool tip.
    item->setToolTip(Qt::convertFromPlainText(text));
    return item;
}

// The container owns the layout and the button. The button is the layout's first item, which is
// where cellButton and rowOfCellButton look for it.
QWidget *makeCellButton(const QString &iconPath, QPushButton **button)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    auto *pushButton = new QPushButton(container);
    pushButton->setIcon(QIcon(iconPath));
    // Only the icon shows: a raised button would paint its light face under the light icon.
    pushButton->setFlat(true);
    pushButton->setFixedSize(16, 16);
    layout->addWidget(pushButton);
    layout->setAlignment(pushButton, Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    if (button)
        *button = pushButton;
    return container;
}

} // namespace dravel::om
