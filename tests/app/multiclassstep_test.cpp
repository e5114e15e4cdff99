// A multi-class tool added on the setting wizard's tool step of the program, over the emulated sensor: two regions
// drawn in the view, their crops labelled in the sample dialog and listed by label, then every sample deleted, the
// tool confirmed and reopened without them.
#include "wizardstepfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "support/emulator/workspaceresponder.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/multiclassification.h"
#include "toolpages/ocraddsample.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace kavrin::test {
namespace {

class ProgramMultiClassStepTest : public WizardStepTest
{
protected:
    static QStringList rowLabels(QTableWidget *table)
    {
        QStringList labels;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 0)))
                labels << label->text();
        }
        return labels;
    }

    XStruct::ToolData storedTool(const QString &uuid)
    {
        for (const XStruct::TemplateData &templ : workspace(1)->config()->currentProjectConfig().TemplateList) {
            for (const auto &element : templ.ElementList) {
                for (const XStruct::ToolData &tool : element.ToolDataList) {
                    if (tool.Uuid == uuid)
                        return tool;
                }
            }
        }
        return XStruct::ToolData();
    }
};

TEST_F(ProgramMultiClassStepTest, cropsLabelledInTheDialogAreListedByLabelAndStayGoneAfterDeleteAllConfirmAndReopen)
{
    const int multiClass = int(XEnum::ToolType::MultiClassification);
    ToolSettingPage *tools = addToolOnTheToolStep(multiClass);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    auto *page = dynamic_cast<MultiClassification *>(host->toolPage(multiClass));
    ASSERT_NE(page, nullptr);
    const QString toolUuid = host->editedToolData().Uuid;
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    auto *table = page->findChild<QTableWidget *>("tableWidget_registeredSamples");
    auto *count = page->findChild<QLabel *>("label_sampleLabelCount");

    // The area editor asks once for a crop; the sensor has no region to cut yet and no dialog waits for it. Two
    // regions added with the image page's "+", one per visit: each added region drops the labels of the last ones.
    page->findChild<QPushButton *>("pushButton_areaEdit")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000));
    auto *add = images->findChild<QPushButton *>("pushButton_add");
    ASSERT_NE(add, nullptr);
    add->click();
    page->findChild<QPushButton *>("pushButton_editConfirm")->click();
    EXPECT_FALSE(page->regionResult().isEmpty());
    page->findChild<QPushButton *>("pushButton_areaEdit")->click();
    add->click();
    EXPECT_TRUE(page->regionResult().isEmpty());
    page->findChild<QPushButton *>("pushButton_editConfirm")->click();
    ASSERT_EQ(images->multiClsRois().size(), 2);
    // The area editor's crop is answered, its results pushed and shown, before the sample editor asks for its own.
    auto *cost = page->findChild<QLabel *>("lb_algorCost");
    ASSERT_NE(cost, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return responder->testsOutstanding() == 0 && sensor->unsentBytes() == 0 && cost->text() == "8 ms"; },
        5000))
        << cost->text().toStdString();

    // "增加样本" in the sample editor: the sensor crops the two regions, the user labels them.
    page->findChild<QPushButton *>("pushButton_sampleEdit")->click();
    int offered = -1;
    answer = [&](const ModalRequest &request) {
        auto *dialog = qobject_cast<OcrAddSample *>(request.dialog);
        if (!dialog)
            return 1;
        const bool cropped = QTest::qWaitFor(
            [&] { return dialog->findChildren<QLineEdit *>("lineEditObjectName").size() == 2; }, 5000);
        QList<QLineEdit *> rows = dialog->findChildren<QLineEdit *>("lineEditObjectName");
        offered = rows.size();
        if (!cropped)
            return 0;
        std::sort(rows.begin(), rows.end(), [](QLineEdit *a, QLineEdit *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        rows.at(0)->setText("7");
        Q_EMIT rows.at(0)->editingFinished();
        rows.at(1)->setText("2");
        Q_EMIT rows.at(1)->editingFinished();
        dialog->findChild<QPushButton *>("pushButton_confirm")->click();
        return 0;
    };
    const int before = sensor->receivedWithOrder("AlgorTemplateSourceOnce").size();
    page->findChild<QPushButton *>("pushButton_addSample")->click();
    ASSERT_EQ(offered, 2) << boxes.join('|').toStdString();
    const QJsonObject cropRequest = sensor->receivedWithOrder("AlgorTemplateSourceOnce").value(before);
    EXPECT_EQ(cropRequest.value("ToolUuid").toString(), toolUuid);

    // Listed by label, digits in order, with the sensor's 100 x 100 crops.
    ASSERT_EQ(page->samples().size(), 2u);
    EXPECT_EQ(page->samples()[0].label, "7");
    EXPECT_EQ(page->samples()[0].image.rows, 100);
    EXPECT_EQ(page->samples()[1].image.cols, 100);
    EXPECT_EQ(rowLabels(table), QStringList({ "2", "7" }));
    EXPECT_EQ(count->text(), QStringLiteral("（2）"));
    // The new library goes to the sensor, and the next live test trains on it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QJsonObject &sent : sensor->receivedWithOrder("AlgorTemplateSourceOnce")) {
                if (emulator::WorkspaceResponder::testedTool(sent).value("NeedTrain").toBool())
                    return true;
            }
            return false;
        },
        5000));
    const QJsonObject added = emulator::WorkspaceResponder::testedTool(
        sensor->receivedWithOrder("AlgorTemplateSourceOnce").value(before + 1));
    EXPECT_TRUE(added.value("OcrData").toObject().value("IsAddSample").toBool());
    EXPECT_EQ(
        added.value("OcrData").toObject().value("RegisteredSamples").toObject().value("SampleArray").toArray().size(),
        2);

    // "Delete all", confirmed, the tool confirmed and opened again: no sample comes back.
    answer = [](const ModalRequest &) { return 1; };
    page->findChild<QPushButton *>("pushButton_deleteAllSample")->click();
    EXPECT_TRUE(boxes.contains(QStringLiteral("确定要删除所有样本?")));
    EXPECT_EQ(table->rowCount(), 0);
    page->findChild<QPushButton *>("pushButton_closeSample")->click();
    // Outside offline mode a multi-class tool has the host's online test panel, with its own confirm.
    QPushButton *confirm = hostButton(host, "pushButton_confirm_offline");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, 5000));
    confirm->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    const XStruct::ToolData stored = storedTool(toolUuid);
    ASSERT_EQ(stored.Uuid, toolUuid);
    EXPECT_TRUE(stored.ResigteredSamples.value("SampleArray").toArray().isEmpty());

    ToolItemData *row = nullptr;
    for (ToolItemData *candidate : tools->toolList()->rows()) {
        if (candidate->toolData().Uuid == toolUuid)
            row = candidate;
    }
    ASSERT_NE(row, nullptr);
    row->findChild<QPushButton *>("EditToolBtn")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    EXPECT_TRUE(page->samples().empty());
    page->findChild<QPushButton *>("pushButton_sampleEdit")->click();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(count->text(), QStringLiteral("（0）"));
}

} // namespace
} // namespace kavrin::test
