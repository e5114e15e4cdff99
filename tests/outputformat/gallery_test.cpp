// Gallery: the output format page over a default configuration and over one in use, on every tab and page, with the
// custom logic, number sorting and image naming editors, with the program's style sheet, in every language and on
// two screens (set KAVRIN_GALLERY_DIR to keep the pictures).
#include "galleryfixture.h"

#include "outputformat/customwidget.h"
#include "outputformat/installutils.h"

#include <QLabel>
#include <QRegion>
#include <QStackedWidget>
#include <QTabWidget>

using namespace outputgallery;

namespace {

class OutputFormatGallery : public OutputGallery
{
protected:
    // The texts that two or more shown labels inside root say.
    static QStringList labelsSaidTwice(QWidget *root)
    {
        QStringList said;
        QStringList twice;
        for (QLabel *label : root->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            if (said.contains(label->text()) && !twice.contains(label->text()))
                twice.append(label->text());
            said.append(label->text());
        }
        return twice;
    }
    // Whether the widget shows whole where it stands now, none of it scrolled out of its view.
    static bool shownWhole(QWidget *widget)
    {
        return widget->isVisible() && QRegion(widget->rect()).subtracted(widget->visibleRegion()).isEmpty();
    }
};

} // namespace

// Every tab of the basic page, then the two extension pages, over a default configuration.
TEST_P(OutputFormatGallery, showsEveryTabOfADefaultConfiguration)
{
    om::FormatView view = om::buildFormatView(om::FormatViewSources {});
    showPage(view);
    auto *tabs = child<QTabWidget>("tabWidgetOutStatus");
    auto *pages = child<QStackedWidget>("stackedWidget");
    ASSERT_TRUE(tabs && pages);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The page never shows the measurement tool pair's tab.
        if (tab == om::FormatWidget::ToolPairTab)
            continue;
        pages->setCurrentIndex(0);
        tabs->setCurrentIndex(tab);
        grab(QStringLiteral("wizard_tab%1").arg(tab));
    }
    for (int extension = 1; extension < pages->count(); ++extension) {
        pages->setCurrentIndex(extension);
        grab(QStringLiteral("wizard_extension%1").arg(extension));
    }
}

// A configuration in use: three states, IO output on a communication trigger, and an output string of tool values,
// a custom string and a carriage return; the basic page, the output format list and a state tab.
TEST_P(OutputFormatGallery, showsStatesIoLinesAndAFormatList)
{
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

    showPage(view);
    auto *tabs = child<QTabWidget>("tabWidgetOutStatus");
    ASSERT_EQ(tabs->count(), 11);
    for (const int tab : { 0, 2, 10 }) {
        tabs->setCurrentIndex(tab);
        grab(QStringLiteral("filled_tab%1").arg(tab));
    }
    // The output string's table shows every row (its captions and cells are held to their columns by the grab).
    tabs->setCurrentWidget(child<QWidget>("outputFormat"));
    auto *list = child<QTableWidget>("tableWidget_output_format_list");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->rowCount(), 6);
    // The data items stored in the program's own words read in the language of the moment, in a session that never
    // showed Chinese too (as each case runs in a process of its own).
    if (QLatin1String(language()) != QLatin1String("zh")) {
        for (int row = 0; row < 4; ++row) {
            const std::string stored = data.outputFormatDataMzList_display.at(std::size_t(row)).attrName;
            EXPECT_NE(list->item(row, 1)->text().toStdString(), stored) << at(QStringLiteral("row %1").arg(row));
        }
    }
    grab(QStringLiteral("filled_format_list"));
}

