// Default names of new custom logics, number sortings and status tools: stored in the same words in every interface
// language, shown in the language of the moment, and numbered across records saved in other languages.
#include "customeditorfixture.h"

#include "outputformat/imagerenamewidget.h"
#include "outputformat/shownnames.h"
#include "outputmodel/toolitems.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTranslator>

using namespace customeditor;

namespace {

// Stands for an interface language: every text comes back with the language's tag in front.
class TaggingTranslator : public QTranslator
{
public:
    explicit TaggingTranslator(QString tag)
        : m_tag(std::move(tag))
    { }

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *source, const char *, int) const override
    {
        return m_tag + QString::fromUtf8(source);
    }

private:
    QString m_tag;
};

// Runs with the tag's translator installed; Chinese, the program's own words, needs none.
class Language
{
public:
    explicit Language(const QString &tag)
        : m_translator(tag)
    {
        if (!tag.isEmpty())
            QCoreApplication::installTranslator(&m_translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }

private:
    TaggingTranslator m_translator;
};

class StoredNames : public formatpage::FormatPageTest
{
protected:
    // Adds one status tool through the extension list's add menu, whatever language its one entry is in.
    void addStatusTool()
    {
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            const auto actions = menu->actions();
            if (actions.size() == 1 && actions.first()->text().endsWith(QStringLiteral("状态统计"))) {
                actions.first()->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no status tool add menu";
    }

    // The output string's insert menu: the page's menu whose first entry is the state definition, in any language.
    QMenu *outputStringMenu() const
    {
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!menu->actions().isEmpty() && menu->actions().first()->text().endsWith(QStringLiteral("状态定义")))
                return menu;
        }
        return nullptr;
    }

    std::vector<om::StatusToolData> &statusTools() { return m_view.data().extensionToolData.statusTools; }
};

TEST_F(StoredNames, newLogicsSortingsAndStatusToolsAreStoredAlikeInEveryLanguage)
{
    // One record, edited in each language in turn, as a user who switches languages between connects would.
    om::CustomLogicalData logic;
    logic.customLogicName = "逻辑1";
    logic.uuid = "customlogic1";
    m_view = formatpage::makeView({ om::toolItemFromCustomLogic(logic) });
    m_view.data().extensionToolData.isMeasure = false;
    const QString tags[] = { QString(), QStringLiteral("en:"), QStringLiteral("ja:") };
    for (int round = 0; round < 3; ++round) {
        const QString &tag = tags[round];
        SCOPED_TRACE(tag.toStdString());
        const Language language(tag);

        om::CustomLogicData data;
        om::DeviceTools device { "192.0.2.11", {}, false };
        om::CustomWidget editor(false);
        editor.initConnections(&data, &device);
        editor.setViewData(&data, &device);
        auto *logics = editor.findChild<QTableWidget *>(QStringLiteral("tableWidget_custom_logic"));
        auto *sortings = editor.findChild<QTableWidget *>(QStringLiteral("tableWidget_number_sort"));
        ASSERT_TRUE(logics && sortings);
        for (int i = 0; i < 4; ++i) {
            const std::string number = std::to_string(i + 1);
            EXPECT_EQ(data.listCustomLogicalData[i].customLogicName, "逻辑" + number);
            EXPECT_EQ(data.listNumberSortingData[i].numberSortingName, "排名" + number);
            EXPECT_EQ(logics->item(i, 0)->text(), tag + "逻辑" + QString::number(i + 1));
            EXPECT_EQ(sortings->item(i, 0)->text(), tag + "排名" + QString::number(i + 1));
        }

        // Windows show stored default names in the language; names a user gave, or that only look alike, as stored.
        const struct
        {
            std::string stored;
            QString shown;
        } names[] = {
            { "逻辑3", tag + "逻辑3" },
            { "排名12", tag + "排名12" },
            { "状态统计149", tag + "状态统计149" },
            { "逻辑", "逻辑" },
            { "逻辑3门", "逻辑3门" },
            { "门逻辑3", "门逻辑3" },
            { "状态统计-1", "状态统计-1" },
        };
        for (const auto &name : names)
            EXPECT_EQ(om::shownToolName(name.stored), name.shown) << name.stored;

        // A new page, as each connect builds one; the tools added in the languages before keep their numbers.
        m_page = std::make_unique<om::FormatWidget>(false);
        installCycle();
        addStatusTool();
        // The output string's menu offers the logic under its shown name and adds it under its stored one.
        QMenu *insert = outputStringMenu();
        QAction *shownLogic = customeditor::menuAction(insert, { tag + "逻辑1" });
        ASSERT_TRUE(shownLogic && shownLogic->menu() && !shownLogic->menu()->actions().isEmpty())
            << menuTexts(insert).join('|').toStdString();
        shownLogic->menu()->actions().first()->trigger();
        EXPECT_EQ(m_view.data().outputFormatDataMzList_display.back().toolName, "逻辑1");
        ASSERT_EQ(statusTools().size(), std::size_t(round + 1));
        QTableWidget *rows = table("tableWidget_ExtensionTool");
        ASSERT_EQ(rows->rowCount(), round + 1);
        for (int i = 0; i <= round; ++i) {
            EXPECT_EQ(statusTools()[std::size_t(i)].statusToolName, "状态统计" + std::to_string(i));
            EXPECT_EQ(rows->item(i, 0)->text(), tag + "状态统计" + QString::number(i));
        }
    }
}

