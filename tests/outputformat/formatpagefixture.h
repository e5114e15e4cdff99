// A format page over a view with tools on the first device, installed as the output controller does it, with the
// page's message boxes answered and recorded.
#pragma once

#include "outputformat/formatwidget.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

namespace formatpage {

namespace om = dravel::om;

inline om::ToolItem tool(const std::string &name, const std::string &type, const std::string &uuid, int targets = 1)
{
    om::ToolItem item;
    item.name = name;
    item.type = type;
    item.uuid = uuid;
    item.used = true;
    item.left = true;
    item.mode = 7;
    item.targetNumHigh = targets;
    return item;
}

// A view as the controller builds it: the tools on device 192.0.2.11 and in both states, which combine by "AND".
inline om::FormatView makeView(const std::vector<om::ToolItem> &tools)
{
    om::FormatViewSources sources;
    om::DeviceData devices;
    devices.devices.push_back(om::DeviceTools { "192.0.2.11", tools, false });
    sources.devices.setViewData(devices);
    for (om::StateView *state : { &sources.okTemplate, &sources.ngTemplate }) {
        om::StateViewData data;
        data.toolItems = tools;
        for (om::ToolItem &item : data.toolItems)
            item.left = state == &sources.okTemplate;
        data.combinCondition = om::toCheckedList({ "AND", "OR" });
        data.combinCondition.front().checked = true;
        state->setViewData(data);
    }
    return om::buildFormatView(sources);
}

class FormatPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<BtnReuseBody>();
        qRegisterMetaType<om::IOItem>();
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            m_messages << request.text;
            return 1;
        });
        m_page = std::make_unique<om::FormatWidget>(false);
        m_page->resize(371, 800);
    }

    void TearDown() override
    {
        m_page.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    void install(std::vector<om::ToolItem> tools = {})
    {
        m_view = makeView(tools);
        installCycle();
    }

    void installCycle()
    {
        m_page->resetNavigation();
        m_page->clearWidgets();
        m_page->installStateViews(m_view);
        m_page->installFormatView(m_view);
    }

    template<class T> T *child(const char *name) const
    {
        T *found = m_page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTableWidget *table(const char *name) const { return child<QTableWidget>(name); }

    static QPushButton *cellButton(QTableWidget *table, int row, int column)
    {
        QWidget *cell = table->cellWidget(row, column);
        if (!cell || !cell->layout() || cell->layout()->count() == 0)
            return nullptr;
        return qobject_cast<QPushButton *>(cell->layout()->itemAt(0)->widget());
    }

    static QString cellText(QTableWidget *table, int row, int column)
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }

    static QStringList items(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // The insert menu of the output format list: the page's menu whose first entry is the state definition.
    QMenu *formatMenu() const
    {
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!menu->actions().isEmpty() && menu->actions().first()->text() == QStringLiteral("状态定义"))
                return menu;
        }
        ADD_FAILURE() << "no format menu";
        return nullptr;
    }

    // Follows menu titles down to an entry; null when one is missing.
    QAction *menuAction(const QStringList &path) const
    {
        QMenu *menu = formatMenu();
        QAction *found = nullptr;
        for (const QString &text : path) {
            found = nullptr;
            if (!menu)
                return nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text() == text) {
                    found = action;
                    break;
                }
            }
            if (!found)
                return nullptr;
            menu = found->menu();
        }
        return found;
    }

    om::FormatView m_view;
    std::unique_ptr<om::FormatWidget> m_page;
    QStringList m_messages;
};

} // namespace formatpage
