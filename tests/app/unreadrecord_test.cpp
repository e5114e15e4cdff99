// A stored record too long to read whole: the connect tells which records of which project were not read, in one
// box, and a save of that project is refused with the same reason rather than writing defaults over them; a project
// list longer than a sensor holds is named in the same box.
#include "wizardstepfixture.h"

#include "model/listlimits.h"
#include "outputmodel/formatview.h"
#include "outputmodel/formatviewdata.h"

#include <QPushButton>

namespace kavrin::test {
namespace {

// An output configuration with one custom logic entry too many, and a first element with one picture name part
// too many: two records of the current project the reader refuses. Returns the project's name.
QString spoilTwoRecordsOfTheCurrentProject(QJsonObject &configuration)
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
    return project.value("Name").toString();
}

class UnreadRecordTest : public WizardStepTest
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        m_projectName = spoilTwoRecordsOfTheCurrentProject(configuration);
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

// A sensor's project list: how many numbered projects it holds, whether its default project is listed on top, and
// whether a record of the current project is refused as well.
struct ProjectList
{
    const char *name;
    int numbered;
    bool defaultListed;
    bool refusedRecordToo;
};

void PrintTo(const ProjectList &list, std::ostream *out)
{
    *out << list.name;
}

class UnreadProjectListTest : public WizardStepTest, public ::testing::WithParamInterface<ProjectList>
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        const ProjectList list = GetParam();
        if (list.refusedRecordToo)
            m_projectName = spoilTwoRecordsOfTheCurrentProject(configuration);
        QJsonArray index;
        if (list.defaultListed)
            index.append(QJsonObject { { "Uuid", "Default" }, { "Name", "Default" }, { "SerialNumber", -1 } });
        QJsonObject current = configuration.value("ProjectIndexList").toArray().first().toObject();
        index.append(current);
        for (int i = 1; i < list.numbered; ++i) {
            current.insert("Uuid", QStringLiteral("{00000000-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
            current.insert("Name", QStringLiteral("P%1").arg(i));
            current.insert("SerialNumber", i % XStruct::MaxProjectNumber);
            index.append(current);
        }
        configuration.insert("ProjectIndexList", index);
    }

    QString m_projectName;
};

// 连接 in the device list: one box names every list the connect could not read, the project list among them; a list
// a sensor can hold is read and named in none.
TEST_P(UnreadProjectListTest, theConnectNamesAProjectListOverItsCapInItsBox)
{
    const ProjectList list = GetParam();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clickConnectOnFirstRow(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
        << boxes.join('|').toStdString();
    const QString listText = QStringLiteral("传感器的方案列表超出可读取的上限");
    const QStringList told = boxes.filter(QStringLiteral("超出可读取的上限"));
    const bool overCap = list.numbered > XStruct::MaxProjectNumber;
    if (!overCap && !list.refusedRecordToo) {
        EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
        EXPECT_EQ(workspace(1)->config()->getProjectIndexList().size(), list.numbered);
        return;
    }
    ASSERT_EQ(told.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(told.first().contains(listText), overCap) << told.first().toStdString();
    EXPECT_EQ(told.first().contains(
                  QStringLiteral("ProjectIndexList (%1 > %2)").arg(list.numbered).arg(XStruct::MaxProjectNumber)),
              overCap)
        << told.first().toStdString();
    EXPECT_EQ(told.first().contains(QStringLiteral("“%1”中以下记录").arg(m_projectName)), list.refusedRecordToo)
        << told.first().toStdString();
    if (overCap) {
        EXPECT_TRUE(workspace(1)->config()->getProjectIndexList().isEmpty());
    }
}

const ProjectList projectLists[] = {
    { "OneOverTheCap", XStruct::MaxProjectNumber + 1, false, false },
    { "OneOverTheCapBesideTheDefault", XStruct::MaxProjectNumber + 1, true, false },
    { "OverTheCapWithARefusedRecord", XStruct::MaxProjectNumber + 1, false, true },
    { "AtTheCapWithTheDefault", XStruct::MaxProjectNumber, true, false },
};
INSTANTIATE_TEST_SUITE_P(Lists, UnreadProjectListTest, ::testing::ValuesIn(projectLists),
                         [](const ::testing::TestParamInfo<ProjectList> &info) { return info.param.name; });

} // namespace
} // namespace kavrin::test
