// The home page's tool cards, one per tool of the current template.
#include "home/mainpagetoolcards.h"

#include "toolcards/toolshowitems.h"

#include <QListWidget>

// Keeps the tool cards as row widgets of the list, which is their only store: cards() and byUuid()
// walk the rows anew, so a removed card needs no other bookkeeping. A tool's code pass condition
// must be set before add(), which hands it to the new card.
MainPageToolCards::MainPageToolCards(QWidget &page, QListWidget &list, std::shared_ptr<ConfigData> config,
                                     std::function<void(ToolShowItems *)> connectCard)
    : m_page(page)
    , m_list(list)
    , m_config(std::move(config))
    , m_connectCard(std::move(connectCard))
{ }

QList<ToolShowItems *> MainPageToolCards::cards() const
{
    QList<ToolShowItems *> cards;
    for (int row = 0; row < m_list.count(); ++row) {
        if (auto *card = qobject_cast<ToolShowItems *>(m_list.itemWidget(m_list.item(row))))
            cards.append(card);
    }
    return cards;
}

QHash<QString, ToolShowItems *> MainPageToolCards::byUuid() const
{
    QHash<QString, ToolShowItems *> cards;
    for (ToolShowItems *card : this->cards()) {
        // When two cards share a uuid, the first in list order is kept.
        if (!cards.contains(card->toolData().Uuid))
            cards.insert(card->toolData().Uuid, card);
    }
    return cards;
}

void MainPageToolCards::clear()
{
    m_list.clear();
}

void MainPageToolCards::add(const XStruct::ToolData &tool, bool locked)
{
    // A tool with no stored condition gets a default-constructed one.
    auto *card = new ToolShowItems(m_config, tool, m_codePass.value(tool.Uuid), &m_page);
    card->setThresholdWidgetEnabled(false);
    if (locked)
        card->setSlidersEnabled(false);
    card->show();
    // Constructing the item with the list appends it, which must happen before a widget can be set
    // on it.
    auto *item = new QListWidgetItem(&m_list);
    item->setSizeHint(QSize(m_list.width() - 10, 100));
    m_list.setItemWidget(item, card);

    QObject::connect(card, &ToolShowItems::signalDeleteItem, &m_page, [this](QWidget *which) { remove(which); });
    m_connectCard(card);
}

void MainPageToolCards::remove(QWidget *card)
{
    for (int row = 0; row < m_list.count(); ++row) {
        QListWidgetItem *entry = m_list.item(row);
        if (m_list.itemWidget(entry) == card) {
            m_list.removeItemWidget(entry);
            // Deleting the item takes its row out of the list, so the loop ends here instead of
            // going on with shifted rows.
            delete entry;
            return;
        }
    }
}

void MainPageToolCards::fitRows()
{
    // A list 400 wide gives rows of 390 by 100, the same size add() uses.
    for (int row = 0; row < m_list.count(); ++row)
        m_list.item(row)->setSizeHint(QSize(m_list.width() - 10, 100));
}
