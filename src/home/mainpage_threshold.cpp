// The home page's threshold adjustment: live updates from the cards, save and cancel, card selection and tool edit.
#include "comm/communimanager.h"
#include "core/logger.h"
#include "home/blockingrequest.h"
#include "home/mainpage.h"
#include "home/mainpagerequests.h"
#include "home/mainpagestatistics.h"
#include "home/schemerunner.h"
#include "home/thresholdkeys.h"
#include "model/configdata.h"
#include "toolcards/toolshowitems.h"
#include "ui_mainpage.h"
#include "widgets/sensortextlabel.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

#include <QJsonArray>
#include <QListWidget>

namespace {

// Lets the user tune tool thresholds on the home page and opens a tool's editor from its card.
// m_thresholdsSaved is the state of the adjustment: true when idle, false from the first press of
// the adjust button until save or cancel succeeds. Starting an adjustment backs up the project,
// slider moves change the working copy and are sent to the sensor at once, and then either a save
// request is made or the backup is sent and restored. Card selection decides which threshold
// control is open meanwhile.
QString key(XEnum::RequestParamKey name)
{
    return XEnum::toQString(name);
}

// The tools of the project's current template: the first element of the template named CurrentTemplateId.
const XStruct::ToolDataList *currentTemplateTools(const ProjectConfig &project)
{
    return project.toolsOf(project.CurrentTemplateId);
}

// Compared with the configuration's running state in editToolFromCard, where only this value,
// together with m_running, leads to the stop question.
constexpr int CycleState = 2;

} // namespace

// Covers the tools of the current template only. If that template cannot be found the list is null
// and an empty array is sent. The project uuid is a separate argument because saving takes it from
// the configuration, while cancelling takes it from the backup.
QJsonObject MainPage::thresholdContent(const ProjectConfig &project, const QString &projectUuid, bool saveToFile) const
{
    QJsonArray tools;
    if (const XStruct::ToolDataList *list = currentTemplateTools(project)) {
        for (const XStruct::ToolData &tool : *list)
            tools.append(home::savedThresholds(tool));
    }
    return QJsonObject { { key(XEnum::RequestParamKey::ProjectUuid), projectUuid },
                         { key(XEnum::RequestParamKey::TemplateUuid), project.CurrentTemplateId },
                         { key(XEnum::RequestParamKey::MainRunToolParams), tools },
                         { XEnum::toQString(XEnum::MessageKey::SaveToFile), saveToFile } };
}

// The same button begins an adjustment and saves it, depending on m_thresholdsSaved. Each early
// return leaves that flag as it was, so a declined question or a failed request can be followed by
// another press with the same meaning.
void MainPage::on_pushButton_adjustThreshold_clicked()
{
    if (ui->listWidget_tool_items->count() == 0)
        return;
    // Thresholds are not adjusted during a cycle, so beginning one stops the run first. When the
    // press means save, this block is skipped.
    if (m_running && m_thresholdsSaved) {
        if (!home::askQuestion(m_requests->messageParent(), tr("是否暂停运行任务并进行阈值调节？")))
            return;
        if (!m_requests->checkProject(m_requests->messageParent()))
            return;
        if (!m_requests->stopRun(m_longRequestTimeoutMs, [this] { showStoppedState(); }))
            return;
    }
    if (m_thresholdsSaved) {
        ui->pushButton_adjustThreshold->setText(tr("保存"));
        ui->pushButton_adjustThreshold_cancel->show();
        // The backup has to be taken before the first slider move, since it is what
        // slotAdjustThresholdCancel sends back and restores.
        m_config->setBackupProjectConfig(m_config->currentProjectConfig());
    } else {
        if (!m_requests->checkProject(m_requests->messageParent()))
            return;
        const QJsonObject content
            = thresholdContent(m_config->currentProjectConfig(), m_config->getCurrentProjectUuid(), true);
        home::RequestSteps steps;
        steps.send = [this, &content] { m_requests->send(XEnum::OrderKey::MainRunParamUpdate, content); };
        steps.onReply = [this](const QJsonObject &) {
            ui->pushButton_adjustThreshold->setText(tr("调整阈值"));
            ui->pushButton_adjustThreshold_cancel->hide();
        };
        steps.onFailure = [this](const QString &text) { home::showWarning(m_requests->messageParent(), text); };
        // A non-zero result ends the method before the state flips, so the adjustment stays open
        // and the edited values can be saved again.
        if (m_requests->wait(XEnum::OrderKey::MainRunParamUpdate, m_requestTimeoutMs, tr("保存阈值请求超时"), steps)
            != 0)
            return;
    }
    // Reads the flag before it is flipped. Beginning an adjustment, it is still true, so the
    // selected card's control opens and the flag becomes false; after a save it is false, so the
    // controls close and the flag becomes true.
    setThresholdWidgetsEnabled(m_thresholdsSaved);
    m_thresholdsSaved = !m_thresholdsSaved;
}

