// The output step's custom logic, number sorting and image naming editors in the program, over the emulated sensor:
// what the user sets through their widgets reaches the sensor with "完成", in every element and in ViewData, survives
// a cancelled state edit, and shows again after a reconnect; "运行一次" sends it to the sensor in every element of the
// project it runs, and it is still saved by the "完成" after the run.
#include "outputeditorsfixture.h"

#include "builttranslations.h"
#include "languageleftovers.h"

#include "comm/networkaccess.h"

namespace kavrin::test {
namespace {

class ProgramOutputEditorsTest : public OutputEditorsTest
{
};

TEST_F(ProgramOutputEditorsTest, whatTheEditorsAreGivenIsSavedWithFinishAndShownAfterAReconnect)
{
    ASSERT_TRUE(openStep()) << boxes.join('|').toStdString();
    setEveryEditor();
    ASSERT_FALSE(HasFatalFailure());

    // A state edit opened and cancelled leaves the editors' work alone.
    shown<QPushButton>("pushButton_basic_setting")->click();
    shown<QTableWidget>("tableWidget_format_list")->cellWidget(1, 2)->findChild<QPushButton *>()->click();
    ASSERT_EQ(previousButton()->text(), "取消");
    ASSERT_TRUE(wizardTakesAClick());
    previousButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextButton()->text() == "完成"; }, 5000))
        << nextButton()->text().toStdString();

    finishAndExpectTheEditsSavedAndShownAfterAReconnect();
}

TEST_F(ProgramOutputEditorsTest, runOnceSendsWhatTheEditorsAreGivenAndTheSaveAfterItKeepsIt)
{
    ASSERT_TRUE(openStep()) << boxes.join('|').toStdString();
    setEveryEditor();
    ASSERT_FALSE(HasFatalFailure());

    // "运行一次" on the format page applies the edited output to the sensor's project, then runs it once.
    sensor->clearReceived();
    shown<QPushButton>("pushButton_basic_setting")->click();
    shown<QPushButton>("pushButton_test_format")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("MainRunOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_EQ(sensor->receivedWithOrder("Set").size(), 1);
    expectEveryElementCarriesTheEdits(sensor->receivedWithOrder("Set").first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy() && !maskShown(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(boxes, QStringList());

    // The run left the editors' work in the project: "完成" saves it, and a reconnect shows it.
    finishAndExpectTheEditsSavedAndShownAfterAReconnect();
}

// A fixed value added to a sorting in a program started in English, and another after a switch to Japanese: the menu
// offers it in the language of the moment, the sources' rows are value edits, and the sensor's project and ViewData
// name both sources in the program's own words.
TEST_F(ProgramOutputEditorsTest, aFixedValueIsStoredInTheProgramsOwnWordsWhateverTheLanguage)
{
    const BuiltTranslations translations;
    const LanguageTexts texts = languageTexts();
    const auto switchTo = [this](int language) {
        ASSERT_TRUE(window->switchLanguage(language, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    switchTo(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openStep()) << boxes.join('|').toStdString();
    shown<QPushButton>("pushButton_extension_setting_1")->click();
    openFirstRowDetail("radButton_number_sorting", "tableWidget_number_sort");
    ASSERT_FALSE(HasFatalFailure());
    auto *editor = m_content->findChild<om::CustomWidget *>();
    auto *sources = shown<QTableWidget>("tableWidget_number_sorting_source");
    ASSERT_TRUE(editor && sources && sources->isVisible()) << boxes.join('|').toStdString();

    const QString fixedValue = QStringLiteral("固定数值");
    for (const int language : { 1, 2 }) {
        if (language == 2)
            switchTo(2);
        if (HasFatalFailure())
            return;
        const QString shownWord = texts.of(language).value(fixedValue);
        ASSERT_FALSE(shownWord.isEmpty());
        QAction *add = editorMenuAction(editor, { shownWord });
        ASSERT_NE(add, nullptr) << shownWord.toStdString();
        add->trigger();
        const int row = sources->rowCount() - 1;
        ASSERT_EQ(row, language - 1);
        auto *value = qobject_cast<QLineEdit *>(sources->cellWidget(row, 1));
        ASSERT_NE(value, nullptr);
        QTest::keyClicks(value, QString::number(row + 1));
        Q_EMIT value->editingFinished();
    }
    shown<QPushButton>("pushButton_number_sorting_ok")->click();
    ASSERT_TRUE(finishOnTheOutputStep()) << boxes.join('|').toStdString();

    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    const QJsonArray templates = saved.value("TemplateList").toArray();
    ASSERT_FALSE(templates.isEmpty());
    XStruct::NumberSortingRules rules;
    bool changed = false;
    XStruct::readNumberSortingRules(templates.first().toObject().value("ElementList").toArray().first().toObject(),
                                    rules, changed);
    ASSERT_EQ(rules[0].SourceList.size(), 2);
    const om::FormatViewData stored = om::formatViewDataFromText(saved.value("ViewData").toString().toStdString());
    const auto &kept = stored.customLogicData.listNumberSortingData[0].sourceList;
    ASSERT_EQ(kept.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rules[0].SourceList[i].ToolName, fixedValue) << i;
        EXPECT_EQ(rules[0].SourceList[i].Type, int(XEnum::OutputItem::CustomNumber)) << i;
        EXPECT_EQ(rules[0].SourceList[i].CustomNumber, QString::number(i + 1)) << i;
        EXPECT_EQ(QString::fromStdString(kept[i].toolName), fixedValue) << i;
    }
}

} // namespace
} // namespace kavrin::test