// Status tools of a record saved by earlier versions in English or Japanese carry the names of that language; a new
// one is numbered past them, so that no two rows show the same name in any language, and one past the last free
// number is refused.
TEST_F(StoredNames, newStatusToolsAreNumberedPastTheNamesOfTheOtherLanguages)
{
    std::vector<std::string> everyEnglishNumber;
    for (int n = 0; n < 150; ++n)
        everyEnglishNumber.push_back("Status statistics" + std::to_string(n));
    const struct
    {
        const char *what;
        std::vector<std::string> stored;
        std::string added; // empty: refused
    } cases[] = {
        { "English and Japanese", { "Status statistics0", "状態統計1" }, "状态统计2" },
        { "all three", { "状態統計0", "状态统计1", "Status statistics2", "Status statistics4" }, "状态统计3" },
        { "a gap below the others", { "状態統計1", "Status statistics2" }, "状态统计0" },
        { "a user's own name", { "Status statistics0", "Status0 statistics1" }, "状态统计1" },
        { "every number taken in English", everyEnglishNumber, "" },
    };
    // The status tool's word as the English interface shows it; every other text stays Chinese.
    class EnglishStatusWord : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return QString::fromUtf8(source) == QStringLiteral("状态统计") ? QStringLiteral("Status statistics")
                                                                           : QString();
        }
    } english;
    QCoreApplication::installTranslator(&english);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_view = formatpage::makeView({});
        m_view.data().extensionToolData.isMeasure = false;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            om::StatusToolData tool;
            tool.statusToolName = c.stored[i];
            tool.statusToolUuid = "{status-" + std::to_string(i) + "}";
            statusTools().push_back(tool);
        }
        m_page = std::make_unique<om::FormatWidget>(false);
        installCycle();
        m_messages.clear();
        QAction *add = nullptr;
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->actions().size() == 1 && menu->actions().first()->text() == QLatin1String("Status statistics"))
                add = menu->actions().first();
        }
        ASSERT_NE(add, nullptr);
        add->trigger();
        if (c.added.empty()) {
            EXPECT_EQ(statusTools().size(), c.stored.size());
            EXPECT_EQ(m_messages, QStringList { QStringLiteral("超出最大可添加状态统计的范围") });
            continue;
        }
        ASSERT_EQ(statusTools().size(), c.stored.size() + 1);
        EXPECT_EQ(statusTools().back().statusToolName, c.added);
        QStringList shown;
        QTableWidget *rows = table("tableWidget_ExtensionTool");
        for (int row = 0; row < rows->rowCount(); ++row)
            shown << rows->item(row, 0)->text();
        QStringList distinct = shown;
        EXPECT_EQ(distinct.removeDuplicates(), 0) << shown.join('|').toStdString();
    }
    QCoreApplication::removeTranslator(&english);
}

