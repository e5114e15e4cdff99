// The steps of a tool's journey through the program's setting wizard that the whole-program tool tests share: the
// tool list, a tool opened from its row, its result on the picture, and "完成" with the tool as the sensor saves it.
//
//     class MyToolTest : public ToolJourneyTest {};
//     openTemplateStep();
//     ToolSettingPage *tools = toTheToolList();
//     ASSERT_TRUE(openListedTool(tools, uuid));
#pragma once

#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

namespace kavrin::test {

// The steps of a tool's journey that every type shares.
class ToolJourneyTest : public WizardStepTest
{
protected:
    // The shown button of that name in the program's window: the pages keep hidden twins in their sub-pages.
    QPushButton *shownButton(const char *name) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>(QLatin1String(name))) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

    // From the template step, "下一步" to the tool step's list (what the sensor received before is forgotten).
    ToolSettingPage *toTheToolList()
    {
        wizard->findChild<QPushButton *>("pushButton_next")->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
            return nullptr;
        sensor->clearReceived();
        return wizard->toolPage();
    }

    FormImage *imagePage() const { return dynamic_cast<FormImage *>(workspace(1)->imagePage()); }

    // The edit button of the tool's row in the list: true once the editor shows the tool.
    bool openListedTool(ToolSettingPage *tools, const QString &uuid)
    {
        for (ToolItemData *row : tools->toolList()->rows()) {
            if (row->toolData().Uuid == uuid) {
                row->findChild<QPushButton *>("EditToolBtn")->click();
                return QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000);
            }
        }
        return false;
    }

    // The picture shows the result of that tool alone.
    bool showsTheTool(const QString &uuid)
    {
        const QJsonArray entries = imagePage()->view()->resultContent().value("ResultList").toArray();
        return entries.size() == 1 && entries.first().toObject().value("ToolUuid").toString() == uuid;
    }

    bool listed(ToolSettingPage *tools, const QString &uuid) const
    {
        for (ToolItemData *row : tools->toolList()->rows()) {
            if (row->toolData().Uuid == uuid)
                return true;
        }
        return false;
    }

    // "完成" from whichever step the wizard shows: the tool as the sensor received it in UpdateProject, empty when
    // the project came without it.
    QJsonObject finishAndSavedTool(const QString &uuid)
    {
        while (wizard->currentStep() < 3) {
            const int next = wizard->currentStep() + 1;
            // The wizard takes one click per turn of the event loop.
            if (!QTest::qWaitFor([&] { return !wizard->isTakingAClick(); }, 5000))
                return QJsonObject();
            nextButton()->click();
            if (!QTest::qWaitFor([&] { return wizard->currentStep() == next; }, 5000))
                return QJsonObject();
        }
        if (!finishOnTheOutputStep())
            return QJsonObject();
        for (const QJsonValue &tool :
             emulator::currentTemplateTools(sensor->receivedWithOrder("UpdateProject").first())) {
            if (tool.toObject().value("Uuid").toString() == uuid)
                return tool.toObject();
        }
        return QJsonObject();
    }
};

} // namespace kavrin::test
