// Tool edit host: retests after edits, training requests and their result check, pushed results, the online panel.
#include "tooledit/tooleditpage.h"

#include "ui_tooleditpage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooledittrainingwatch.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"
#include "workspace/replycheck.h"

#include <QJsonArray>

namespace {

// Message keys are taken from XEnum through this helper, so a key is never typed as a literal next
// to the code that reads it.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

// A message whose content is absent or not a JSON object gives an empty object, which the readers
// below treat as a reply without results.
QJsonObject contentOf(const QJsonObject &message)
{
    return message.value(key(XEnum::MessageKey::Content)).toObject();
}

// A null page counts as one without characters, so currentPage() can be passed in unchecked.
bool showsCharacters(const ToolWidget *page)
{
    return page && page->traits().onlinePanel == ToolTraits::OnlinePanel::Characters;
}

// A tool test ends on the answer to the order its page sent, on the pushed test result or on a pushed picture, and at
// once when the link fails.
NetworkAccess::Awaited testAnswer()
{
    return { key(XEnum::TestResultKey::ResultList), { key(XEnum::OrderKey::AlgorithmTestResultUpdate) }, true, true };
}

} // namespace

// Runs a parameter test of the open page and blocks in syncRequest until a reply, a failure or the
// time-out. Clicks are still handled during that wait, so the callbacks and the code after it go
// through self before they touch a member. Whatever the outcome, the slot leaves through
// endTestWait, which frees the way for the next test.
void ToolEditPage::slotFuncTestAlgorithmParameterChanged()
{
    ToolWidget *page = currentPage();
    if (!page)
        return;
    // One blocking test at a time: an edit made while a test waits is tested once that wait has ended.
    if (m_testWait.waiting) {
        // This is a flag and not a count: three edits made during one wait lead to one retest,
        // which takes the page as it stands then.
        m_testWait.retestPending = true;
        QLOG_DEBUG() << "parameter test waits for the running one";
        return;
    }
    // Read before the wait, because another tool may be open by its end; the closing callback must
    // take away the spinner exactly when the start callback showed it.
    const bool spinner = page->traits().spinsWhileRetesting;
    const QPointer<ToolEditPage> self(this);
    // Set before the request starts, since a click handled inside the wait can enter this slot or
    // onRequestTrainOnce again and must find the test running. A retest still noted is covered by
    // the test that starts now.
    m_testWait.waiting = true;
    m_testWait.retestPending = false;
    // A refusal or a lost link ends the test as its time-out does, with its reason.
    QString failure;
    // The callbacks capture locals by reference, which holds because syncRequest returns only once
    // the wait is over.
    NetworkAccess::instance()->syncRequest(
        m_link, testAnswer(), m_testWait.testRequestMs,
        [&] {
            if (spinner && m_workspace)
                m_workspace->showWaitingSpin(tr("等待中"), true);
            if (IToolRoiView *roiView = view())
                roiView->setResultShowStatus(true);
            page->updateOnceTestHandler();
            page->setOnceTestRunning(true);
            if (m_imagePage) {
                m_imagePage->clearImageSelection();
                m_imagePage->showTemplateImage();
            }
            if (IToolRoiView *roiView = view())
                roiView->showAllRoi(true);
        },
        [&](const QJsonObject &message) {
            if (!self)
                return;
            // The reason is only stored here and shown after syncRequest has returned. A reply
            // with a reason carries no result, so the handling below is skipped for it.
            failure = failedTestText(message);
            if (!failure.isEmpty())
                return;
            // An earlier training may still be waiting for its late pattern; once this reply
            // brings the pattern of the open tool, that watch has nothing left to wait for.
            if (ToolEditTrainingWatch::carriesPatternOf(contentOf(message), m_toolUuid))
                m_trainingWatch->disarm();
            // The return value is not needed here: the check itself passes the results to the page
            // and records the training state, while marking a tool as trained is left to
            // onRequestTrainOnce.
            getTemplateSourceResultAndCheck(contentOf(message));
            if (m_workspace)
                m_workspace->setLightValue(false);
        },
        [&] {
            QLOG_DEBUG() << "funcTestAlgorithmParameterChanged timeout";
            if (!self)
                return;
            // Looked up again instead of using the captured page, since the open tool may have
            // changed during the wait.
            ToolWidget *current = currentPage();
            // Pages with this trait get neither the message nor the change of their running state
            // when the time runs out.
            if (current && current->traits().quietRetestTimeout)
                return;
            showMessage(tr("测试请求超时"));
            if (current)
                current->setOnceTestRunning(false);
        },
        [&] {
            if (self && spinner && m_workspace)
                m_workspace->showWaitingSpin(QString(), false);
        });
    if (self && !failure.isEmpty()) {
        showMessage(failure);
        if (ToolWidget *current = currentPage())
            current->setOnceTestRunning(false);
    }
    endTestWait(self);
}