// Slider moves have already reached the sensor, so cancelling must send the old thresholds back as
// well as restore the local project. They go out with the save-to-file flag false.
void MainPage::slotAdjustThresholdCancel()
{
    if (!m_requests->checkProject(m_requests->messageParent()))
        return;
    const ProjectConfig restore = m_config->getBackupProjectConfig();
    const QJsonObject content = thresholdContent(restore, restore.Uuid, false);
    bool answered = false;
    home::RequestSteps steps;
    steps.send = [this, &content] { m_requests->send(XEnum::OrderKey::MainRunParamUpdate, content); };
    steps.onReply = [this, &answered](const QJsonObject &) {
        answered = true;
        ui->pushButton_adjustThreshold->setText(tr("调整阈值"));
        ui->pushButton_adjustThreshold_cancel->hide();
        // The working copy is replaced only once the sensor has answered, so the two do not drift
        // apart if the request fails. The statistics are told to keep their values before
        // refreshPage, because the notice applies to the next refresh.
        m_config->setCurrentProjectConfig(m_config->getBackupProjectConfig());
        m_statistics->keepOnNextRefresh();
        refreshPage();
    };
    steps.onFailure = [this](const QString &text) { home::showWarning(m_requests->messageParent(), text); };
    m_requests->wait(XEnum::OrderKey::MainRunParamUpdate, m_requestTimeoutMs, tr("重置阈值请求超时"), steps);
    if (!answered)
        return;
    // The flag is still false during an adjustment, so this closes the threshold controls; it is
    // set to true only afterwards. Swapping the two lines would open the selected card's control
    // instead.
    setThresholdWidgetsEnabled(m_thresholdsSaved);
    m_thresholdsSaved = true;
}

void MainPage::onSliderMinValueChanged(double value)
{
    // The card is found through sender(), so this works only when called by a signal from a card;
    // a direct call finds no card and returns.
    auto *card = qobject_cast<ToolShowItems *>(sender());
    if (!card)
        return;
    const XStruct::ToolData tool = card->toolData();
    if (const std::optional<XEnum::ThresholdKey> thresholdKey = home::lowerThresholdKey(tool.Type))
        updateToolThreshold(tool.Uuid, *thresholdKey, value);
}

void MainPage::onSliderMaxValueChanged(int value)
{
    auto *card = qobject_cast<ToolShowItems *>(sender());
    if (!card)
        return;
    const XStruct::ToolData tool = card->toolData();
    // Tool types without an upper threshold yield no key, and the move is then ignored. The int
    // value is widened to double for the shared update method.
    if (const std::optional<XEnum::ThresholdKey> thresholdKey = home::upperThresholdKey(tool.Type))
        updateToolThreshold(tool.Uuid, *thresholdKey, value);
}

