// The line pages' shared steps: form wiring, loading and write-back, the high-level sub-page, runs and results.
#include "toolpages/linetoolpage.h"

#include "core/captionvalue.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/edgeroi.h"
#include "toolpages/pagefolds.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

namespace {

const QString OkColour = QStringLiteral("#00ff00");
const QString NgColour = QStringLiteral("#ff0000");

const int ScoreMax = 100;
const int AngleMax = 30;
// The New values are what resetParamWidgets() puts into the widgets. NewPolarity is a combo index,
// so it depends on the order of the form's items.
const int NewPolarity = 2;
const int NewScore = 40;
const int NewAngle = 15;
const int NewTimeoutMs = 2000;
const int NewSmoothness = 4;
const int NewEdgeThreshold = 10;
const int NewLimitedError = 3;

QString fixed2(double value)
{
    // Two decimals for integers as well: 87 becomes 87.00.
    return QString::number(value, 'f', 2);
}

// A number cut towards zero, as the sensor's integer fields are read.
int wholeNumber(const QJsonValue &value)
{
    // 87.9 gives 87 and -3.7 gives -3; a value that is not a number gives 0.
    return int(value.toDouble());
}

} // namespace

// The widgets do not exist yet while this base constructor runs. A derived page builds its form
// first and then passes the pointers to setForm(), and until that has happened no method that
// reads m_form may be called.
LineToolPage::LineToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
{
    createLiveTestTimer();
}

// Call this once, after tool_type is set: the icon depends on the type, and a second call would
// connect every signal twice. Caliper width, caliper number, fit mode, the two adaptive switches,
// the pair labels and the suggestion labels may be null when a page lacks them; the main editors,
// combos and result labels are used without a test.
void LineToolPage::setForm(const Form &form)
{
    m_form = form;
    // The form's title stays until a record is loaded; a language change then shows tool_name.
    m_form.title->setTextFormat(Qt::PlainText);
    setToolIcon(m_form.titleIcon, tool_type);
    applyFormFoldTitles();
    m_form.stack->setCurrentWidget(m_form.mainPage);

    setUpPageSlider(this, m_scoreSlider, m_form.scoreHost, 0, ScoreMax, 0);
    m_scoreSlider->setReversed(true);
    setUpPageSlider(this, m_angleSlider, m_form.angleHost, 0, AngleMax, 0);

    // The ranges are set here, before a record is loaded, so that loaded values meet the final
    // limits. A null editor is skipped.
    const QList<QPair<EditableNumberWidget *, QPair<int, int>>> limits {
        { m_form.timeout, { timeout_min_ms, timeout_max_ms } },
        { m_form.smoothness, { 1, 50 } },
        { m_form.edgeThreshold, { 0, 255 } },
        { m_form.limitedError, { 0, 9999 } },
        { m_form.caliperNum, { 3, 999 } },
    };
    for (const auto &limit : limits) {
        if (!limit.first)
            continue;
        limit.first->setMinimum(limit.second.first);
        limit.first->setMaximum(limit.second.second);
    }
    boundCaliperWidth();

    // These rows stay hidden until updateEdgeResult() shows them with the first result.
    for (QWidget *row : { m_form.edgeThresholdScore, m_form.limitedErrorScore, m_form.lineResult })
        row->hide();
    for (QLabel *label : { m_form.score, m_form.angle }) {
        setColour(label, NgColour);
        label->setText(QStringLiteral("0"));
    }

    for (const auto &fold : qAsConst(m_form.folds))
        connect(fold.first, &QPushButton::clicked, this,
                [this, header = fold.first] { toggleFoldGroup(m_form.folds, header); });
    for (QComboBox *combo : { m_form.polarity, m_form.selection, m_form.fitMode }) {
        if (combo)
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToolWidget::restartLiveTest);
    }
    for (EditableNumberWidget *edit : { m_form.timeout, m_form.smoothness, m_form.edgeThreshold, m_form.limitedError,
                                        m_form.caliperWidth, m_form.caliperNum }) {
        if (edit)
            connect(edit, &EditableNumberWidget::signalValueFinished, this, &ToolWidget::restartLiveTest);
    }
    connect(m_form.enter, &QPushButton::clicked, this, &LineToolPage::enterHighLevelPage);
    // Confirm only leaves the sub-page: the edits are already in the widgets, where writeRecord()
    // reads them.
    connect(m_form.confirm, &QPushButton::clicked, this, [this] { leaveHighLevelPage(); });
    connect(m_form.cancel, &QPushButton::clicked, this, &LineToolPage::cancelHighLevelPage);

    for (QScrollArea *area : qAsConst(m_form.scrollAreas))
        styleToolPageScrollArea(area);
}

