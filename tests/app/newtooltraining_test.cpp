// A new tool added through "添加工具" is tested once as it opens: the sensor receives one test of its default ROIs, not
// a second one when the re-test that filling the new tool's widgets armed runs out.
#include "wizardstepfixture.h"

#include "comm/networkaccess.h"
#include "model/xenum.h"
#include "support/sanitizer_slowdown.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"

#include <QPushButton>

namespace kavrin::test {
namespace {

using NewToolTrainingTest = WizardStepTest;

TEST_F(NewToolTrainingTest, aNewToolIsTestedOnceAsItOpens)
{
    struct Case
    {
        XEnum::ToolType type;
        int tests;
    };
    // The types that test their new tool as it opens; the others wait for the template or region the user draws.
    const Case cases[] = {
        { XEnum::ToolType::CircleLocate, 1 },
        { XEnum::ToolType::ShapeFindCircle, 1 },
        // Leaving its parameter sub-page, as opening does, trains the line again.
        { XEnum::ToolType::ShapeFindLine, 2 },
        { XEnum::ToolType::GrayClassification, 1 },
        { XEnum::ToolType::CircleCorrect, 1 },
        { XEnum::ToolType::LineCorrect, 1 },
        { XEnum::ToolType::OffsetCompensation, 1 },
        { XEnum::ToolType::EdgeHasOrNot, 1 },
        { XEnum::ToolType::WidthDetection, 1 },
        { XEnum::ToolType::EdgeCounter, 1 },
        { XEnum::ToolType::CircleHasOrNot, 1 },
        { XEnum::ToolType::CharIdentify, 1 },
        { XEnum::ToolType::ScanCode, 1 },
        { XEnum::ToolType::ColorRecognition, 1 },
    };
    ToolSettingPage *tools = toolListAfterACancelledAdd();
    ASSERT_NE(tools, nullptr);
    ToolEditPage *host = tools->toolEditor();
    auto *add = tools->toolList()->findChild<QPushButton *>("pushButton_tools");

    for (const Case &c : cases) {
        const int type = int(c.type);
        SCOPED_TRACE(XEnum::toQString(c.type).toStdString());
        answer = [type](const ModalRequest &request) {
            return request.kind == QLatin1String("ToolSelectDialog") ? type : 1;
        };
        sensor->clearReceived();
        add->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
        const QString uuid = host->editedToolData().Uuid;
        const auto testsOfTheTool = [&] {
            int count = 0;
            for (const emulator::ReceivedMessage &message : sensor->received()) {
                if (message.json.value("Order").toString().startsWith(QLatin1String("Algor"))
                    && message.json.value("ToolUuid").toString() == uuid)
                    ++count;
            }
            return count;
        };
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return testsOfTheTool() >= c.tests && !NetworkAccess::instance()->isBusy(); }, 5000));
        // A re-test would follow the last widget change by the pages' live-test delay (500 ms).
        QTest::qWait(700 * sanitizerSlowdown());
        EXPECT_EQ(testsOfTheTool(), c.tests);

        WizardStepTest::hostButton(host, "pushButton_cancel")->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tools->currentIndex() == 0 && !NetworkAccess::instance()->isBusy(); }, 5000))
            << boxes.join('|').toStdString();
    }
}

} // namespace
} // namespace kavrin::test
