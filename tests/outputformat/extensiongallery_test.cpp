// Gallery: the extension tools in use (the measurement list and editor, the status tool list and editor) and the
// compensation and teaching pages with sources, a photo position and a taught pose, in every language and on two
// screens, every picture held to the look checks.
#include "galleryfixture.h"

#include "outputformat/installutils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>

using namespace outputgallery;

namespace {

class ExtensionToolsGallery : public OutputGallery
{
protected:
    // Three measurements between the tools of a position correction, a line find and a figure locate, and three
    // compensation sources of the position correction with a taught pose.
    void SetUp() override
    {
        OutputGallery::SetUp();
        om::FormatViewSources sources = sourcesWithTools({ { "位置修正1", "PositionCorrection" },
                                                           { "直线查找1", "ShapeFindLine" },
                                                           { "图案定位1", "FigureLocate" } });
        const om::DeviceData devices = sources.devices.viewData();
        om::CompensationViewData compensation;
        compensation.devices = devices.devices;
        sources.compensation.setViewData(compensation);
        m_measures.isMeasure = true;
        for (const std::string name : { "测量0", "测量1", "测量2" }) {
            om::MeasureData measure;
            measure.measureName = name;
            measure.measureUuid = "{" + name + "}";
            m_measures.measures.push_back(measure);
        }
        sources.extensionTools.setViewData(m_measures);
        m_view = om::buildFormatView(sources);
        m_view.data().extensionToolData = m_measures;
        m_view.data().compensationViewData.devices = devices.devices;
        auto &stored = m_view.data().compensationViewData.compensationSourceDataItemList;
        stored.resize(3);
        const char *attributes[] = { "中心点X", "中心点Y", "角度" };
        for (size_t i = 0; i < stored.size(); ++i) {
            stored[i].toolName = "位置修正1";
            stored[i].toolUuid = "{PositionCorrection}";
            stored[i].attrName = attributes[i];
        }
        m_view.data().compensationViewData.visualTeachingData.x = 412.5;
        m_view.data().compensationViewData.visualTeachingData.visualTeachingEnable = true;
    }

    // The extension list's menu entry that adds a status tool, in the language shown.
    QAction *addStatusToolAction(om::FormatWidget *page) const
    {
        const QString text = QCoreApplication::translate("dravel::om::FormatWidget", "状态统计");
        for (QMenu *menu : page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->actions().size() == 1 && menu->actions().first()->text() == text)
                return menu->actions().first();
        }
        return nullptr;
    }

    om::ExtensionToolData m_measures;
    om::FormatView m_view;
};

} // namespace

TEST_P(ExtensionToolsGallery, showsTheListsTheirEditorsCompensationAndTeaching)
{
    om::FormatWidget *page = showPage(m_view);
    auto *tabs = child<QTabWidget>("tabWidgetOutStatus");
    auto *table = child<QTableWidget>("tableWidget_ExtensionTool");
    tabs->setCurrentIndex(om::FormatWidget::ExtensionToolTab);
    ASSERT_EQ(table->rowCount(), 3);
    grab(QStringLiteral("extension_measure_list"));
    om::cellButton(table, 1, 1)->click();
    child<QComboBox>("cboxSource_2")->setCurrentIndex(1);
    page->showRunResultString(QStringLiteral("S0_25.316"));
    grab(QStringLiteral("extension_measure"));
    child<QPushButton>("pushButton_cancel_measure")->click();

    m_view.data().extensionToolData.isMeasure = false;
    m_view.data().extensionToolData.statusTools.clear();
    Q_EMIT page->signalInstallExtensionTool(false);
    QAction *addStatus = addStatusToolAction(page);
    ASSERT_NE(addStatus, nullptr);
    addStatus->trigger();
    ASSERT_EQ(table->rowCount(), 1);
    grab(QStringLiteral("extension_status_list"));
    om::cellButton(table, 0, 1)->click();
    grab(QStringLiteral("extension_status"));
    child<QPushButton>("pushButton_cancel_statusTool")->click();
    m_view.data().extensionToolData = m_measures;
    Q_EMIT page->signalInstallExtensionTool(true);

    page->openCompensation(0, true);
    page->showCoordinateOutputString(QStringLiteral("S1_120.5_-36.25_0"));
    page->showCoordinateOutputString(QStringLiteral("S2,118.25,-35,1.5"));
    grab(QStringLiteral("extension_compensation"));
    child<QPushButton>("btn_edit_teach")->click();
    grab(QStringLiteral("extension_teaching"));
    tabs->setCurrentIndex(0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExtensionToolsGallery, everyLanguageAndScreen(), screenName);