void LineToolPage::boundCaliperWidth()
{
    if (!m_form.caliperWidth)
        return;
    // A 640 by 480 picture allows widths from 3 to 480. Without an image page the size is -1 by
    // -1, and the outer max then keeps the upper limit at 3 instead of below the minimum.
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    const int minimum = 3;
    m_form.caliperWidth->setMinimum(minimum);
    m_form.caliperWidth->setMaximum(std::max(minimum, std::min(picture.width(), picture.height())));
}

void LineToolPage::setColour(QWidget *widget, const QString &colour)
{
    // The rule names QLabel, so on a container it colours the labels inside. Null is accepted
    // because callers pass optional widgets.
    if (widget)
        widget->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(colour));
}

void LineToolPage::applyFormFoldTitles()
{
    QList<FoldPushButton *> headers;
    for (const auto &fold : qAsConst(m_form.folds))
        headers << fold.first;
    applyFoldTitles(headers);
}

void LineToolPage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating restores the form's texts in the fold headers and the title, so both are
        // applied again after it.
        retranslateForm();
        applyFormFoldTitles();
        setTitleLabel(m_form.title, tool_name);
    }
}

// --- Loading and writing back -------------------------------------------------------------------------------------

void LineToolPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    QLOG_DEBUG() << metaObject()->className() << "::updateWindows";
    is_new_tool = isNewTool;
    // Filling the combos below emits currentIndexChanged, which calls restartLiveTest(); the flag
    // marks the widgets as incomplete until the last one is set.
    widgets_ready = false;
    // The whole record is kept, as writeRecord() later takes the pattern path and checksum from
    // it.
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    tool_name = record.Name;
    setTitleLabel(m_form.title, tool_name);
    loadFindMode(record.FindMode);
    // An index outside a combo's items leaves it at -1, and -1 is what is written back.
    m_form.polarity->setCurrentIndex(record.Polarity);
    m_form.selection->setCurrentIndex(record.SelectionMode);
    m_scoreSlider->setValue(record.ScoreThreshold);
    m_angleSlider->setValue(record.AngleThreshold);
    m_form.timeout->setValue(record.Timeout);
    m_form.smoothness->setValue(record.Smoothness);
    m_form.edgeThreshold->setValue(record.EdgeThreshold);
    // The picture may have changed since setForm(), so the width limit is renewed before the
    // page's own fields are loaded.
    boundCaliperWidth();
    loadPageFields(record);
    m_form.limitedError->setValue(record.LimitedError);
    widgets_ready = true;
}

void LineToolPage::resetParamWidgets()
{
    // Only widgets change here; the values get into a record through writeRecord(). The pair
    // switch is not among the shared fields reset.
    m_form.polarity->setCurrentIndex(NewPolarity);
    m_form.selection->setCurrentIndex(newSelectionMode());
    m_scoreSlider->setValue(NewScore);
    m_angleSlider->setValue(NewAngle);
    m_form.timeout->setValue(NewTimeoutMs);
    m_form.smoothness->setValue(NewSmoothness);
    m_form.edgeThreshold->setValue(NewEdgeThreshold);
    m_form.limitedError->setValue(NewLimitedError);
    resetPageFields();
}

void LineToolPage::writeRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool subPageRun)
{
    // No widget edits the pattern, so it is carried over from the loaded record.
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    record.Timeout = m_form.timeout->value();
    // The pair switch is the only source of FindMode here, so a loaded value other than 1 is
    // written back as 0 if loadFindMode() left the switch off.
    record.FindMode = m_form.pairEnable->isChecked() ? 1 : 0;
    record.Polarity = m_form.polarity->currentIndex();
    record.SelectionMode = m_form.selection->currentIndex();
    record.ScoreThreshold = m_scoreSlider->value();
    record.AngleThreshold = m_angleSlider->value();
    record.Smoothness = m_form.smoothness->value();
    record.EdgeThreshold = m_form.edgeThreshold->value();
    record.LimitedError = m_form.limitedError->value();
    writePageFields(record, subPageRun);
    record.RoiDataList = rois;
}

