// A stored record too long to read whole: the connect tells which records of which project were not read, in one
// box, and a save of that project is refused with the same reason rather than writing defaults over them.
#include "wizardstepfixture.h"

#include "model/listlimits.h"
#include "outputmodel/formatview.h"
#include "outputmodel/formatviewdata.h"

#include <QPushButton>

namespace kavrin::test {
namespace {

class UnreadRecordTest : public WizardStepTest
{
protected:
    // An output configuration with one custom logic entry too many, and a first element with one picture name part
    // too many: two records of the current project the reader refuses.
    void prepareConfiguration(QJsonObject &configuration) override
    {
        dravel::om::FormatViewData output = dravel::om::FormatView::makeDefault().data();
        output.customLogicData.listCustomLogicalData[0].assiociateToolList.resize(XStruct::maxLogicTools() + 1);
        QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
        project.insert("ViewData", QString::fromStdString(dravel::om::formatViewDataToText(output)));
        QJsonArray templates = project.value("TemplateList").toArray();
        QJsonObject templ = templates.first().toObject();
        QJsonArray elements = templ.value("ElementList").toArray();
        QJsonObject element = elements.first().toObject();
        QJsonArray parts;
        for (int i = 0; i <= XStruct::MaxImageRenameParts; ++i)
            parts.append(QJsonObject());
        element.insert("ImageRenameFormatList", parts);
        elements.replace(0, element);
        templ.insert("ElementList", elements);
        templates.replace(0, templ);
        project.insert("TemplateList", templates);
        configuration.insert("CurrentProjectConfig", project);
        m_projectName = project.value("Name").toString();
    }

    QStringList connectBoxes() const { return boxes.filter(QStringLiteral("中以下记录超出可读取的上限")); }

    QString m_projectName;
};

TEST_F(UnreadRecordTest, theConnectTellsBothRecordsInOneBoxAndTheSaveLeavesThemOnTheSensor)
{
    openTemplateStep();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(connectBoxes().size(), 1) << boxes.join('|').toStdString();
    const QString told = connectBoxes().first();
    EXPECT_TRUE(told.contains(QStringLiteral("“%1”").arg(m_projectName))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ImageRenameFormatList (%1 > %2)")
                                  .arg(XStruct::MaxImageRenameParts + 1)
                                  .arg(XStruct::MaxImageRenameParts)))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ViewData: output configuration refused: too long a list "
                                             "assiociateToolList")))
        << told.toStdString();

    for (int step : { 2, 3 }) {
        runQueuedWork(); // the wizard takes one click per turn of the event loop
        nextButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
            << boxes.join('|').toStdString();
    }
    sensor->clearReceived();
    boxes.clear();
    runQueuedWork();
    nextButton()->click(); // 完成
    const QString refusal = QStringLiteral("方案中以下记录未能完整读取");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.filter(refusal).isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes.filter(refusal).first().contains(QStringLiteral("assiociateToolList")));
    EXPECT_TRUE(boxes.filter(refusal).first().contains(QStringLiteral("ImageRenameFormatList")));
    EXPECT_TRUE(sensor->receivedWithOrder("UpdateProject").isEmpty());
    EXPECT_TRUE(connectBoxes().isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(wizard->currentStep(), 3);
}

} // namespace
} // namespace kavrin::test
