// The setting wizard's output step in the program, over the emulated sensor: "下一步" from the tool step shows the
// project's tools in the output page's default "OK" and "NG" states; an edited state reaches the sensor with "完成"
// while a measurement test sent before left the project alone; and the step fits the window in Chinese and English
// with the page's texts in the language chosen (grabbed to KAVRIN_GALLERY_DIR when it is set).
#include "wizardstepfixture.h"

#include "app/appresources.h"
#include "builttranslations.h"
#include "model/outputsettings.h"
#include "output/mzoutputmidware.h"
#include "outputmodel/formatview.h"
#include "support/textfit.h"
#include "widgets/lrbutton.h"
#include "wizard/wizardsteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace kavrin::test {
namespace {

namespace om = dravel::om;

// The Chinese texts shown inside root: labels, buttons and table headers that a language switch left behind.
QStringList shownChineseTexts(QWidget *root)
{
    const auto chinese = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    };
    QStringList found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QStringList texts;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *table = qobject_cast<QTableWidget *>(widget); table && table->horizontalHeader()->isVisible()) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    texts << header->text();
            }
        }
        for (const QString &text : qAsConst(texts)) {
            if (chinese(text))
                found << widget->objectName() + ": " + text;
        }
    }
    return found;
}

class ProgramOutputStepTest : public WizardStepTest
{
protected:
    // From the template step, "下一步" twice: the output step's page, null on failure.
    MZOutputMidWare *openOutputStep()
    {
        openTemplateStep();
        if (HasFatalFailure())
            return nullptr;
        for (int step : { 2, 3 }) {
            QTest::qWait(50); // the wizard takes one click per turn of the event loop
            nextButton()->click();
            if (!QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
                return nullptr;
        }
        return dynamic_cast<MZOutputMidWare *>(wizard->outputStep()->page());
    }

    QPushButton *nextButton() const { return wizard->findChild<QPushButton *>("pushButton_next"); }

    QStringList projectTools() const
    {
        QStringList names;
        for (const XStruct::ToolData &tool :
             workspace(1)->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList)
            names << tool.Name;
        return names;
    }

    QByteArray projectOnThePc() const
    {
        const std::shared_ptr<ConfigData> config = workspace(1)->config();
        return QJsonDocument(config->projectConfigToJson(config->currentProjectConfig())).toJson();
    }
};

TEST_F(ProgramOutputStepTest, nextFromTheToolStepShowsTheProjectsToolsInTheDefaultOkAndNgStates)
{
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    EXPECT_TRUE(output->contentWidget()->isVisible());
    auto *states = output->contentWidget()->findChild<QTableWidget *>("tableWidget_format_list");
    ASSERT_NE(states, nullptr);
    QStringList shownStates;
    for (int row = 0; row < states->rowCount(); ++row) {
        if (auto *name = qobject_cast<QLineEdit *>(states->cellWidget(row, 1)))
            shownStates << name->text();
    }
    EXPECT_EQ(shownStates, (QStringList { "OK", "NG" }));
    for (int row = 0; row < states->rowCount(); ++row) {
        auto *edit = states->cellWidget(row, 2)->findChild<QPushButton *>();
        ASSERT_NE(edit, nullptr) << row;
        EXPECT_FALSE(edit->icon().pixmap(16, 16).isNull()) << "no edit icon in row " << row;
    }

    const QStringList tools = projectTools();
    ASSERT_EQ(tools.size(), 3);
    const om::FormatViewData &shown = output->controller().displayFormatView().data();
    ASSERT_EQ(shown.stateViewDatas.size(), 2u);
    for (size_t state = 0; state < 2; ++state) {
        QStringList names;
        for (const om::ToolItem &item : shown.stateViewDatas[state].toolItems) {
            names << QString::fromStdString(item.name);
            EXPECT_EQ(item.left, state == 0);
        }
        EXPECT_EQ(names, tools) << state;
    }
}

TEST_F(ProgramOutputStepTest, anEditedStateGoesOutWithFinishAndAMeasurementTestBeforeLeavesTheProjectAlone)
{
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    QWidget *content = output->contentWidget();
    const QStringList tools = projectTools();
    ASSERT_FALSE(tools.isEmpty());

    // The "NG" state's editor: its first tool now counts when it is OK; "确定" is the wizard's reused button.
    auto *states = content->findChild<QTableWidget *>("tableWidget_format_list");
    ASSERT_EQ(states->rowCount(), 2);
    states->cellWidget(1, 2)->findChild<QPushButton *>()->click();
    ASSERT_EQ(nextButton()->text(), "确定");
    auto *editor = content->findChild<QTabWidget *>("tabWidgetOutStatus")->currentWidget();
    auto *firstTool = qobject_cast<LRButton *>(editor->findChild<QTableWidget *>("toolsTable")->cellWidget(0, 1));
    ASSERT_NE(firstTool, nullptr);
    ASSERT_EQ(firstTool->status(), LRButton::Right);
    firstTool->findChildren<QPushButton *>().first()->click();
    ASSERT_EQ(firstTool->status(), LRButton::Left);
    QTest::qWait(50);
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextButton()->text() == "完成"; }, 5000))
        << nextButton()->text().toStdString();
    EXPECT_EQ(wizard->currentStep(), 3);

    // A measurement tried on the step: the sensor gets a project that outputs only the measurement, the PC's project
    // stays as it was.
    const QByteArray before = projectOnThePc();
    om::FormatViewData tried = output->controller().displayFormatView().data();
    tried.tmpMeasureData.measureUuid = "{measure-under-test}";
    tried.tmpMeasureData.measureType = "MeasureTool";
    sensor->clearReceived();
    ASSERT_TRUE(output->sendTestOutputConfig(MZOutputMidWare::OutputTestKind::Measure, tried, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("Set").isEmpty(); }, 5000));
    const QJsonObject testElement = sensor->receivedWithOrder("Set")
                                        .first()
                                        .value("TemplateList")
                                        .toArray()
                                        .first()
                                        .toObject()
                                        .value("ElementList")
                                        .toArray()
                                        .first()
                                        .toObject();
    EXPECT_TRUE(testElement.value("HasMeasure").toBool());
    EXPECT_EQ(testElement.value("Measures").toArray().size(), 1);
    EXPECT_EQ(projectOnThePc(), before);

    // "完成": the project goes out with the edited state, whole in ViewData and converted in its element.
    sensor->clearReceived();
    QTest::qWait(50);
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    const om::FormatViewData stored = om::formatViewDataFromText(saved.value("ViewData").toString().toStdString());
    ASSERT_EQ(stored.stateViewDatas.size(), 2u);
    ASSERT_EQ(stored.stateItems.size(), 2u);
    EXPECT_EQ(stored.stateItems[1].defs, "NG");
    std::vector<bool> okInNg;
    for (const om::ToolItem &item : stored.stateViewDatas[1].toolItems)
        okInNg.push_back(item.left);
    std::vector<bool> edited(size_t(tools.size()), false);
    edited[0] = true;
    EXPECT_EQ(okInNg, edited);

    for (const QJsonValue &templ : saved.value("TemplateList").toArray()) {
        const QJsonObject element = templ.toObject().value("ElementList").toArray().first().toObject();
        EXPECT_TRUE(element.value("Measures").toArray().isEmpty()) << "the measurement test reached the project";
        // The NG state's condition per tool: 1 where the tool must be OK.
        QMap<QString, int> ngConditions;
        QStringList savedStates;
        for (const QJsonValue &entry : element.value("OutputFormatList").toArray()) {
            const OutputStateData state = OutputStateData().fromProtocol(entry.toObject().value("Protocol").toObject());
            savedStates << state.stateDefs;
            if (state.stateDefs != "NG")
                continue;
            for (const OutputStatePost &post : state.postList)
                ngConditions.insert(post.toolsList.join(','), post.okng);
        }
        EXPECT_EQ(savedStates, (QStringList { "OK", "NG" }));
        QMap<QString, int> expected;
        for (const QString &tool : tools)
            expected.insert(tool, tool == tools.first() ? 1 : 0);
        EXPECT_EQ(ngConditions, expected);
    }
}