// Adds only the log entry to what replyFailureText finds. Both blocking tests take an empty text
// as the sign that the reply is a real result.
QString ToolEditPage::failedTestText(const QJsonObject &reply) const
{
    const QString failure = replyFailureText(reply);
    if (!failure.isEmpty()) {
        QLOG_WARN() << "test of tool" << m_toolUuid << "ended without a result:" << failure;
    }
    return failure;
}

// The order matters. The waiting flag falls first, or updateTestResult would hold the result again
// and a retest would only note itself as pending. The held result is shown before the retest,
// because the retest starts a new wait.
void ToolEditPage::endTestWait(const QPointer<ToolEditPage> &self)
{
    if (!self)
        return;
    m_testWait.waiting = false;
    m_trainingWatch->takeAnswerHeldInWait();
    if (m_testWait.heldResult) {
        // Copied and removed from its slot before it is handed on, so that it is delivered once.
        const XStruct::AlgorithmTestResult held = *m_testWait.heldResult;
        m_testWait.heldResult.reset();
        updateTestResult(held);
    }
    // Cleared before the call, which blocks again and comes back through this method at its own
    // end; an edit made during that new wait sets the flag afresh.
    if (m_testWait.retestPending) {
        m_testWait.retestPending = false;
        slotFuncTestAlgorithmParameterChanged();
    }
}

// Works like the parameter test but for a training: a request that meets a running test is
// dropped, and the training watch is armed so that a pattern arriving after the time-out can still
// be taken.
void ToolEditPage::onRequestTrainOnce()
{
    ToolWidget *page = currentPage();
    if (!page)
        return;
    // Unlike an edit, this request is not remembered; the training has to be asked for again once
    // the running test has ended.
    if (m_testWait.waiting) {
        QLOG_DEBUG() << "training request dropped: a test still waits for its reply";
        return;
    }
    page->syncWithRoiList();
    const QPointer<ToolEditPage> self(this);
    m_testWait.waiting = true;
    m_testWait.retestPending = false;
    // Armed before anything is sent. A reply with the tool's pattern, a refusal or a lost link
    // disarms it, whereas the time-out leaves it armed for a late answer.
    if (page->isTrainRequired())
        m_trainingWatch->arm(m_toolUuid);
    // A refusal or a lost link ends the training as its time-out does, with its reason; the tool is not trained.
    QString failure;
    NetworkAccess::instance()->syncRequest(
        m_link, testAnswer(), m_testWait.testRequestMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("等待中"), true);
            if (IToolRoiView *roiView = view()) {
                roiView->showRoi(true, true, true);
                roiView->setResultShowStatus(true);
                m_imagePage->setShowItemInfo(true);
                roiView->cancelDrawRoi();
            }
            page->onceTestHandler();
            page->setOnceTestRunning(true);
            if (m_imagePage) {
                m_imagePage->clearImageSelection();
                m_imagePage->showTemplateImage();
            }
            if (IToolRoiView *roiView = view())
                roiView->showAllRoi(true);
        },
        [&](const QJsonObject &message) {
            if (!self)
                return;
            failure = failedTestText(message);
            if (!failure.isEmpty())
                return;
            // Set ahead of the check below, which turns it off again when a pattern entry comes
            // with an empty MD5.
            m_config->setIsTrainOK(true);
            ToolWidget *current = currentPage();
            // For a tool that has no pattern yet, the page's current record, with its edits,
            // becomes the host's record. If the page's record has no Uuid, the host's record is
            // given to the page instead.
            if (current && current->isTrainRequired() && m_toolData.PatternPath.isEmpty()) {
                const XStruct::ToolData record = current->getCurrentToolData();
                if (!record.Uuid.isEmpty()) {
                    current->updateToolData(record);
                    m_toolData = record;
                } else {
                    current->updateToolData(m_toolData);
                }
            }
            if (ToolEditTrainingWatch::carriesPatternOf(contentOf(message), m_toolUuid))
                m_trainingWatch->disarm();
            // An empty MD5 makes the check return -1, so such a training does not count as done
            // even though a reply came.
            if (getTemplateSourceResultAndCheck(contentOf(message)) == 0 && m_config->getIsTrainOK())
                m_trainingWatch->setTrained();
            if (m_workspace)
                m_workspace->setLightValue(false);
        },
        [&] {
            if (self)
                endFailedTraining(tr("接收模板训练结果超时,请改变ROI等参数后重试"));
        },
        [&] {
            QLOG_DEBUG() << "request done";
            if (self && m_workspace)
                m_workspace->showWaitingSpin(QString(), false);
        });
    if (self && !failure.isEmpty()) {
        // No later answer is taken for a training that was refused or lost.
        m_trainingWatch->disarm();
        endFailedTraining(failure);
    }
    endTestWait(self);
}