void LineToolPage::confirm()
{
    QLOG_DEBUG() << metaObject()->className() << "::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    // Without a ROI nothing is written and the records keep their former values.
    if (rois.isEmpty())
        return;
    // The function borrows rois from this stack frame, so it has to run before confirm() returns.
    writeRunRecords([this, &rois](XStruct::ToolData &record) { writeRecord(record, rois, true); });
}

bool LineToolPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // The requested type is ignored; the ROI is the centred default for this page's tool type.
    Q_UNUSED(roiType)
    out = centredQuarterRoi(imagePage() ? imagePage()->imageSize() : QSize(), default_roi_angle,
                            XEnum::toQString(XEnum::ToolType(tool_type)));
    out.drawnAsSearchArea = true; // drawn as a shown tool ROI, as the host marks a loaded tool's ROIs
    return true;
}

// --- The high-level sub-page --------------------------------------------------------------------------------------

void LineToolPage::enterHighLevelPage()
{
    // An empty record serves as storage for the sub-page's fields. The values come from the
    // widgets and not from current_tool_data, because the widgets may hold edits not yet written
    // to it, and cancel should return to those. Fields whose widget is missing keep their defaults
    // and are not restored either.
    m_highLevelBackup = XStruct::ToolData();
    m_highLevelBackup.Smoothness = m_form.smoothness->value();
    m_highLevelBackup.EdgeThreshold = m_form.edgeThreshold->value();
    m_highLevelBackup.LimitedError = m_form.limitedError->value();
    if (m_form.caliperWidth)
        m_highLevelBackup.CaliperWidth = m_form.caliperWidth->value();
    if (m_form.caliperNum)
        m_highLevelBackup.CaliperNum = m_form.caliperNum->value();
    if (m_form.fitMode)
        m_highLevelBackup.FitMode = m_form.fitMode->currentIndex();
    if (m_form.adaptive)
        m_highLevelBackup.AdaptParamEnable = m_form.adaptive->isChecked();
    if (m_form.adaptiveLine)
        m_highLevelBackup.AdaptLineParamEnable = m_form.adaptiveLine->isChecked();
    // Without a view the page stays where it is, and neither the signals nor the editing flag
    // change.
    if (!imagePage() || !imagePage()->imageView())
        return;
    m_form.stack->setCurrentWidget(m_form.highLevelPage);
    m_highLevelOpen = true;
    Q_EMIT signalButtonsVisible(false, true);
    // This is undone by leaveHighLevelPage(), so every way out of the sub-page has to pass through
    // it.
    if (config())
        config()->setIsToolParamEditing(true);
    if (trainsOnSubPageChange())
        Q_EMIT signalRequestTrainOnce();
}

void LineToolPage::cancelHighLevelPage()
{
    // All values go back before the test restarts and before leaveHighLevelPage(), which may
    // request a training that should find the restored values. The null tests mirror those in
    // enterHighLevelPage().
    m_form.smoothness->setValue(m_highLevelBackup.Smoothness);
    m_form.edgeThreshold->setValue(m_highLevelBackup.EdgeThreshold);
    m_form.limitedError->setValue(m_highLevelBackup.LimitedError);
    if (m_form.caliperWidth)
        m_form.caliperWidth->setValue(m_highLevelBackup.CaliperWidth);
    if (m_form.caliperNum)
        m_form.caliperNum->setValue(m_highLevelBackup.CaliperNum);
    if (m_form.fitMode)
        m_form.fitMode->setCurrentIndex(m_highLevelBackup.FitMode);
    if (m_form.adaptive)
        m_form.adaptive->setChecked(m_highLevelBackup.AdaptParamEnable);
    if (m_form.adaptiveLine)
        m_form.adaptiveLine->setChecked(m_highLevelBackup.AdaptLineParamEnable);
    restartLiveTest();
    leaveHighLevelPage();
}

