// The home page's tool cards: one per tool of the current template, in the tool list.
#pragma once

#include "model/codepasscondition.h"
#include "model/projectconfig.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class ConfigData;
class QListWidget;
class QWidget;
class ToolShowItems;

// GUI thread.
class MainPageToolCards
{
public:
    // connectCard connects a new card's signals to the page.
    MainPageToolCards(QWidget &page, QListWidget &list, std::shared_ptr<ConfigData> config,
                      std::function<void(ToolShowItems *)> connectCard);

    // In list order.
    QList<ToolShowItems *> cards() const;
    // By their tool's uuid: a result names its tools by uuid, and a project may hold hundreds.
    QHash<QString, ToolShowItems *> byUuid() const;
    // A card for tool with the code pass condition given for it; a locked page's card has its sliders disabled.
    void add(const XStruct::ToolData &tool, bool locked);
    void clear();
    void setCodePass(const QString &toolUuid, const CodePassCondition &codePass)
    {
        m_codePass.insert(toolUuid, codePass);
    }
    // The rows follow the list's width.
    void fitRows();

private:
    void remove(QWidget *card);

    QWidget &m_page;
    QListWidget &m_list;
    std::shared_ptr<ConfigData> m_config;
    std::function<void(ToolShowItems *)> m_connectCard;
    QMap<QString, CodePassCondition> m_codePass;
};
