// An output step page over a workspace whose setting wizard records what the page asks of it (collecting the step
// pages' settings, the light), for the single runs and transforms against the emulated sensor.
#pragma once

#include "pagefixture.h"

#include "outputformat/formatwidget.h"
#include "support/standinpages.h"

#include <QJsonObject>
#include <QStringList>
#include <QWidget>

namespace kavrin::test {

// A workspace with only a setting wizard, which logs what the page asks of it: collecting the step pages' settings
// and the light.
class WizardOnlyPages : public StandInPages
{
public:
    explicit WizardOnlyPages(QStringList &log)
        : m_log(log)
    { }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        return new StandInWizard(parent, [&log = m_log](const QString &call) {
            if (call.startsWith(QLatin1String("wizard.collectPageSettings"))
                || call.startsWith(QLatin1String("wizard.setLightValue")))
                log << call;
        });
    }

private:
    QStringList &m_log;
};

class RunPageTest : public OutputPageTest
{
protected:
    void SetUp() override { WorkspacePageFactory::install(std::make_shared<WizardOnlyPages>(log)); }
    void TearDown() override
    {
        OutputPageTest::TearDown();
        WorkspacePageFactory::install(nullptr);
    }

    // A linked page over a project of one template with one tool; runs wait at most timeoutMs.
    void makeRunPage(int timeoutMs = 3000)
    {
        makeLinkedPage(false);
        setProjectTools(project(), { projectTool(QStringLiteral("Circle"), XEnum::ToolType::ShapeFindCircle) });
        page->refreshView(0);
        page->setRequestTimeoutForTesting(timeoutMs);
        log.clear();
        sensor->clearReceived();
    }

    dravel::om::FormatWidget *formatPage() const { return page->controller().formatWidget(); }
    dravel::om::FormatViewData &display() { return page->controller().displayFormatView().data(); }

    // The orders the sensor received, heartbeats left out.
    QStringList orders() const
    {
        QStringList found;
        for (const kavrin::emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value(QStringLiteral("Order")).toString();
            if (!order.isEmpty() && order != QLatin1String("HeartBeat"))
                found << order;
        }
        return found;
    }

    QJsonObject lastRequest(const QString &order) const
    {
        const QList<QJsonObject> found = sensor->receivedWithOrder(order);
        return found.isEmpty() ? QJsonObject() : found.last();
    }
};

} // namespace kavrin::test