// The output step at the two window sizes of the look review, in Chinese and English, with the program's style
// sheet: no text of the step is cut.
TEST_F(ProgramOutputStepTest, theStepShowsEveryTextWholeAt1366x768And1920x1080)
{
    initAppResources();
    QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const BuiltTranslations translations;
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();

    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(screen);
        for (const int language : { 0, 1 }) {
            ASSERT_TRUE(window->switchLanguage(language, false));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QTest::qWait(100);
            const QString name = QStringLiteral("outputstep_%1x%2_%3")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(language == 0 ? "zh" : "en");
            EXPECT_EQ(cutTexts(output->contentWidget()).join('\n').toStdString(), "") << name.toStdString();
            if (language == 1)
                EXPECT_EQ(shownChineseTexts(wizard).join('\n').toStdString(), "") << name.toStdString();
            // The states' edit cells show their light icon on the dark page, not on a light button face.
            auto *states = output->contentWidget()->findChild<QTableWidget *>("tableWidget_format_list");
            for (int row = 0; row < states->rowCount(); ++row) {
                const QWidget *edit = states->cellWidget(row, 2)->findChild<QPushButton *>();
                const QImage cell = window->grab(QRect(edit->mapTo(window.get(), QPoint()), edit->size())).toImage();
                int light = 0;
                for (int y = 0; y < cell.height(); ++y) {
                    for (int x = 0; x < cell.width(); ++x)
                        light += qGray(cell.pixel(x, y)) > 160 ? 1 : 0;
                }
                EXPECT_LT(light * 2, cell.width() * cell.height()) << name.toStdString() << " row " << row;
            }
            if (!gallery.isEmpty()) {
                EXPECT_TRUE(window->grab().save(QDir(gallery).filePath(name + ".png"))) << name.toStdString();
            }
        }
    }
    window->switchLanguage(0, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