void ToolEditPage::endFailedTraining(const QString &text)
{
    // The ROIs stay, so that the user can change them as asked.
    showMessage(text);
    if (ToolWidget *current = currentPage())
        current->setOnceTestRunning(false);
    if (IToolRoiView *roiView = view())
        roiView->clearResult(true);
}

// An entry with both an algorithm type and a pattern path is a training result; other entries are
// plain results. For a page that needs no training the list is not read and the answer is 0. Given
// a pattern entry with an MD5 followed by one without, the first is stored, the second returns -1,
// and entries after it are not looked at.
int ToolEditPage::getTemplateSourceResultAndCheck(const QJsonObject &content)
{
    QLOG_DEBUG() << "getTemplateSourceResultAndCheck obj is:" << content;
    ToolWidget *page = currentPage();
    if (!page || !page->isTrainRequired())
        return 0;
    const QString uuidKey = key(XEnum::RequestParamKey::ToolUuid);
    const QString algTypeKey = key(XEnum::RoiKey::AlgType);
    const QString pathKey = key(XEnum::TestResultKey::PatternPath);
    const QString md5Key = key(XEnum::RequestParamKey::MD5);
    for (const QJsonValue &value : content.value(key(XEnum::TestResultKey::ResultList)).toArray()) {
        const QJsonObject result = value.toObject();
        const QString uuid = result.value(uuidKey).toString();
        if (result.contains(algTypeKey) && result.contains(pathKey)) {
            const QString path = result.value(pathKey).toString();
            const QString md5 = result.value(md5Key).toString();
            QLOG_DEBUG() << "IN getTemplateSourceResultAndCheck one_result is" << result;
            // Comes before the uuid is compared, so an entry without MD5 ends the check whichever
            // tool it names.
            if (md5.isEmpty()) {
                m_config->setIsTrainOK(false);
                return -1;
            }
            m_config->setIsTrainOK(true);
            // Only the open tool takes over the path and MD5. The page's record is preferred
            // because it holds the edits made so far; without a Uuid there, the host's record is
            // completed instead. Either way page and host end with the same record.
            if (uuid == m_toolUuid) {
                XStruct::ToolData record = page->getCurrentToolData();
                if (!record.Uuid.isEmpty()) {
                    record.PatternPath = path;
                    record.PatternMd5 = md5;
                    page->updateToolData(record);
                    m_toolData = record;
                } else {
                    m_toolData.PatternPath = path;
                    m_toolData.PatternMd5 = md5;
                    page->updateToolData(m_toolData);
                }
            }
        }
        // Stands outside the pattern branch so that plain results reach the page as well.
        if (uuid == m_toolUuid)
            page->updateToolResult(result);
    }
    return 0;
}