void LineToolPage::leaveHighLevelPage()
{
    // Confirm, cancel and initUiState() all end here. It does not ask whether the sub-page was
    // open, so on opening a tool it also sets the buttons, the editing flag and, where the page
    // trains, the training request.
    if (!imagePage() || !imagePage()->imageView())
        return;
    m_form.stack->setCurrentWidget(m_form.mainPage);
    m_highLevelOpen = false;
    Q_EMIT signalButtonsVisible(true, true);
    if (config())
        config()->setIsToolParamEditing(false);
    if (trainsOnSubPageChange())
        Q_EMIT signalRequestTrainOnce();
}

// Opening a tool leaves the sub-page as its confirm does, training included where the page trains. The training
// tests the opened values itself; the re-test a new tool's reset armed would only follow once the training has put
// the tool into the project, so it is dropped.
void LineToolPage::initUiState()
{
    if (!imagePage() || !imagePage()->imageView())
        return;
    if (trainsOnSubPageChange())
        stopLiveTestTimer();
    leaveHighLevelPage();
}

// --- Test runs ------------------------------------------------------------------------------------------------------

void LineToolPage::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    // Cycle and Offline runs pass false, the other kinds true; the value is only handed on to
    // writePageFields().
    writeRecord(record, rois, kind != TestKind::Cycle && kind != TestKind::Offline);
}

void LineToolPage::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

// --- Results --------------------------------------------------------------------------------------------------------

bool LineToolPage::getResultInfoFromResult(LineResultInfo &info, const QJsonObject &result, bool pairMode)
{
    QLOG_DEBUG() << "getResultInfoFromResult resultObj:" << result;
    // Cleared first, so a failed read leaves defaults in info and not the values of an earlier
    // result.
    info = LineResultInfo();
    const QJsonArray list = result.value(QStringLiteral("ResultList")).toArray();
    if (list.isEmpty())
        return false;
    // Only the first entry is read; further entries in the list are ignored.
    const QJsonObject entry = list.first().toObject();
    for (const char *key :
         { "Status", "AngleDegree", "EdgeThresholdMin", "EdgeThresholdMax", "LimitedErrorMin", "LimitedErrorMax" }) {
        if (!entry.contains(QLatin1String(key)))
            return false;
    }
    // Values collect in a separate object and reach info only at the end, so a pair key missing
    // halfway does not leave info partly filled.
    LineResultInfo read;
    // The detour through QVariant accepts more than a JSON bool: the number 1 counts as true, and
    // the strings "0" and "false" count as false.
    read.status = entry.value(QStringLiteral("Status")).toVariant().toBool();
    read.angle = entry.value(QStringLiteral("AngleDegree")).toDouble();
    read.edgeThresholdMin = entry.value(QStringLiteral("EdgeThresholdMin")).toDouble();
    read.edgeThresholdMax = entry.value(QStringLiteral("EdgeThresholdMax")).toDouble();
    read.limitedErrorMin = entry.value(QStringLiteral("LimitedErrorMin")).toDouble();
    read.limitedErrorMax = entry.value(QStringLiteral("LimitedErrorMax")).toDouble();
    if (pairMode) {
        for (const char *key : { "LinePairScoreFirst", "LinePairScoreSecond", "LinePairAngleFirst",
                                 "LinePairAngleSecond", "LinePairDistanceMin", "LinePairDistanceMax" }) {
            if (!entry.contains(QLatin1String(key)))
                return false;
        }
        read.pair = true;
        read.pairScoreFirst = wholeNumber(entry.value(QStringLiteral("LinePairScoreFirst")));
        read.pairScoreSecond = wholeNumber(entry.value(QStringLiteral("LinePairScoreSecond")));
        read.pairAngleFirst = entry.value(QStringLiteral("LinePairAngleFirst")).toDouble();
        read.pairAngleSecond = entry.value(QStringLiteral("LinePairAngleSecond")).toDouble();
        read.pairDistanceMin = entry.value(QStringLiteral("LinePairDistanceMin")).toDouble();
        read.pairDistanceMax = entry.value(QStringLiteral("LinePairDistanceMax")).toDouble();
        // The overall score is the better of the two lines: 64.8 and 87.9 are cut to 64 and 87 and
        // give 87. The overall angle stays AngleDegree.
        read.score = std::max(read.pairScoreFirst, read.pairScoreSecond);
    } else {
        // Score is required only outside pair mode, where no line scores replace it.
        if (!entry.contains(QLatin1String("Score")))
            return false;
        read.score = wholeNumber(entry.value(QStringLiteral("Score")));
    }
    info = read;
    return true;
}

