// The output step's custom logic, number sorting and image naming editors in the program, over the emulated sensor:
// what the user sets through their widgets reaches the sensor with "完成", in every element and in ViewData, survives
// a cancelled state edit, and shows again after a reconnect; "运行一次" sends it to the sensor in every element of the
// project it runs, and it is still saved by the "完成" after the run.
#include "outputeditorsfixture.h"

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

} // namespace
} // namespace kavrin::test