// Output items, targets, rank checks and fixed elements chosen in another language, in the output string's menu, the
// image naming's and a sorting's source menu: stored in the program's own words, as a session in any language reads
// them, and shown in the language of the moment.
TEST_F(StoredNames, itemsChosenInAnotherLanguageAreStoredInTheProgramsOwnWords)
{
    const Language english(QStringLiteral("en:"));
    om::ToolItem sorting = tool("排名1", "NumberSortingTool", "n1");
    sorting.sortingSourceNum = 2;
    install({ tool("定位", "FigureLocate", "f1", 2), sorting });
    struct Case
    {
        QStringList path;
        std::string toolName;
        std::string itemName;
        QString shownTool; // empty: a fixed element's row names it in its item column only
        QString shownItem; // empty: the row is a text edit
    };

    const Case formats[] = {
        { { "en:状态定义" }, "状态定义", "", "", "en:状态定义" },
        { { "en:符号", "en:回车(\\r)" }, "回车(\\r)", "", "", "en:回车" },
        { { "en:自定义字符串" }, "自定义字符串", "", "en:字符串", "" },
        { { "定位", "en:运行结果" }, "定位", "运行结果", "定位", "en:运行结果" },
        { { "定位", "en:图案2", "en:坐标X", "en:手眼坐标" }, "定位(图案2)", "坐标X", "定位(en:图案2)", "en:坐标X" },
        { { "en:排名1", "en:名次校验", "en:第1项校验结果" },
          "排名1(名次校验)",
          "第1项校验结果",
          "en:排名1(en:名次校验)",
          "en:第1项校验结果" },
    };
    QTableWidget *formatRows = table("tableWidget_output_format_list");
    for (const Case &c : formats) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        QAction *chosen = customeditor::menuAction(outputStringMenu(), c.path);
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        const om::FormatDataItem &record = m_view.data().outputFormatDataMzList_display.back();
        EXPECT_EQ(record.toolName, c.toolName);
        EXPECT_EQ(record.attrName, c.itemName);
        const int row = formatRows->rowCount() - 1;
        if (!c.shownTool.isEmpty()) {
            EXPECT_EQ(cellText(formatRows, row, 0), c.shownTool);
        }
        if (!c.shownItem.isEmpty()) {
            EXPECT_EQ(cellText(formatRows, row, 1), c.shownItem);
        }
    }

    // The custom output mode's preview of a state's list names them as the rows do.
    child<QComboBox>("speCbx_toolsoutput_mode")->setCurrentIndex(4);
    child<QComboBox>("cboxOutputState")->setCurrentText(QStringLiteral("S1"));
    child<QPushButton>("btnAddState")->click();
    EXPECT_EQ(child<QTextBrowser>("formatPreviewBrowser")->toPlainText(),
              QStringLiteral("S1_en:状态定义_en:回车(\\r)_en:自定义字符串_定位en:运行结果_定位(en:图案2)en:坐标X"
                             "_en:排名1(en:名次校验)en:第1项校验结果"));

    const Case namingParts[] = {
        { { "en:系统时间(年月日)" }, "系统时间(年月日)", "系统时间(年月日)", "", "en:系统时间(年月日)" },
        { { "en:自定义字符串" }, "", "自定义字符串", "", "" },
        { { "定位", "en:图案1", "en:坐标X", "en:手眼坐标" },
          "定位(图案1)",
          "坐标X手眼坐标",
          "",
          "<定位(en:图案1)>en:坐标X en:手眼坐标" },
        { { "en:排名1", "en:名次校验", "en:第1项目校验结果" },
          "排名1(名次校验)",
          "第1项目校验结果",
          "",
          "<en:排名1(en:名次校验)>en:第1项校验结果" },
    };
    // The menu a widget owns now: the editors build theirs anew.
    const auto ownMenu = [](const QWidget *owner) {
        const auto menus = owner->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        return menus.isEmpty() ? nullptr : menus.last();
    };
    auto *naming = m_page->findChild<om::ImageRenameWidget *>();
    ASSERT_NE(naming, nullptr);
    QTableWidget *namingRows = table("tableWidget_imageRename");
    for (const Case &c : namingParts) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        QAction *chosen = customeditor::menuAction(ownMenu(naming), c.path);
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        const om::ImageRenameFormatData &part = m_view.imageRenameView()->record().listImageRenameFormatData.back();
        if (!c.toolName.empty()) {
            EXPECT_EQ(part.toolName, c.toolName);
        }
        EXPECT_EQ(part.formatItemName, c.itemName);
        if (!c.shownItem.isEmpty()) {
            EXPECT_EQ(cellText(namingRows, namingRows->rowCount() - 1, 0), c.shownItem);
        }
    }

    // A sorting's sources, on its detail page opened from its row.
    om::CustomLogicData data;
    data.isNumberSortingSelect = true;
    data.listNumberSortingData[0].index = 1;
    data.listNumberSortingData[0].enable = true;
    om::DeviceTools device { "192.0.2.11", { tool("定位", "FigureLocate", "f1", 2) }, false };
    om::CustomWidget editor(false);
    editor.initConnections(&data, &device);
    editor.setViewData(&data, &device);
    om::cellButton(editor.findChild<QTableWidget *>(QStringLiteral("tableWidget_number_sort")), 0, 1)->click();
    const Case sources[] = {
        { { "定位", "en:目标个数(全部)" }, "定位", "目标个数(全部)", "", "<定位>en:目标个数(全部)" },
        { { "定位", "en:图案2", "en:坐标X", "en:手眼坐标" },
          "定位(图案2)",
          "坐标X手眼坐标",
          "",
          "<定位(en:图案2)>en:坐标X en:手眼坐标" },
    };
    auto *sourceRows = editor.findChild<QTableWidget *>(QStringLiteral("tableWidget_number_sorting_source"));
    for (const Case &c : sources) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        QAction *chosen = customeditor::menuAction(ownMenu(&editor), c.path);
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        EXPECT_EQ(cellText(sourceRows, sourceRows->rowCount() - 1, 1), c.shownItem);
    }
    editor.findChild<QPushButton *>(QStringLiteral("pushButton_number_sorting_ok"))->click();
    const auto &kept = data.listNumberSortingData[0].sourceList;
    ASSERT_EQ(kept.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(kept[i].toolName, sources[i].toolName) << i;
        EXPECT_EQ(kept[i].sourceToolName, sources[i].itemName) << i;
    }
}

