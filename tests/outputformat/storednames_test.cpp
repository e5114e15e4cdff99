// Default names of new custom logics, number sortings and status tools: stored in the same words in every interface
// language, shown in the language of the moment, and numbered across records saved in other languages.
#include "customeditorfixture.h"

#include "outputformat/shownnames.h"
#include "outputmodel/toolitems.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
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
