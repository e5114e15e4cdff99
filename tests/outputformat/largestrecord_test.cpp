// The largest output configuration the editors let a user make: every list filled through its editor to what the
// editor allows, one more refused with a box, and the whole configuration read back as it was written.
#include "customeditorfixture.h"

#include "outputformat/imagerenamewidget.h"

#include "model/listlimits.h"
#include "outputmodel/formatviewdata.h"
#include "outputmodel/storedconfigs.h"

#include <algorithm>
#include <functional>

using namespace customeditor;

namespace {

class LargestRecord : public formatpage::FormatPageTest
{
protected:
    // Every tool a project may hold, and as many extension tools as a configuration of either kind may hold.
    static std::vector<om::ToolItem> largestToolList()
    {
        std::vector<om::ToolItem> tools;
        for (int i = 0; i < XStruct::maxToolsPerProject(); ++i)
            tools.push_back(tool("T" + std::to_string(i), "FigureHasOrNot", "t" + std::to_string(i)));
        for (int i = 0; i < std::max(XStruct::MaxMeasures, XStruct::MaxStatusTools); ++i) {
            om::ToolItem status = tool("S" + std::to_string(i), "StatusTool", "s" + std::to_string(i));
            status.isStatusTool = true;
            status.outputToolType = 2;
            tools.push_back(status);
        }
        return tools;
    }

    // Triggers the add action until the list is at its limit, and once more; a default record may start with entries.
    template<class Count> static void fillToLimitAndOneMore(QAction *add, Count count, int limit)
    {
        for (int guard = 0; qint64(count()) < limit && guard <= limit; ++guard)
            add->trigger();
        add->trigger();
    }

    static void clickRowSwitch(QTableWidget *table, int row)
    {
        QRadioButton *radio = table->cellWidget(row, 2)->findChild<QRadioButton *>();
        ASSERT_NE(radio, nullptr);
        radio->click();
    }

    // Logics 1 to 3 and all four sortings on, each sorting with as many sources as its menu adds; then the fourth
    // logic's detail page, whose every row is stored once one of its radios is clicked.
    void fillCustomLogic(om::CustomWidget &editor)
    {
        om::FormatViewData &data = m_view.data();
        om::DeviceTools &device = data.deviceData.devices.front();
        editor.initConnections(&data.customLogicData, &device);
        editor.setViewData(&data.customLogicData, &device);
        const auto child = [&editor](const char *name) { return editor.findChild<QWidget *>(QLatin1String(name)); };
        auto *logics = qobject_cast<QTableWidget *>(child("tableWidget_custom_logic"));
        auto *sortings = qobject_cast<QTableWidget *>(child("tableWidget_number_sort"));
        qobject_cast<QRadioButton *>(child("radButton_custom_logical"))->click();
        qobject_cast<QRadioButton *>(child("radButton_number_sorting"))->click();
        for (int row = 0; row < 4; ++row) {
            clickRowSwitch(logics, row);
            clickRowSwitch(sortings, row);
        }
        for (int row = 0; row < 4; ++row) {
            om::cellButton(sortings, row, 1)->click();
            const auto menus = editor.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_FALSE(menus.isEmpty());
            QAction *fixed = customeditor::menuAction(menus.last(), { QStringLiteral("固定数值") });
            ASSERT_NE(fixed, nullptr);
            for (int i = 0; i <= XStruct::MaxSortSources; ++i)
                fixed->trigger(); // a new sorting starts without sources
            qobject_cast<QPushButton *>(child("pushButton_number_sorting_ok"))->click();
        }
        om::cellButton(logics, 3, 1)->click();
        auto *rows = qobject_cast<QTableWidget *>(child("tableWidget_associate_tools"));
        rows->cellWidget(0, 3)->findChild<QRadioButton *>()->click();
        qobject_cast<QPushButton *>(child("pushButton_custom_logical_ok"))->click();
    }

    void fillImageRename(om::ImageRenameWidget &editor)
    {
        om::FormatViewData &data = m_view.data();
        editor.setViewData(&data.imageRenameData, &data.deviceData.devices.front());
        editor.connectSignals();
        const auto menus = editor.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(menus.isEmpty());
        QAction *custom = customeditor::menuAction(menus.last(), { QStringLiteral("自定义字符串") });
        ASSERT_NE(custom, nullptr);
        fillToLimitAndOneMore(
            custom, [&data] { return data.imageRenameData.listImageRenameFormatData.size(); },
            XStruct::MaxImageRenameParts);
    }

