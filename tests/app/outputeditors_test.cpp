// The output step's custom logic, number sorting and image naming editors in the program, over the emulated sensor:
// what the user sets through their widgets reaches the sensor with "完成", in every element and in ViewData, survives
// a cancelled state edit, and shows again after a reconnect.
#include "outputeditorsfixture.h"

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
    QTest::qWait(50);
    previousButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextButton()->text() == "完成"; }, 5000))
        << nextButton()->text().toStdString();

    ASSERT_TRUE(finishOnTheOutputStep()) << boxes.join('|').toStdString();
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    expectProjectCarriesTheEdits(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown() && !wizard->isVisible(); }, 10000))
        << boxes.join('|').toStdString();

    // Disconnected and connected again: the output step shows what the sensor now holds.
    window->slotConnectDevice(sensorRecord(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_TRUE(openStep()) << boxes.join('|').toStdString();
    expectEditorsShowTheEdits();
}

} // namespace
} // namespace kavrin::test