// Pages with an online panel are handled here, by showing the ROIs again and, where the trait asks
// for it, starting a single test. Other pages decide for themselves in slotRoiDataChanged.
void ToolEditPage::onRoiDataChanged()
{
    // A hidden widget has an empty visible region, so ROI changes made while the host is not shown
    // are ignored.
    if (visibleRegion().isEmpty())
        return;
    QLOG_DEBUG() << "signalRoiDataChanged";
    ToolWidget *page = currentPage();
    if (page && page->traits().hasOnlinePanel()) {
        if (IToolRoiView *roiView = view()) {
            roiView->showRoi(true, true, true);
            roiView->setResultShowStatus(true);
            m_imagePage->setShowItemInfo(true);
            roiView->cancelDrawRoi();
        }
        if (page->traits().testsShownPicture) {
            page->setOnceTestMode(0);
            page->onceTestHandler();
        }
        if (m_workspace)
            m_workspace->setLightValue(false);
        return;
    }
    if (page)
        page->slotRoiDataChanged();
}

// Takes a pushed result through three steps: results of other tools are left out, a result that
// comes during a blocking test is held, and the rest goes to the image page and the open page.
void ToolEditPage::updateTestResult(const XStruct::AlgorithmTestResult &result)
{
    // The result of another tool's test that comes late, once the next tool is open, is not this tool's.
    const QString uuid = result.OriginResult.value(XEnum::toQString(XEnum::RequestParamKey::ToolUuid)).toString();
    // A result without a uuid is taken as the open tool's. Letter case does not matter, so uuids
    // that differ only in "AB" and "ab" count as the same tool.
    if (!uuid.isEmpty() && Utils::plainUuid(uuid).compare(Utils::plainUuid(m_toolUuid), Qt::CaseInsensitive) != 0) {
        QLOG_DEBUG() << "test result of another tool left out:" << uuid;
        return;
    }
    // A result that overtook the reply of the test that made it is not overwritten by that reply's entry.
    if (m_testWait.waiting) {
        // There is one slot, so a later result replaces an earlier one held in the same wait.
        // endTestWait calls this method again with it once the waiting flag is down.
        m_testWait.heldResult = result;
        return;
    }
    if (m_imagePage) {
        m_imagePage->updateOkNgResult(result.Success != 0);
        ToolCost cost;
        cost.totalCost = result.TotalCost;
        cost.algorCost = result.AlgorCost;
        cost.algorAllCost = result.AlgorAllCost;
        cost.captureCost = result.CaptureCost;
        cost.baseImgCost = result.BaseImgCost;
        m_imagePage->setTimeCost(cost);
    }
    ToolWidget *page = currentPage();
    // The type limit applies to the page only: with type 33 the image page still gets its verdict
    // and times, but the tool page is not updated.
    if (m_toolType <= 32 && page) {
        page->showJudgeResult(result.Score);
        page->setEdgeWidth(result.WidthEdgeValue);
        page->updateToolResult(result.OriginResult);
        page->updateResultInfo(result);
    }
    QLOG_DEBUG() << "result.score" << result.Score;
}

void ToolEditPage::setOcrInteractionOff()
{
    if (m_imagePage)
        m_imagePage->setOcrInteraction(false, false, false);
}

// Opens the online panel and starts the cycle at once; slotCloseTestClicked is the way back. If a
// cycle is already running or no page is open, only the character interaction is switched off.
void ToolEditPage::slotOnlineTestClicked()
{
    if (!m_imagePage || !m_imagePage->checkRoiInfo()) {
        showMessage(tr("未设置搜索区域，无法执行测试"));
        return;
    }
    ToolWidget *page = currentPage();
    const bool charIdentify = showsCharacters(page);
    if (m_onlineRunStopped && page) {
        m_onlineTesting = 1;
        if (IToolRoiView *roiView = view())
            roiView->setOnlineTesting(1);
        if (charIdentify)
            page->setOnlineTestMode(true);
        ui->widget_onlineOffline->hide();
        ui->widget_runStop->show();
        ui->pushButton_previous->hide();
        ui->pushButton_next->hide();
        if (charIdentify)
            page->setRunControlsEnabled(false);
        if (IToolRoiView *roiView = view()) {
            roiView->showRoi(false, false, false);
            roiView->setResultShowStatus(false);
            roiView->setResultShowStatus(true);
            m_imagePage->setShowItemInfo(false);
            roiView->cancelDrawRoi();
        }
        page->startCycleTest();
        ui->pushButton_runStop->setText(tr("暂停"));
        // The panel cannot be closed while the cycle runs; a confirmed pause in slotRunStopClicked
        // enables the button again. Editing and the confirm and cancel buttons are taken away for
        // the same time or longer.
        ui->pushButton_closeTest->setEnabled(false);
        page->setEditEnabled(false);
        setCancelConfirmVisible(false);
        // From here the next click on the run button takes the pause branch of slotRunStopClicked.
        m_onlineRunStopped = false;
    }
    setOcrInteractionOff();
}