    void fillFormatList()
    {
        QAction *state = menuAction({ QStringLiteral("状态定义") });
        ASSERT_NE(state, nullptr);
        std::vector<om::FormatDataItem> &items = m_view.data().outputFormatDataMzList_display;
        fillToLimitAndOneMore(
            state, [&items] { return items.size(); }, XStruct::MaxOutputFormatItems);
    }
};

TEST_F(LargestRecord, everyListTheEditorsFillIsReadBackWhole)
{
    install(largestToolList());
    om::CustomWidget logicEditor(false);
    om::ImageRenameWidget renameEditor(false);
    fillCustomLogic(logicEditor);
    fillImageRename(renameEditor);
    fillFormatList();
    m_view.data().extensionToolData.statusTools.resize(std::size_t(XStruct::MaxStatusTools));
    m_view.data().extensionToolData.isMeasure = false;
    m_view.data().choseStateType = 2;

    const om::FormatViewData written = m_view.data();
    const om::FormatViewData read = om::readStoredFormatViewData(om::formatViewDataToText(written));
    using Count = std::function<std::size_t(const om::FormatViewData &)>;
    const struct
    {
        const char *what;
        int limit;
        Count count;
    } cases[] = {
        // One entry per row of the fourth logic's table: the derived limit is exactly what the editor stores.
        { "tools of a custom logic", XStruct::maxLogicTools(),
          [](const om::FormatViewData &d) {
              return std::size_t(d.customLogicData.listCustomLogicalData[3].assiociateToolList.size());
          } },
        { "sources of a number sorting", XStruct::MaxSortSources,
          [](const om::FormatViewData &d) {
              return std::size_t(d.customLogicData.listNumberSortingData[3].sourceList.size());
          } },
        { "picture name parts", XStruct::MaxImageRenameParts,
          [](const om::FormatViewData &d) { return std::size_t(d.imageRenameData.listImageRenameFormatData.size()); } },
        { "displayed format items", XStruct::MaxOutputFormatItems,
          [](const om::FormatViewData &d) { return d.outputFormatDataMzList_display.size(); } },
        { "status tools", XStruct::MaxStatusTools,
          [](const om::FormatViewData &d) { return d.extensionToolData.statusTools.size(); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.count(written), std::size_t(c.limit));
        EXPECT_EQ(c.count(read), std::size_t(c.limit));
    }
    EXPECT_EQ(read.choseStateType, 2);
    // One box for each list the user tried to make longer: four sortings, the picture name and the output string.
    const QString refusal = QStringLiteral("最多支持添加%1项");
    EXPECT_EQ(m_messages.filter(QRegularExpression(QStringLiteral("^最多支持添加\\d+项$"))).size(), 6)
        << m_messages.join('\n').toStdString();
    EXPECT_TRUE(m_messages.contains(refusal.arg(XStruct::MaxSortSources)));
}

// A measurement configuration: the add action of the extension list makes measurements until their numbers run out,
// refuses one more with its box, and every measurement made is read back.
TEST_F(LargestRecord, theMeasurementsTheAddActionMakesAreReadBackWhole)
{
    m_view = formatpage::makeView({});
    m_view.data().extensionToolData.isMeasure = true;
    installCycle();
    QAction *add = nullptr;
    for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto actions = menu->actions();
        if (actions.size() == 1 && actions.first()->text() == QStringLiteral("测量"))
            add = actions.first();
    }
    ASSERT_NE(add, nullptr);
    std::vector<om::MeasureData> &measures = m_view.data().extensionToolData.measures;
    fillToLimitAndOneMore(
        add, [&measures] { return measures.size(); }, XStruct::MaxMeasures);

    const om::FormatViewData read = om::readStoredFormatViewData(om::formatViewDataToText(m_view.data()));
    EXPECT_EQ(measures.size(), std::size_t(XStruct::MaxMeasures));
    EXPECT_EQ(read.extensionToolData.measures.size(), std::size_t(XStruct::MaxMeasures));
    EXPECT_EQ(m_messages, QStringList { QStringLiteral("超出最大可添加测量的范围") });
}

} // namespace
