// Gallery: the output format page over a default configuration, alone and in a wizard-sized window, on every tab and
// page, with the program's style sheet, in every language and on two screens (set KAVRIN_GALLERY_DIR to keep them).
#include "outputformat/formatwidget.h"
#include "outputformat/installutils.h"
#include "support/facecontrast.h"
#include "support/textfit.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "appstyle.h"

#include "projects/projectsresources.h"
#include "widgets/kitdialogsresources.h"
#include "workspace/pagecolumn.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace om = dravel::om;

namespace {

// Shows every tab of the basic page, then the two extension pages, saving one picture each.
void grabEveryPage(QWidget *window, om::FormatWidget *page, const QString &folder, const QString &stem)
{
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"));
    auto *pages = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(pages, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        pages->setCurrentIndex(0);
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        EXPECT_TRUE(kavrin::test::saveReadableGrab(
            window, QDir(folder).filePath(QStringLiteral("%1_tab%2.png").arg(stem).arg(tab))));
    }
    for (int extension = 1; extension < pages->count(); ++extension) {
        pages->setCurrentIndex(extension);
        QTest::qWait(20);
        const QString name = QStringLiteral("%1_extension%2.png").arg(stem).arg(extension);
        EXPECT_TRUE(kavrin::test::saveReadableGrab(window, QDir(folder).filePath(name)));
    }
    pages->setCurrentIndex(0);
    tabs->setCurrentIndex(0);
}

// The page as the wizard shows it on a screen of that size, installed with the view.
om::FormatWidget *wizardSizedPage(QWidget &window, QSize size, om::FormatView &view)
{
    window.setObjectName(QStringLiteral("galleryPage"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
    window.resize(size);
    auto *layout = new QHBoxLayout(&window);
    layout->addStretch(1);
    auto *page = new om::FormatWidget(false, &window);
    // As wide as the workspace's page column lets the output step's page be, less the column's frame line.
    page->setFixedWidth(pagecolumn::widthFor(size.width()) - 1);
    layout->addWidget(page);
    page->clearWidgets();
    page->installStateViews(view);
    page->installFormatView(view);
    return page;
}

// A view's sources with the named tools on device 192.0.2.11 and in both states, which combine by "AND".
om::FormatViewSources sourcesWithTools(const std::vector<std::pair<std::string, std::string>> &tools)
{
    om::FormatViewSources sources;
    om::DeviceData devices;
    om::DeviceTools device { "192.0.2.11", {}, false };
    for (const auto &[name, type] : tools) {
        om::ToolItem tool;
        tool.name = name;
        tool.type = type;
        tool.uuid = "{" + type + "}";
        tool.left = tool.used = true;
        device.tools.push_back(tool);
    }
    devices.devices.push_back(device);
    sources.devices.setViewData(devices);
    for (om::StateView *state : { &sources.okTemplate, &sources.ngTemplate }) {
        om::StateViewData data;
        data.toolItems = device.tools;
        data.combinCondition = om::toCheckedList({ "AND", "OR" });
        data.combinCondition.front().checked = true;
        state->setViewData(data);
    }
    return sources;
}

} // namespace

TEST(OutputFormatGallery, showsEveryTabAloneAndInAWizardSizedWindow)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initProjectsResources(); // the edit icon
    initKitDialogsResources(); // the teaching pose hint
    om::FormatView view = om::buildFormatView(om::FormatViewSources {});
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("outputformat/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        {
            om::FormatWidget page(false);
            page.resize(371, 800);
            page.clearWidgets();
            page.installStateViews(view);
            page.installFormatView(view);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            grabEveryPage(&page, &page, folder, QStringLiteral("page_371x800"));
        }
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            QWidget window;
            auto *page = wizardSizedPage(window, size, view);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            grabEveryPage(&window, page, folder, QStringLiteral("wizard_%1x%2").arg(size.width()).arg(size.height()));
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    qApp->setStyleSheet(QString());
}

// A configuration in use: three states, IO output on a communication trigger, and an output string of tool values,
// a custom string and a carriage return; the basic page, the output format list and a state tab at two screen sizes.
TEST(OutputFormatGallery, showsStatesIoLinesAndAFormatList)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initProjectsResources();
    initKitDialogsResources();
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));

    om::FormatView view = om::buildFormatView(sourcesWithTools(
        { { "图案定位1", "FigureLocate" }, { "宽度检测1", "WidthDetection" }, { "斑点计数1", "BlobCounter" } }));
    view.addState(*view.getStateView(1), "夹爪到位");
    view.addStateConditions();
    view.rebuildStateViews();
    om::FormatViewData &data = view.data();
    data.enableOutput = true;
    data.choseStateType = 1;
    data.ioItem.used = true;
    om::setCheckedByName(data.ioItem.data[2].outputCond, "通讯触发", false);
    data.ioItem.data[2].outputTriggerString = "T1";
    data.ioItem.data[2].delayDurationEnable = true;
    data.ioItem.data[2].delay = 50;
    const auto item = [](const std::string &tool, const std::string &type, const std::string &attr, int itemType,
                         int show, int coordinate) {
        om::FormatDataItem entry;
        entry.toolName = tool;
        entry.toolUuid = "{" + type + "}";
        entry.tool_type = type;
        entry.attrName = attr;
        entry.formatItemType = itemType;
        entry.formatItemShowTypeIndex = show;
        entry.coordinateIndex = coordinate;
        entry.formatUuid = "{" + tool + attr + "}";
        return entry;
    };
    data.outputFormatDataMzList_display = { item("图案定位1(图案1)", "FigureLocate", "运行结果", 42, 0, 0),
                                            item("图案定位1(图案1)", "FigureLocate", "坐标X", 4, 5, 1),
                                            item("宽度检测1", "WidthDetection", "宽度", 77, 4, 2),
                                            item("斑点计数1", "BlobCounter", "斑点个数", 1, 3, 0) };
    om::FormatDataItem custom;
    custom.tool_type = custom.toolUuid = "CustomString";
    custom.toolName = "自定义字符串";
    custom.customString = "END";
    custom.formatUuid = "{custom}";
    data.outputFormatDataMzList_display.push_back(custom);
    om::FormatDataItem carriage = custom;
    carriage.tool_type = carriage.toolUuid = "CarriageReturn";
    carriage.formatUuid = "{cr}";
    data.outputFormatDataMzList_display.push_back(carriage);

    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("outputformat/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            QWidget window;
            auto *page = wizardSizedPage(window, size, view);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"));
            ASSERT_EQ(tabs->count(), 11);
            const std::string at = QStringLiteral("%1 %2x%3")
                                       .arg(QLatin1String(language))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toStdString();
            for (const int tab : { 0, 2, 10 }) {
                tabs->setCurrentIndex(tab);
                QTest::qWait(20);
                const QString name
                    = QStringLiteral("filled_%1x%2_tab%3.png").arg(size.width()).arg(size.height()).arg(tab);
                EXPECT_TRUE(kavrin::test::saveReadableGrab(&window, QDir(folder).filePath(name)));
            }
            // The output string's table: every caption readable, no tool, item or choice cut short.
            tabs->setCurrentWidget(page->findChild<QWidget *>(QStringLiteral("outputFormat")));
            QTest::qWait(20);
            auto *list = page->findChild<QTableWidget *>(QStringLiteral("tableWidget_output_format_list"));
            ASSERT_TRUE(list->isVisible()) << at;
            ASSERT_EQ(list->rowCount(), 6) << at;
            EXPECT_EQ(kavrin::test::cutTableTexts(list).join('\n').toStdString(), "") << at;
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    qApp->setStyleSheet(QString());
}

