// A code reading tool added on the setting wizard's tool step of the program, over the emulated sensor: its first test
// reaches the sensor, and the codes the sensor decodes, with their grades, are listed in the table under the picture.
#include "support/facecontrast.h"
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "results/codedatatablewidget.h"
#include "results/formimage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "widgets/appstyle.h"

#include <QDir>
#include <QRadioButton>

namespace kavrin::test {
namespace {

const int ScanType = int(XEnum::ToolType::ScanCode);

class ProgramScanCodeStepTest : public WizardStepTest
{
protected:
    // Adds the code reading tool and waits for its first test and the table rows of its result; null on failure.
    ToolWidget *addCodeTool()
    {
        tools = addToolOnTheToolStep(ScanType);
        if (!tools)
            return nullptr;
        ToolWidget *page = tools->toolEditor()->toolPage(ScanType);
        images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
        table = images ? images->findChild<CodeDataTableWidget *>("codeCodeTableWidget") : nullptr;
        if (!page || !table)
            return nullptr;
        if (!QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorScanCodeOnce").isEmpty(); }, 5000))
            return nullptr;
        return QTest::qWaitFor([&] { return table->rowCount() == 2; }, 5000) ? page : nullptr;
    }

    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
        return texts;
    }

    ToolSettingPage *tools = nullptr;
    FormImage *images = nullptr;
    CodeDataTableWidget *table = nullptr;
};

TEST_F(ProgramScanCodeStepTest, aToolAddedOnTheToolStepListsTheDecodedCodesAndTheirGradesUnderThePicture)
{
    ToolWidget *page = addCodeTool();
    ASSERT_NE(page, nullptr) << boxes.join('|').toStdString();
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "ScanCode");
    const QJsonObject sent = sensor->receivedWithOrder("AlgorScanCodeOnce").first();
    EXPECT_EQ(sent.value("ToolUuid").toString(), tools->toolEditor()->editedToolData().Uuid);

    // The sensor's two codes, in its order, with the overall grade and the six 1-D grades.
    EXPECT_EQ(row(0), (QStringList { "KV-0042-A", "CODE128", "A", "A", "A", "A", "B", "A", "A" }));
    EXPECT_EQ(row(1), (QStringList { "5901234123457", "EAN13", "C", "B", "C", "A", "C", "B", "A" }));

    // A new tool grades nothing, so the table waits hidden; with 1-D grading on (a stored tool's setting: the page
    // keeps the grading section hidden) it shows under the picture.
    EXPECT_FALSE(table->isVisible());
    page->findChild<QRadioButton *>("radioButton_oneCodeLevel")->click();
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(workspace(1)->config()->currentProjectConfig().IsShowCodeData);
    const QWidget *view = images->view();
    // The layout places the shown table on its next pass.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return table->mapToGlobal(QPoint(0, 0)).y() >= view->mapToGlobal(QPoint(0, view->height())).y(); }, 3000))
        << table->mapToGlobal(QPoint(0, 0)).y() << " vs " << view->mapToGlobal(QPoint(0, view->height())).y();
    EXPECT_EQ(table->rowCount(), 2);

    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(size);
        EXPECT_TRUE(settleAfterTimer(window.get(), "fitTimer")); // the picture is fitted a while after a resize
        expectReadableWindow(&*window,
                             QStringLiteral("scancode/program_table_%1x%2.png").arg(size.width()).arg(size.height()));
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
