// A character identification tool added on the setting wizard's tool step of the program, over the emulated sensor:
// the sensor finds the characters of the template, one it cannot read is cut out, labelled in the sample dialog and
// trained, and the online test then shows the sensor reading every character, its boxes drawn in the image view.
#include "support/facecontrast.h"
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "support/emulator/workspaceresponder.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/charidentify.h"
#include "toolpages/ocraddsample.h"
#include "widgets/appstyle.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kavrin::test {
namespace {

const int OcrType = int(XEnum::ToolType::CharIdentify);

class ProgramCharIdentifyStepTest : public WizardStepTest
{
protected:
    // The tool's entry of the result the view shows last.
    static QJsonObject shownEntry(const RoiGraphicsView *view, const QString &toolUuid)
    {
        for (const QJsonValue &value : view->resultContent().value("ResultList").toArray()) {
            if (value.toObject().value("ToolUuid").toString() == toolUuid)
                return value.toObject();
        }
        return QJsonObject();
    }

    static QStringList readLabels(const QJsonObject &entry)
    {
        QStringList labels;
        for (const QJsonValue &character : entry.value("ResultList").toArray())
            labels << character.toObject().value("Label").toString();
        return labels;
    }

    static QStringList labelsOf(const QJsonObject &result)
    {
        QStringList labels;
        for (const QJsonValue &tool : result.value("ResultList").toArray())
            labels << readLabels(tool.toObject());
        return labels;
    }

    static QStringList boxTexts(const RoiGraphicsView *view)
    {
        XStruct::RoiDataList boxes;
        view->getOcrRoiDataList(boxes);
        QStringList texts;
        for (const XStruct::RoiData &box : boxes)
            texts << box.text;
        return texts;
    }
};

TEST_F(ProgramCharIdentifyStepTest, aCharacterTrainedOnASampleLabelledOnThePcIsReadWithTheOthersAndDrawnInTheView)
{
    ToolSettingPage *tools = addToolOnTheToolStep(OcrType);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    auto *page = dynamic_cast<CharIdentify *>(host->toolPage(OcrType));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    const QString toolUuid = host->editedToolData().Uuid;
    // The part carries "B7/3"; the sensor's own font reads no "/".
    ASSERT_EQ(responder->printedCharacters().size(), 4);
    // A new tool has nothing trained yet.
    EXPECT_FALSE(workspace(1)->config()->getIsTrainOK());

    // The new tool opens on its area editor, and its region is tested at once: the sensor finds four characters.
    // Confirmed and a parameter touched, the host tests the tool again, its reply reports the tool trained, and the
    // boxes found become the template's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxTexts(view).size() == 4; }, 5000)) << boxes.join('|').toStdString();
    page->findChild<QPushButton *>("pushButton_editConfirm")->click();
    page->findChild<QPushButton *>("pushButton_filter_ok")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->config()->getIsTrainOK(); }, 5000))
        << boxes.join('|').toStdString();
    // The trained reply's characters reach the page's outputs and the picture.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return readLabels(shownEntry(view, toolUuid)) == QStringList({ "B", "7", "", "3" });
        },
        5000));
    EXPECT_EQ(page->outputs().size(), 4u);
    EXPECT_EQ(boxTexts(view).size(), 4);
    EXPECT_EQ(readLabels(shownEntry(view, toolUuid)), QStringList({ "B", "7", "", "3" }));
    EXPECT_EQ(shownEntry(view, toolUuid).value("Success").toString(), "NG");

    // "增加样本": the sensor cuts out the four boxes, the user types the character it could not read.
    page->findChild<QPushButton *>("pushButton_sampleEdit")->click();
    int offered = -1;
    answer = [&](const ModalRequest &request) {
        auto *dialog = qobject_cast<OcrAddSample *>(request.dialog);
        if (!dialog)
            return 1;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog->findChildren<QLineEdit *>("lineEditObjectName").size() == 4; }, 5000));
        QList<QLineEdit *> rows = dialog->findChildren<QLineEdit *>("lineEditObjectName");
        offered = rows.size();
        if (offered != 4)
            return 0;
        std::sort(rows.begin(), rows.end(), [](QLineEdit *a, QLineEdit *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        rows.at(2)->setText("/");
        Q_EMIT rows.at(2)->editingFinished();
        dialog->findChild<QPushButton *>("pushButton_confirm")->click();
        return 0;
    };
    sensor->clearReceived();
    page->findChild<QPushButton *>("pushButton_addSample")->click();
    ASSERT_EQ(offered, 4) << boxes.join('|').toStdString();
    EXPECT_TRUE(sensor->receivedWithOrder("AlgorCharIdentifyOnce").value(0).value("needCrop").toBool());

    // The library of one sample goes for training with the typed label on its box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorCharIdentifyTrain").isEmpty(); }, 5000));
    const QJsonObject trained
        = emulator::WorkspaceResponder::testedTool(sensor->receivedWithOrder("AlgorCharIdentifyTrain").first())
              .value("OcrData")
              .toObject();
    const QJsonArray library = trained.value("RegisteredSamples").toObject().value("SampleArray").toArray();
    ASSERT_EQ(library.size(), 1);
    EXPECT_EQ(library.first().toObject().value("label").toString(), "/");
    EXPECT_EQ(labelsOf(trained.value("OCRResult").toObject()), QStringList({ "", "", "/", "" }));
    page->findChild<QPushButton *>("pushButton_closeSample")->click();

    // The online test: the sensor now reads all four, the view draws them, and the paused run leaves the read boxes
    // with their characters in the view.
    QPushButton *online = hostButton(host, "pushButton_onlineTest");
    ASSERT_NE(online, nullptr);
    online->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorCharIdentifyCycle").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return readLabels(shownEntry(view, toolUuid)) == QStringList({ "B", "7", "/", "3" });
        },
        5000))
        << readLabels(shownEntry(view, toolUuid)).join(',').toStdString();
    EXPECT_EQ(shownEntry(view, toolUuid).value("Success").toString(), "OK");
    hostButton(host, "pushButton_runStop")->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return boxTexts(view) == QStringList({ "B", "7", "/", "3" });
        },
        5000))
        << boxTexts(view).join(',').toStdString();

    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(size);
        EXPECT_TRUE(settleAfterTimer(window.get(), "fitTimer")); // the picture is fitted a while after a resize
        expectReadableWindow(
            &*window, QStringLiteral("charidentify/program_reading_%1x%2.png").arg(size.width()).arg(size.height()));
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