// The custom editor's two tables and both detail pages, and the image rename editor with tool parts and a custom
// string, in a wizard-sized window at two screen sizes.
TEST(OutputFormatGallery, showsCustomLogicNumberSortingAndImageRename)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initProjectsResources();
    initKitDialogsResources();
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));

    om::FormatView view = om::buildFormatView(sourcesWithTools(
        { { "图案定位1", "FigureLocate" }, { "找圆1", "ShapeFindCircle" }, { "<b>T</b>", "WidthDetection" } }));
    om::CustomLogicData &custom = view.customLogicView()->record();
    custom.isLogicSelect = custom.isNumberSortingSelect = true;
    custom.listCustomLogicalData[0].enable = custom.listCustomLogicalData[1].enable = true;
    custom.listCustomLogicalData[1].assiociateToolList
        = { { "{FigureLocate}", om::UseType::Used }, { "{ShapeFindCircle}", om::UseType::UsedInverted } };
    // A record with an index of 0 is completed as a new one, switched off.
    custom.listNumberSortingData[0].index = 1;
    custom.listNumberSortingData[0].enable = true;
    om::NumberSortingSource diameter;
    diameter.toolUuid = "{ShapeFindCircle}";
    diameter.toolName = "找圆1";
    diameter.sourceToolName = "直径";
    diameter.uuid = "{d}";
    diameter.itemTpye = XEnum::OutputItem::Diameter;
    om::NumberSortingSource fixed;
    fixed.toolUuid = "customnumber";
    fixed.toolName = "固定数值";
    fixed.customNumber = "-1.5";
    fixed.uuid = "{f}";
    fixed.itemTpye = XEnum::OutputItem::CustomNumber;
    custom.listNumberSortingData[0].sourceList = { diameter, fixed };
    custom.listNumberSortingData[0].standardOrder = "1,2";
    om::ImageRenameData &rename = view.imageRenameView()->record();
    rename.isRenameSelect = true;
    om::ImageRenameFormatData toolPart;
    toolPart.toolUuid = "{FigureLocate}";
    toolPart.toolName = "图案定位1(图案1)";
    toolPart.uuid = "{p}";
    toolPart.formatItemName = "坐标X手眼坐标";
    toolPart.formatItemType = 4;
    om::ImageRenameFormatData text;
    text.toolUuid = "CustomString{x}";
    text.toolName = text.formatItemName = "自定义字符串";
    text.uuid = "{s}";
    text.formatItemType = 44;
    text.customString = "LINE-A";
    rename.listImageRenameFormatData << toolPart << text;

    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("outputformat/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            QWidget window;
            auto *page = wizardSizedPage(window, size, view);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            auto *pages = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
            const auto save = [&](const char *what) {
                QTest::qWait(20);
                const QString name
                    = QStringLiteral("custom_%1x%2_%3.png").arg(size.width()).arg(size.height()).arg(what);
                EXPECT_TRUE(kavrin::test::saveReadableGrab(&window, QDir(folder).filePath(name)));
                // Every text whole; a table's columns may scroll sideways inside it, so they are not held to the page.
                QStringList cut = kavrin::test::cutTexts(page);
                for (QTableWidget *table : page->findChildren<QTableWidget *>())
                    cut += kavrin::test::cutTableTexts(table);
                EXPECT_EQ(cut.join('\n').toStdString(), "") << language << " " << size.width() << " " << what;
            };
            pages->setCurrentIndex(1);
            save("tables");
            const auto editButton = [page](const char *table, int row) {
                return om::cellButton(page->findChild<QTableWidget *>(QLatin1String(table)), row, 1);
            };
            // Both detail editors put cancel left of confirm, and their add buttons show a whole "+".
            const auto cancelLeftOfConfirm = [page](const char *cancel, const char *confirm) {
                const auto *left = page->findChild<QPushButton *>(QLatin1String(cancel));
                const auto *right = page->findChild<QPushButton *>(QLatin1String(confirm));
                return left->mapTo(page, QPoint()).x() < right->mapTo(page, QPoint()).x();
            };
            const auto addShowsWhole = [page](const char *name) {
                return kavrin::test::cutText(page->findChild<QPushButton *>(QLatin1String(name)));
            };
            editButton("tableWidget_custom_logic", 1)->click();
            save("logic_detail");
            EXPECT_TRUE(cancelLeftOfConfirm("pushButton_custom_logical_cancel", "pushButton_custom_logical_ok"));
            page->findChild<QPushButton *>(QStringLiteral("pushButton_custom_logical_cancel"))->click();
            editButton("tableWidget_number_sort", 0)->click();
            save("sorting_detail");
            EXPECT_TRUE(cancelLeftOfConfirm("pushButton_number_sorting_cancel", "pushButton_number_sorting_ok"));
            EXPECT_EQ(addShowsWhole("pushButton_add_number_sorting_item").toStdString(), "");
            page->findChild<QPushButton *>(QStringLiteral("pushButton_number_sorting_cancel"))->click();
            pages->setCurrentIndex(2);
            save("rename");
            EXPECT_EQ(addShowsWhole("pushButton_imageRenameAddFormat").toStdString(), "");
            // The naming page keeps its rows off both edges of the page, and shows every text whole.
            const std::string at = QStringLiteral("%1 %2x%3")
                                       .arg(QLatin1String(language))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toStdString();
            auto *rename = page->findChild<QWidget *>(QStringLiteral("widget_imageRename"))->parentWidget();
            for (const char *name :
                 { "label_imageRenameEnable_2", "radioButton_imageRenameEnable", "tableWidget_imageRename" }) {
                auto *row = rename->findChild<QWidget *>(QLatin1String(name));
                const int left = row->mapTo(page, QPoint()).x();
                EXPECT_GE(left, 4) << at << ": " << name;
                EXPECT_LE(left + row->width(), page->width() - 4) << at << ": " << name;
            }
            EXPECT_EQ(kavrin::test::beyondPanel(page).join('\n').toStdString(), "") << at;
            EXPECT_EQ((kavrin::test::cutTexts(rename)
                       + kavrin::test::cutTableTexts(
                           rename->findChild<QTableWidget *>(QStringLiteral("tableWidget_imageRename"))))
                          .join('\n')
                          .toStdString(),
                      "")
                << at;
            pages->setCurrentIndex(0);
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    qApp->setStyleSheet(QString());
}