// The custom editor's two tables and both detail pages, and the image rename editor with tool parts and a custom
// string.
TEST_P(OutputFormatGallery, showsCustomLogicNumberSortingAndImageRename)
{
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

    om::FormatWidget *page = showPage(view);
    auto *pages = child<QStackedWidget>("stackedWidget");
    pages->setCurrentIndex(1);
    grab(QStringLiteral("custom_tables"));
    const auto editButton
        = [this](const char *table, int row) { return om::cellButton(child<QTableWidget>(table), row, 1); };
    // Both detail editors put cancel left of confirm, and their add buttons show a whole "+".
    const auto cancelLeftOfConfirm = [this, page](const char *cancel, const char *confirm) {
        const auto *left = child<QPushButton>(cancel);
        const auto *right = child<QPushButton>(confirm);
        return left->mapTo(page, QPoint()).x() < right->mapTo(page, QPoint()).x();
    };
    editButton("tableWidget_custom_logic", 1)->click();
    grab(QStringLiteral("custom_logic_detail"));
    // The number sorting's results and checks, longer names, come last, below the table's fold.
    child<QTableWidget>("tableWidget_associate_tools")->scrollToBottom();
    grab(QStringLiteral("custom_logic_detail_end"));
    EXPECT_TRUE(cancelLeftOfConfirm("pushButton_custom_logical_cancel", "pushButton_custom_logical_ok"));
    child<QPushButton>("pushButton_custom_logical_cancel")->click();
    editButton("tableWidget_number_sort", 0)->click();
    grab(QStringLiteral("custom_sorting_detail"));
    // The sorting editor names each of its parts once, shows no caption of a result it has not got, and keeps its
    // buttons in view as it opens, without a scroll.
    auto *sortingDetail = child<QWidget>("widget_number_sorting_detail");
    EXPECT_EQ(labelsSaidTwice(sortingDetail).join(", ").toStdString(), "") << at(QStringLiteral("custom_sorting"));
    EXPECT_FALSE(child<QLabel>("label_60")->isVisible()) << at(QStringLiteral("custom_sorting"));
    for (const char *name : { "pushButton_number_sorting_cancel", "pushButton_number_sorting_ok" })
        EXPECT_TRUE(shownWhole(child<QPushButton>(name))) << at(QStringLiteral("custom_sorting")) << " " << name;
    page->findChild<om::CustomWidget *>()->showNumberSortingResult(QStringLiteral("S0_1,2"));
    kavrin::test::runQueuedWork();
    EXPECT_TRUE(child<QLabel>("label_60")->isVisible()) << at(QStringLiteral("custom_sorting"));
    grab(QStringLiteral("custom_sorting_result"));
    // Names stored in the program's own words (a target's, an item's, a coordinate system's) read in the language of
    // the moment; the tool's own name stays as the user gave it.
    const auto shownCell = [this](const char *table, int row) {
        const QTableWidgetItem *item = child<QTableWidget>(table)->item(row, 1);
        return item ? item->text() : QString();
    };
    if (QLatin1String(language()) == QLatin1String("en")) {
        EXPECT_EQ(shownCell("tableWidget_number_sorting_source", 0).toStdString(), "<找圆1>Diameter");
    }
    EXPECT_TRUE(cancelLeftOfConfirm("pushButton_number_sorting_cancel", "pushButton_number_sorting_ok"));
    EXPECT_TRUE(child<QPushButton>("pushButton_add_number_sorting_item")->isVisible());
    child<QPushButton>("pushButton_number_sorting_cancel")->click();
    pages->setCurrentIndex(2);
    grab(QStringLiteral("custom_rename"));
    const QTableWidgetItem *toolPartRow = child<QTableWidget>("tableWidget_imageRename")->item(5, 0);
    ASSERT_NE(toolPartRow, nullptr);
    const QString toolPartText = QLatin1String(language()) == QLatin1String("en")
        ? QStringLiteral("<图案定位1(Pattern1)>Coordinate X Hand-eye coordinates")
        : QLatin1String(language()) == QLatin1String("jp") ? QStringLiteral("<图案定位1(パターン1)>座標Xハンドアイ座標")
                                                           : QStringLiteral("<图案定位1(图案1)>坐标X手眼坐标");
    EXPECT_EQ(toolPartRow->text().toStdString(), toolPartText.toStdString()) << at(QStringLiteral("custom_rename"));
    EXPECT_TRUE(child<QPushButton>("pushButton_imageRenameAddFormat")->isVisible());
    // The naming page keeps its rows off both edges of the page.
    auto *renamePage = child<QWidget>("widget_imageRename")->parentWidget();
    for (const char *name :
         { "label_imageRenameEnable_2", "radioButton_imageRenameEnable", "tableWidget_imageRename" }) {
        auto *row = renamePage->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(row, nullptr) << name;
        const int left = row->mapTo(page, QPoint()).x();
        EXPECT_GE(left, 4) << at(QLatin1String(name));
        EXPECT_LE(left + row->width(), page->width() - 4) << at(QLatin1String(name));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OutputFormatGallery, everyLanguageAndScreen(), screenName);