// A compensation source chosen in another language: its axis shows it translated, choosing it again is choosing the
// shown source, and the record keeps the program's own words.
TEST_F(StoredNames, aCompensationSourceChosenInAnotherLanguageIsStoredInTheProgramsOwnWords)
{
    const Language english(QStringLiteral("en:"));
    install({ tool("P1", "PositionCorrection", "{p1}") });
    m_view.data().compensationViewData.devices = m_view.data().deviceData.devices;
    m_page->openCompensation(0, true);
    // The X axis' menu: its one tool offers only its X.
    const auto chooseX = [this] {
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            QAction *x = customeditor::menuAction(menu, { "P1", "en:中心点X" });
            if (x && x->parent() && qobject_cast<QMenu *>(x->parent())->actions().size() == 1) {
                x->trigger();
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(chooseX());
    EXPECT_EQ(child<QLabel>("label_tool_x")->text(), QStringLiteral("P1-en:中心点X"));
    m_page->emitSaveCompensationDataDisplay();
    const auto &saved = m_view.data().compensationViewData.compensationSourceDataItemList;
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0].attrName, "中心点X");
    const std::string chosen = saved[0].sourceUuid;
    ASSERT_TRUE(chooseX());
    m_page->emitSaveCompensationDataDisplay();
    EXPECT_EQ(saved[0].sourceUuid, chosen) << "the shown source chosen again keeps its entry";
}

} // namespace

// The IO lines' conditions and levels show in the language of the moment, also after a switch while the page shows,
// and are stored in the words the sensor reads, whichever language they were chosen in.
TEST_F(StoredNames, ioConditionsAndLevelsShowInTheLanguageAndStoreTheSensorsWords)
{
    const Language english(QStringLiteral("en:"));
    install();
    m_page->show();
    child<QRadioButton>("radioButton_io_enable")->click();
    auto *condition = child<QComboBox>("comboBox_io_condition");
    auto *level = child<QComboBox>("comboBox_io_actual_level");
    auto *trigger = child<QLineEdit>("lineEdit_trigger_string");
    const om::IOLineData &line = m_view.data().ioItem.data[2];
    EXPECT_EQ(items(condition), (QStringList { "OFF", "en:通讯触发", "en:方案运行", "S0", "S1" }));
    EXPECT_EQ(items(level), (QStringList { "en:高电平", "en:低电平" }));
    condition->setCurrentIndex(1);
    EXPECT_TRUE(trigger->isVisible());
    EXPECT_EQ(om::firstCheckedName(line.outputCond), "通讯触发");

    const Language japanese(QStringLiteral("jp:")); // the translator installed last answers first
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &change);
    EXPECT_EQ(condition->currentText(), QStringLiteral("jp:通讯触发"));
    EXPECT_EQ(items(level), (QStringList { "jp:高电平", "jp:低电平" }));
    EXPECT_TRUE(trigger->isVisible());
    EXPECT_EQ(om::firstCheckedName(line.outputCond), "通讯触发");
    level->setCurrentIndex(1);
    EXPECT_EQ(om::firstCheckedName(line.validVolt), "低电平");
    condition->setCurrentIndex(2);
    EXPECT_FALSE(trigger->isVisible());
    EXPECT_EQ(om::firstCheckedName(line.outputCond), "方案运行");
}