void LineToolPage::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult:" << result;
    // A page whose record has no displayable result leaves its result widgets untouched.
    if (showsResults())
        updateEdgeResult(result);
}

void LineToolPage::updateEdgeResult(const QJsonObject &result)
{
    QLOG_DEBUG() << "updateEdgeResult(QJsonObject resultObj)" << result;
    // A braced list needs one element type, hence the casts of the labels to QWidget.
    for (QWidget *shown : { static_cast<QWidget *>(m_form.score), static_cast<QWidget *>(m_form.angle),
                            m_form.edgeThresholdScore, m_form.limitedErrorScore, m_form.lineResult })
        shown->show();
    // The second line's labels are hidden each time and come back only for a complete pair result.
    for (QLabel *pairRow : { m_form.pairScore, m_form.pairAngle }) {
        if (pairRow)
            pairRow->hide();
    }
    // Score and angle fall back to a red 0 first, and this remains on display if the result is
    // rejected just below.
    for (QLabel *label : { m_form.score, m_form.angle }) {
        setColour(label, NgColour);
        label->setText(QStringLiteral("0"));
    }
    // Only the presence of the two keys counts here; whether the line is good is decided by the
    // entry's Status.
    if (!result.contains(QLatin1String("Success")) || !result.contains(QLatin1String("ResultInfo")))
        return;

    LineResultInfo info;
    // If the read fails, info holds its defaults, and the labels below are filled from those.
    getResultInfoFromResult(info, result, pairMode());
    const QString colour = info.status ? OkColour : NgColour;
    for (QWidget *widget : { static_cast<QWidget *>(m_form.score), static_cast<QWidget *>(m_form.angle),
                             m_form.edgeThresholdScore, m_form.limitedErrorScore, m_form.lineResult,
                             static_cast<QWidget *>(m_form.pairAngle), static_cast<QWidget *>(m_form.pairScore),
                             static_cast<QWidget *>(m_form.suggestMin), static_cast<QWidget *>(m_form.suggestMax) })
        setColour(widget, colour);
    // The words are looked up for each result, so after a language change the next result shows
    // them in the new language.
    const QString scoreWord = tr("得分");
    const QString angleWord = tr("角度");
    const QString minWord = tr("最小");
    const QString maxWord = tr("最大");
    m_form.score->setText(fixed2(info.score));
    m_form.angle->setText(fixed2(info.angle));
    // In pair mode this row belongs to the first line alone. With scores 64 and 87 the headline
    // shows 87.00, this row 64.00 and the pair row 87.00.
    m_form.lineScore->setText(CaptionValue::joined(scoreWord, fixed2(info.pair ? info.pairScoreFirst : info.score)));
    m_form.lineAngle->setText(CaptionValue::joined(angleWord, fixed2(info.pair ? info.pairAngleFirst : info.angle)));
    m_form.edgeThresholdMin->setText(CaptionValue::joined(minWord, fixed2(info.edgeThresholdMin)));
    m_form.edgeThresholdMax->setText(CaptionValue::joined(maxWord, fixed2(info.edgeThresholdMax)));
    m_form.limitedErrorMin->setText(CaptionValue::joined(minWord, fixed2(info.limitedErrorMin)));
    m_form.limitedErrorMax->setText(CaptionValue::joined(maxWord, fixed2(info.limitedErrorMax)));
    // The second line needs both of its labels; a page without them shows just the first line.
    if (info.pair && m_form.pairScore && m_form.pairAngle) {
        m_form.pairScore->setText(CaptionValue::joined(scoreWord, fixed2(info.pairScoreSecond)));
        m_form.pairAngle->setText(CaptionValue::joined(angleWord, fixed2(info.pairAngleSecond)));
        m_form.pairScore->show();
        m_form.pairAngle->show();
        // The smallest and largest pair distance are written only if the form has both suggestion
        // labels.
        if (m_form.suggestMin && m_form.suggestMax) {
            m_form.suggestMin->setText(CaptionValue::joined(minWord, fixed2(info.pairDistanceMin)));
            m_form.suggestMax->setText(CaptionValue::joined(maxWord, fixed2(info.pairDistanceMax)));
        }
    }
}