// Extension tools in use: the measurement list and editor, the status tool editor, and the compensation and
// teaching pages with sources, a photo position and a taught pose, at two screen sizes.
TEST(OutputFormatGallery, showsExtensionToolsCompensationAndTeaching)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initProjectsResources();
    initKitDialogsResources();
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));

    om::FormatViewSources sources;
    om::DeviceData devices;
    om::DeviceTools device { "192.0.2.11", {}, false };
    const std::vector<std::pair<std::string, std::string>> tools { { "位置修正1", "PositionCorrection" },
                                                                   { "直线查找1", "ShapeFindLine" },
                                                                   { "图案定位1", "FigureLocate" } };
    for (const auto &[name, type] : tools) {
        om::ToolItem tool;
        tool.name = name;
        tool.type = type;
        tool.uuid = "{" + type + "}";
        tool.left = tool.used = true;
        tool.range = { 1.0, 20.0 };
        device.tools.push_back(tool);
    }
    devices.devices.push_back(device);
    sources.devices.setViewData(devices);
    om::CompensationViewData compensation;
    compensation.devices = devices.devices;
    sources.compensation.setViewData(compensation);
    const std::string names[] = { "测量0", "测量1", "测量2" };
    om::ExtensionToolData extension;
    extension.isMeasure = true;
    for (const std::string &name : names) {
        om::MeasureData measure;
        measure.measureName = name;
        measure.measureUuid = "{" + name + "}";
        extension.measures.push_back(measure);
    }
    sources.extensionTools.setViewData(extension);
    om::FormatView view = om::buildFormatView(sources);
    view.data().extensionToolData = extension;
    view.data().compensationViewData.devices = devices.devices;
    auto &stored = view.data().compensationViewData.compensationSourceDataItemList;
    stored.resize(3);
    const char *attributes[] = { "中心点X", "中心点Y", "角度" };
    for (size_t i = 0; i < stored.size(); ++i) {
        stored[i].toolName = "位置修正1";
        stored[i].toolUuid = "{PositionCorrection}";
        stored[i].attrName = attributes[i];
    }
    view.data().compensationViewData.visualTeachingData.x = 412.5;
    view.data().compensationViewData.visualTeachingData.visualTeachingEnable = true;

    const QString folder = QDir(root).filePath(QStringLiteral("outputformat/zh"));
    QDir().mkpath(folder);
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        QWidget window;
        auto *page = wizardSizedPage(window, size, view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"));
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("tableWidget_ExtensionTool"));
        const auto save = [&](const char *what) {
            QTest::qWait(20);
            const QString name = QStringLiteral("extension_%1x%2_%3.png")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(QLatin1String(what));
            EXPECT_TRUE(kavrin::test::saveReadableGrab(&window, QDir(folder).filePath(name)));
        };
        tabs->setCurrentIndex(om::FormatWidget::ExtensionToolTab);
        ASSERT_EQ(table->rowCount(), 3);
        save("list");
        qobject_cast<QPushButton *>(table->cellWidget(1, 1)->layout()->itemAt(0)->widget())->click();
        page->findChild<QComboBox *>(QStringLiteral("cboxSource_2"))->setCurrentIndex(1);
        page->showRunResultString(QStringLiteral("S0_25.316"));
        save("measure");
        page->findChild<QPushButton *>(QStringLiteral("pushButton_cancel_measure"))->click();

        view.data().extensionToolData.isMeasure = false;
        view.data().extensionToolData.statusTools.clear();
        Q_EMIT page->signalInstallExtensionTool(false);
        for (QMenu *menu : page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->actions().size() == 1 && menu->actions().first()->text() == QStringLiteral("状态统计"))
                menu->actions().first()->trigger();
        }
        qobject_cast<QPushButton *>(table->cellWidget(0, 1)->layout()->itemAt(0)->widget())->click();
        save("status");
        page->findChild<QPushButton *>(QStringLiteral("pushButton_cancel_statusTool"))->click();
        view.data().extensionToolData = extension;
        Q_EMIT page->signalInstallExtensionTool(true);

        page->openCompensation(0, true);
        page->showCoordinateOutputString(QStringLiteral("S1_120.5_-36.25_0"));
        page->showCoordinateOutputString(QStringLiteral("S2,118.25,-35,1.5"));
        save("compensation");
        page->findChild<QPushButton *>(QStringLiteral("btn_edit_teach"))->click();
        save("teaching");
        tabs->setCurrentIndex(0);
    }
    qApp->setStyleSheet(QString());
}