void MainPage::updateToolThreshold(const QString &toolUuid, XEnum::ThresholdKey thresholdKey, double value)
{
    if (!MainPageRequests::namesProject(toolUuid)) {
        home::showWarning(m_requests->messageParent(), tr("当前方案ID参数错误"));
        return;
    }
    ProjectConfig &project = m_config->currentProjectConfig();
    QJsonObject content { { key(XEnum::RequestParamKey::ProjectUuid), m_config->getCurrentProjectUuid() },
                          { key(XEnum::RequestParamKey::TemplateUuid), project.CurrentTemplateId } };
    QJsonArray entries;
    bool found = false;
    // The search covers the first element of each template, not just the current template, and
    // ends at the first tool with the uuid. The tool is taken by reference so that applyThreshold
    // works on the project itself, and its return value becomes the single entry sent.
    for (XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.ElementList.isEmpty())
            continue;
        for (XStruct::ToolData &tool : templ.ElementList.first().ToolDataList) {
            if (tool.Uuid == toolUuid) {
                entries.append(home::applyThreshold(tool, thresholdKey, value));
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    content.insert(key(XEnum::RequestParamKey::MainRunToolParams), entries);
    content.insert(XEnum::toQString(XEnum::MessageKey::SaveToFile), false);
    home::RequestSteps steps;
    steps.send = [this, &content] { m_requests->send(XEnum::OrderKey::MainRunParamUpdate, content); };
    steps.onFailure = [this](const QString &text) { home::showWarning(m_requests->messageParent(), text); };
    m_requests->wait(XEnum::OrderKey::MainRunParamUpdate, m_requestTimeoutMs, tr("修改阈值请求超时"), steps);
}

void MainPage::setThresholdWidgetsEnabled(bool enable)
{
    for (ToolShowItems *card : toolCards())
        card->setThresholdWidgetEnabled(enable && card->isSelected());
}

void MainPage::selectToolCard(QWidget *clicked)
{
    // The loop runs through the whole list because each other card has to be deselected; it does
    // not stop at the clicked one.
    for (ToolShowItems *card : toolCards()) {
        if (card != clicked) {
            card->setSelected(false);
            continue;
        }
        card->setSelected(true);
        const XStruct::ToolData tool = card->toolData();
        m_currentToolUuid = tool.Uuid;
        // The last results are shown again so that the statistics follow the newly selected tool.
        // During a run this is left out.
        if (!m_running)
            updateStatistics(m_statistics->last());
        setSensorText(ui->label_toolName, tool.Name);
        // While a tool page is open the picture is that tool's: a refresh behind the wizard (a language switch)
        // leaves its tool and times alone.
        if (IImagePage *page = m_config->getIsToolEditing() ? nullptr : m_imagePage.page()) {
            page->setTimeCost(card->timeCost());
            m_imagePage.invoke("setCurUuid", Q_ARG(QString, m_currentToolUuid));
        }
    }
    // Must come after the loop: the threshold control opens only on a card that reports itself
    // selected, and the selection is final only here.
    setThresholdWidgetsEnabled(!m_thresholdsSaved);
}

void MainPage::editToolFromCard(QWidget *widget)
{
    // A QPointer turns null when the card is destroyed, which can happen while the question or the
    // stop waits in a nested event loop. That is why it is tested a second time at the end.
    QPointer<ToolShowItems> card = qobject_cast<ToolShowItems *>(widget);
    if (!card)
        return;
    if (m_running && m_config->getRunningState() == CycleState) {
        if (!home::askQuestion(m_requests->messageParent(), tr("编辑工具前将停止采图，是否继续？")))
            return;
        if (!m_requests->checkProject(m_requests->messageParent()))
            return;
        if (!m_requests->stopRun(m_longRequestTimeoutMs, [this] { showStoppedState(); }))
            return;
    } else if (!m_requests->checkProject(m_requests->messageParent())) {
        return;
    }
    // The list may have been rebuilt while the stop waited.
    if (card)
        requestEditTool(card);
}

void MainPage::requestEditTool(ToolShowItems *card)
{
    // The uuid is copied out because the card may be gone when the reply arrives. The callback
    // then looks the tool up afresh in the current project, through all templates and elements,
    // and does nothing if it is no longer there.
    const QString toolUuid = card->toolData().Uuid;
    requestEdit(
        [this, toolUuid] {
            const ProjectConfig &project = m_config->currentProjectConfig();
            for (const XStruct::TemplateData &templ : project.TemplateList) {
                for (const XStruct::ElementData &element : templ.ElementList) {
                    for (const XStruct::ToolData &tool : element.ToolDataList) {
                        if (tool.Uuid != toolUuid)
                            continue;
                        // An Ai project has no tool editor to open.
                        if (m_equipment && (project.Type == 0 || project.Type == 2))
                            m_equipment->editTool(tool);
                        return;
                    }
                }
            }
        },
        false);
}