// One button serves both ways: with the cycle stopped it starts it again, otherwise it asks the
// workspace to stop the run. In offline mode the check for a search region is left out.
void ToolEditPage::slotRunStopClicked()
{
    ToolWidget *page = currentPage();
    const bool charIdentify = showsCharacters(page);
    if (!m_isOfflineMode && (!m_imagePage || !m_imagePage->checkRoiInfo())) {
        showMessage(tr("未设置搜索区域，无法执行测试"));
        setOcrInteractionOff();
        return;
    }
    if (!page) {
        setOcrInteractionOff();
        return;
    }
    if (m_onlineRunStopped) {
        if (IToolRoiView *roiView = view()) {
            roiView->showRoi(false, false, false);
            roiView->setResultShowStatus(false);
            roiView->setResultShowStatus(true);
            m_imagePage->setShowItemInfo(false);
            roiView->cancelDrawRoi();
        }
        page->setOnceTestRunning(false);
        page->startCycleTest();
        ui->pushButton_runStop->setText(tr("暂停"));
        ui->pushButton_closeTest->setEnabled(false);
        page->setEditEnabled(false);
        if (charIdentify)
            page->setRunControlsEnabled(false);
        m_onlineRunStopped = false;
    } else if (m_workspace) {
        // The host may be gone when stopRun returns, so it is checked before any member is used,
        // and the page is looked up again.
        const QPointer<ToolEditPage> self(this);
        const int stopped = m_workspace->stopRun(false);
        if (!self)
            return;
        ToolWidget *current = currentPage();
        if (stopped == 0) {
            if (IToolRoiView *roiView = view()) {
                // Read before the view is switched back to editing, so that the last result can be
                // shown again on character pages and handed to the page.
                const QJsonObject last = roiView->resultContent();
                roiView->showRoi(true, true, true);
                m_imagePage->setShowItemInfo(true);
                roiView->setResultShowStatus(false);
                if (charIdentify)
                    roiView->setOcrResult(last, true);
                if (current)
                    current->setLastResultContent(last);
            }
            if (current) {
                current->setOnceTestMode(2);
                current->setRunControlsEnabled(true);
            }
            ui->pushButton_runStop->setText(tr("运行"));
            ui->pushButton_closeTest->setEnabled(true);
            if (!charIdentify && current)
                current->setRunningPaused(true);
            // Only a stop the sensor confirmed pauses the panel; otherwise the next click retries it.
            m_onlineRunStopped = true;
        }
        m_workspace->setLightValue(false);
        if (!self)
            return;
    }
    setOcrInteractionOff();
}

// Reverses slotOnlineTestClicked. The flag for a stopped run is not touched here, as the pause
// that enables this button has set it already.
void ToolEditPage::slotCloseTestClicked()
{
    ToolWidget *page = currentPage();
    // Without a page the panel is None, which also keeps the branches below from using a null
    // page.
    const ToolTraits::OnlinePanel panel = page ? page->traits().onlinePanel : ToolTraits::OnlinePanel::None;
    ui->widget_onlineOffline->show();
    ui->widget_runStop->hide();
    if (panel == ToolTraits::OnlinePanel::Characters)
        page->setRunControlsEnabled(true);
    setCancelConfirmVisible(true);
    m_onlineTesting = 0;
    if (IToolRoiView *roiView = view())
        roiView->setOnlineTesting(0);
    if (panel == ToolTraits::OnlinePanel::Characters) {
        page->setOnlineTestMode(false);
        // The empty picture replaces the last one of the run before the template picture is
        // brought back.
        page->setCurrentImage(cv::Mat());
        page->restoreTemplateImage();
        setOcrInteractionOff();
    } else if (panel == ToolTraits::OnlinePanel::Classes) {
        if (m_imagePage)
            m_imagePage->setMultiClsInteraction(false, false, false);
        // Takes back the paused state that slotRunStopClicked sets on pages without characters.
        page->setRunningPaused(false);
    }
}
