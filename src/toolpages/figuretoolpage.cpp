// The pattern pages' shared steps: form wiring, loading and write-back, sub-pages, overlays, tests and benchmark.
#include "toolpages/figuretoolpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/toolmask.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/figurepagesresources.h"
#include "toolpages/pagefolds.h"
#include "toolpages/pageruns.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives the enum's text form, used below for the JSON keys and the shape name of the benchmark
// cross.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

// An index into the form's mode buttons, as is the stored ModeType.
const int DefaultMode = 1;
// Used with both signs: the slider and the two angle boxes run from -180 to 180.
const int FollowAngleLimit = 180;
const int DefaultFollowLow = -45;
const int DefaultFollowHigh = 45;
const int DefaultTimeoutMs = 2000;
const int DefaultSimilarity = 50;
const int DefaultSensitivity = 80;

} // namespace

// Sets up the pens and resources alone. m_form holds no widgets until the derived page passes them
// to setForm, and nearly all other methods rely on them.
FigureToolPage::FigureToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                               IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , m_toolRoiPen(QColor(0, 153, 51), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin)
    , m_benchmarkPen(QColor(0, 153, 51), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    initFigurePagesResources();
}

// Takes over the derived page's widgets and builds the rest around them. It creates sliders, the
// editor, a layout and connections, so it is meant to run once per page, after tool_type is set.
void FigureToolPage::setForm(const Form &form)
{
    m_form = form;
    setTitleLabel(m_form.title, tool_name);
    setToolIcon(m_form.titleIcon, tool_type);
    applyFoldTitles();
    // One of the optional members, like filterOk, filterNg and algorithmTime, which are tested
    // before use; widgets used without a test must be supplied by the page.
    if (m_form.startsFolded)
        m_form.startsFolded->setFolded(true);
    // Chooses between two timers. With its own timer the page applies the rules in
    // restartLiveTestTimer; otherwise m_paramTimer stays null, and that null is what later selects
    // the base class's live test.
    if (m_form.ownParamTimer) {
        m_paramTimer = new QTimer(this);
        m_paramTimer->setSingleShot(true);
        m_paramTimer->setInterval(live_test_delay_ms);
        connect(m_paramTimer, &QTimer::timeout, this, &ToolWidget::liveTestTimeout);
    } else {
        createLiveTestTimer();
    }

    createDoubleSlider(m_followAngleSlider, m_form.followAngleSliderHost);
    m_followAngleSlider->setRange(-FollowAngleLimit, FollowAngleLimit, true);
    for (EditableNumberWidget *edit : { m_form.followLow, m_form.followHigh }) {
        edit->setMinimum(-FollowAngleLimit);
        edit->setMaximum(FollowAngleLimit);
    }
    createSingleSlider(m_similaritySlider, m_form.similarityHost);
    m_similaritySlider->setReversed(true);
    m_similaritySlider->setRange(0, 100);
    m_form.timeout->setMinimum(timeout_min_ms);
    m_form.timeout->setMaximum(timeout_max_ms);
    createSingleSlider(m_sensitivitySlider, m_form.sensitivityHost);
    m_sensitivitySlider->setRange(0, 100);
    // Pages that want texts at the slider's ends lose the number box; for the others the slider is
    // left as created.
    if (m_form.sensitivityEndTexts) {
        m_sensitivitySlider->setValueBoxShown(false);
        applySensitivityEndTexts();
    }
    // Hidden, but still loaded and written back, so a stored polarity flag passes through the page
    // unchanged by the user.
    m_form.ignorePolarityLabel->hide();
    m_form.ignorePolarity->hide();

    // Owned by the host widget through Qt's parent relation; the member is a plain pointer to it.
    m_templateEditor = new TemplateEditWidget(imagePage(), m_form.templateEditHost);
    auto *editorLayout = new QVBoxLayout(m_form.templateEditHost);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);
    editorLayout->addWidget(m_templateEditor);

    for (const auto &fold : qAsConst(m_form.folds))
        connect(fold.first, &QPushButton::clicked, this, &FigureToolPage::onFoldButtonClicked);
    for (int mode = 0; mode < m_form.modeButtons.size(); ++mode) {
        connect(m_form.modeButtons.at(mode), &QPushButton::clicked, this, [this, mode] {
            const QPointer<FigureToolPage> self(this);
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): this is never null; QPointer's null test misleads
            setModeType(mode);
            // Emitted after setModeType, so whoever handles the request finds the new mode on the
            // buttons.
            Q_EMIT signalRequestTrainOnce();
            if (self) // the training waits for the sensor in a nested event loop, which may delete the page
                showSubPage(PageMain);
        });
    }
    connect(m_form.templateEditEnter, &QPushButton::clicked, this, [this] {
        if (m_templateEditor)
            showSubPage(PageTemplateEdit);
    });
    connect(m_followAngleSlider, &DoubleSlider::minValueChanged, m_form.followLow, &EditableNumberWidget::setValue);
    connect(m_followAngleSlider, &DoubleSlider::maxValueChanged, m_form.followHigh, &EditableNumberWidget::setValue);
    connect(m_followAngleSlider, &DoubleSlider::signalValueFinished, this, &FigureToolPage::restartLiveTestTimer);
    connect(m_form.followLow, &EditableNumberWidget::signalValueFinished, this, [this] { followEditFinished(true); });
    connect(m_form.followHigh, &EditableNumberWidget::signalValueFinished, this, [this] { followEditFinished(false); });
    connect(m_form.customEdit, &QPushButton::clicked, this, [this] { showSubPage(PageRunParams); });
    // setChecked does not emit clicked, so updateWindows and resetParamWidgets show or hide the
    // edit button themselves.
    connect(m_form.customEnable, &QRadioButton::clicked, this, [this](bool checked) {
        m_form.customEdit->setVisible(checked);
        restartLiveTestTimer();
    });
    connect(m_similaritySlider, &SingleSlider::valueChanged, this, &FigureToolPage::restartLiveTestTimer);
    connect(m_form.timeout, &EditableNumberWidget::signalValueFinished, this, &FigureToolPage::restartLiveTestTimer);
    connect(m_form.vague, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FigureToolPage::restartLiveTestTimer);
    connect(m_sensitivitySlider, &SingleSlider::valueChanged, this, &FigureToolPage::restartLiveTestTimer);
    connect(m_form.ignorePolarity, &QRadioButton::clicked, this, &FigureToolPage::restartLiveTestTimer);
    // A form may lack the judgement buttons; null entries are skipped.
    for (QPushButton *judgement : { m_form.filterOk, m_form.filterNg }) {
        if (judgement)
            connect(judgement, &QPushButton::clicked, this, &FigureToolPage::restartLiveTestTimer);
    }
    // The values are put back first, so the main page appears with the restored parameters.
    connect(m_form.cancelRunParams, &QPushButton::clicked, this, [this] {
        cancelRunParams();
        showSubPage(PageMain);
    });
    connect(m_form.confirmRunParams, &QPushButton::clicked, this, [this] {
        confirmRunParams();
        showSubPage(PageMain);
    });
    connect(m_templateEditor, &TemplateEditWidget::signalTemplateEditConfirm, this,
            &FigureToolPage::requestForUpdateTrainMask);
    connect(m_templateEditor, &TemplateEditWidget::signalTemplateEditCancel, this, [this] { showSubPage(PageMain); });
    connect(m_templateEditor, &TemplateEditWidget::signalSwitchRoiType, this, &FigureToolPage::onSwitchRoiType);

    for (QScrollArea *area : qAsConst(m_form.scrollAreas))
        styleToolPageScrollArea(area);
    // Set directly, because showSubPage would also emit signals to the host and change the
    // config's editing flag.
    m_form.stack->setCurrentIndex(PageMain);
}

// The headers carry their titles as button text in the form (so the form's translations hold them); the fold
// button shows them in its own title label.
void FigureToolPage::applyFoldTitles()
{
    // Works on a copy of the list, to which the fold buttons are added. The call below needs its
    // leading "::" because this method hides the free function of the same name.
    QList<FoldPushButton *> headers = m_form.titleHeaders;
    for (const auto &fold : qAsConst(m_form.folds))
        headers << fold.first;
    ::applyFoldTitles(headers);
}

void FigureToolPage::onFoldButtonClicked()
{
    // Finds the clicked header through sender(), so this works as a slot; called directly, it
    // would pass a null header.
    toggleFoldGroup(m_form.folds, qobject_cast<FoldPushButton *>(sender()));
}

// Keeps low at or below high by correcting the end that was edited. With low at -45, typing -60 as
// high gives -45. The slider is then set from the box, not from the typed value, so that both
// agree.
void FigureToolPage::followEditFinished(bool lowEdited)
{
    const int low = m_form.followLow->value();
    const int high = m_form.followHigh->value();
    if (lowEdited) {
        if (high < low)
            m_form.followLow->setValue(high);
        m_followAngleSlider->setMinValue(m_form.followLow->value());
    } else {
        if (high < low)
            m_form.followHigh->setValue(low);
        m_followAngleSlider->setMaxValue(m_form.followHigh->value());
    }
    m_followAngleSlider->update();
    restartLiveTestTimer();
}

bool FigureToolPage::inCycle() const
{
    return config() && config()->getRunningState() == int(XEnum::RunState::Cycle);
}

// Edits lead to a new test just while the sensor runs a cycle. A page with its own timer also
// waits for widgets_ready, so loading a record starts nothing; otherwise the decision passes to
// restartLiveTest.
void FigureToolPage::restartLiveTestTimer()
{
    if (!inCycle())
        return;
    if (!m_paramTimer)
        restartLiveTest();
    else if (widgets_ready)
        m_paramTimer->start(live_test_delay_ms);
}

// Returns whichever timer setForm chose, so callers need not know which kind the page uses.
QTimer *FigureToolPage::paramTimer() const
{
    return m_paramTimer ? m_paramTimer : live_test_timer;
}

void FigureToolPage::applySensitivityEndTexts()
{
    m_sensitivitySlider->setEndTexts(tr("低"), tr("高"));
}

QString FigureToolPage::toolItemName(const char *suffix) const
{
    // Both parts are inserted by one call, so a percent sign in the first is not taken for a
    // placeholder. A tool_uuid of "t7" with the suffix "benchmark" gives "t7-benchmark".
    return QStringLiteral("%1-%2").arg(tool_uuid, QLatin1String(suffix));
}

// --- Loading and writing back -------------------------------------------------------------------------------------

void FigureToolPage::setModeType(int mode)
{
    const QList<QPushButton *> &buttons = m_form.modeButtons;
    // On such pages an unknown mode leaves the earlier button on; on the others it leaves none on.
    if (modeKeepsChoice()) {
        if (mode >= 0 && mode < buttons.size())
            buttons.at(mode)->setChecked(true);
        return;
    }
    // An auto-exclusive button that is on refuses to be switched off by itself, so exclusivity is
    // lifted for the whole group first and restored once the new state is set. With mode -1 all
    // buttons end up off.
    for (QPushButton *button : buttons)
        button->setAutoExclusive(false);
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(i == mode);
    for (QPushButton *button : buttons)
        button->setAutoExclusive(true);
}

int FigureToolPage::modeType() const
{
    for (int mode = 0; mode < m_form.modeButtons.size(); ++mode) {
        if (m_form.modeButtons.at(mode)->isChecked())
            return mode;
    }
    // No button is on. The value goes into the record as it is, and setModeType accepts it again
    // on loading.
    return -1;
}

// Shared by loading a tool and by cancelling the run-parameter page, so the two put back the same
// three fields.
void FigureToolPage::loadRunParams(const XStruct::ToolData &record)
{
    m_form.ignorePolarity->setChecked(record.IgnorePolarityEnable);
    m_form.vague->setCurrentIndex(record.PassLevelCount);
    m_sensitivitySlider->setValue(record.Sensitivity);
}

void FigureToolPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                   const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << metaObject()->className() << "::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(m_form.title, tool_name);
    setModeType(record.ModeType);
    m_followAngleSlider->setMaxValue(record.FollowAngleHigh);
    m_followAngleSlider->setMinValue(record.FollowAngleLow);
    // Set after the slider, whose change signals also write into these boxes, so the record's
    // angles have the last word.
    m_form.followLow->setValue(record.FollowAngleLow);
    m_form.followHigh->setValue(record.FollowAngleHigh);
    m_form.customEnable->setChecked(record.CustomParamsEnable);
    m_form.customEdit->setVisible(record.CustomParamsEnable);
    m_similaritySlider->setValue(record.Similarity);
    m_form.timeout->setValue(record.Timeout);
    loadRunParams(record);
    loadPageFields(record);
    if (m_form.filterOk && m_form.filterNg) {
        // Any other judgement leaves the buttons as they are.
        if (record.FilterResult == 0)
            m_form.filterNg->setChecked(true);
        else if (record.FilterResult == 1)
            m_form.filterOk->setChecked(true);
    }
    // Comes last, after the derived page's fields, because from here on a changed widget may start
    // the page's own timer.
    widgets_ready = true;
}

// Changes widgets alone. The record keeps its values until the next write-back, and the OK and NG
// buttons are left as they are.
void FigureToolPage::resetParamWidgets()
{
    setModeType(DefaultMode);
    m_followAngleSlider->setMinValue(DefaultFollowLow);
    m_followAngleSlider->setMaxValue(DefaultFollowHigh);
    m_form.followLow->setValue(DefaultFollowLow);
    m_form.followHigh->setValue(DefaultFollowHigh);
    m_form.customEnable->setChecked(false);
    m_form.customEdit->setVisible(false);
    m_similaritySlider->setValue(DefaultSimilarity);
    m_form.timeout->setValue(DefaultTimeoutMs);
    m_form.ignorePolarity->setChecked(false);
    m_form.vague->setCurrentIndex(0);
    m_sensitivitySlider->setValue(DefaultSensitivity);
    resetPageFields();
}

// Fields without a widget are carried over from current_tool_data. When that record is itself the
// target, as in confirmRunParams, those copies change nothing. The time-out, pattern file and ROI
// list belong to writeRunRecord.
void FigureToolPage::writeParamsToToolData(XStruct::ToolData &tool)
{
    tool.CorrMaskPath = current_tool_data.CorrMaskPath;
    tool.CorrMaskMd5 = current_tool_data.CorrMaskMd5;
    tool.MaskWidth = current_tool_data.MaskWidth;
    tool.MaskHeight = current_tool_data.MaskHeight;
    tool.ModeType = modeType();
    tool.FollowAngleLow = m_form.followLow->value();
    tool.FollowAngleHigh = m_form.followHigh->value();
    tool.CustomParamsEnable = m_form.customEnable->isChecked();
    tool.Similarity = m_similaritySlider->value();
    tool.IgnorePolarityEnable = m_form.ignorePolarity->isChecked();
    tool.PassLevelCount = m_form.vague->currentIndex();
    tool.Sensitivity = m_sensitivitySlider->value();
    // A derived page can override the shared values written above, but not the benchmark, which is
    // written after it.
    writePageFields(tool);
    tool.BenchmarkX = current_tool_data.BenchmarkX;
    tool.BenchmarkY = current_tool_data.BenchmarkY;
    tool.BenchmarkAngle = current_tool_data.BenchmarkAngle;
    // Without both buttons FilterResult keeps what the record or writePageFields put there.
    // Otherwise 0 is NG, 1 is OK and 2 is neither.
    if (m_form.filterOk && m_form.filterNg)
        tool.FilterResult = m_form.filterNg->isChecked() ? 0 : (m_form.filterOk->isChecked() ? 1 : 2);
}

void FigureToolPage::confirm()
{
    QLOG_DEBUG() << metaObject()->className() << "::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    // Without an ROI the commit is skipped and the project stays unchanged.
    if (rois.isEmpty())
        return;
    const int level = confirmLevel();
    writeRunRecords([this, &rois, level](XStruct::ToolData &record) {
        writeRunRecord(record, rois, false);
        // KeepLevel is the marker for leaving a record's own level alone.
        if (level != KeepLevel)
            record.Level = level;
    });
}

void FigureToolPage::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    for (QWidget *row : qAsConst(m_form.editRows))
        row->setEnabled(enabled);
}

void FigureToolPage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Goes first: it puts the translated texts back on the headers, from where applyFoldTitles
        // moves them, and the tool's name is then set over the form's title.
        retranslateForm();
        applyFoldTitles();
        if (m_form.sensitivityEndTexts)
            applySensitivityEndTexts();
        setTitleLabel(m_form.title, tool_name);
    }
}

// --- Sub-pages and overlays ------------------------------------------------------------------------------------

void FigureToolPage::initUiState()
{
    showSubPage(is_new_tool ? PageTemplateEdit : PageMain);
}

void FigureToolPage::requestTrainOnce()
{
    // Just returns to the main page; no test or training is started from here.
    showSubPage(PageMain);
}

int FigureToolPage::currentSubPage() const
{
    return m_form.stack->currentIndex();
}

// There are two ways to cancel. With runParamsOnRecord, current_tool_data is the state to return
// to; without it, a copy is kept on entry, before the user can edit.
void FigureToolPage::enterRunParams()
{
    if (!m_form.runParamsOnRecord)
        keepSubEditStart(current_tool_data);
}

void FigureToolPage::cancelRunParams()
{
    // A copy: loading the widgets may start work that reaches the session.
    const XStruct::ToolData start = m_form.runParamsOnRecord ? current_tool_data : subEditStart();
    loadRunParams(start);
}

void FigureToolPage::confirmRunParams()
{
    // Without runParamsOnRecord the confirm writes all parameters into the record, not just the
    // three shown on this sub-page.
    if (!m_form.runParamsOnRecord) {
        writeParamsToToolData(current_tool_data);
        return;
    }
    current_tool_data.Sensitivity = m_sensitivitySlider->value();
    current_tool_data.PassLevelCount = m_form.vague->currentIndex();
    current_tool_data.IgnorePolarityEnable = m_form.ignorePolarity->isChecked();
}

void FigureToolPage::showMainViewState()
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    if (view && m_form.searchAreaOnly) {
        view->showRoi(true, false, false);
        view->setRoiEditable(true, false, false);
    }
    drawToolRoiAndBenchmark();
}

// Shows a page and then, in one common tail, brings the host's buttons, the config's editing flag
// and the offline images in line with it. A derived page's own sub-pages go through showOwnSubPage
// and share that tail.
void FigureToolPage::showSubPage(int page)
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    if (view)
        view->clearResult(true);
    if (page == PageTemplateEdit) {
        Q_EMIT signalOfflineShowTemplateImage();
        if (!current_tool_data.CorrMaskData.isEmpty() && view) {
            // A stored mask that does not decode to its recorded size is dropped: the editor opens without one.
            view->setMatchPointMask(toolMaskToMat(current_tool_data));
        }
        m_form.stack->setCurrentIndex(PageTemplateEdit);
        if (m_templateEditor)
            Q_EMIT m_templateEditor->signalTemplateEditEnter();
    } else if (page == PageRunParams) {
        // Must precede the page change, so the kept start state holds the values from before this
        // visit.
        enterRunParams();
        m_form.stack->setCurrentIndex(PageRunParams);
        if (!inCycle())
            showMainViewState();
    } else if (!showOwnSubPage(page)) {
        // A page that neither this class nor the derived page knows becomes the main page.
        // Rewriting the number matters, since the tail below derives its signals from it.
        page = PageMain;
        m_form.stack->setCurrentIndex(PageMain);
        if (!inCycle()) {
            if (view) {
                view->clearResult(true);
                view->setColorPickEnabled(false);
            }
            showMainViewState();
        }
    }
    const bool main = page == PageMain;
    Q_EMIT signalButtonsVisible(main, main);
    // On the run-parameter page the flag changes just when the form asks for it; otherwise it
    // keeps its earlier value. Returning to the main page clears it.
    if (config() && (page != PageRunParams || m_form.runParamsEditing))
        config()->setIsToolParamEditing(!main);
    // The sub-pages that work on the template image switch the offline pictures off.
    Q_EMIT signalOfflineImageEnable(page != PageTemplateEdit && !subPageUsesTemplate(page));
}

void FigureToolPage::drawBenchmarkCross(const QString &name, const QPen &pen, double x, double y, double angle)
{
    IToolRoiView *view = imageView();
    if (!view)
        return;
    PaintItem item;
    item.pen = pen;
    item.visible = true;
    item.shape = { { key(XEnum::RoiKey::Shape), key(XEnum::RoiShape::RotatedCross) },
                   { key(XEnum::RoiKey::CenterX), x },
                   { key(XEnum::RoiKey::CenterY), y },
                   { key(XEnum::RoiKey::AngleDegree), angle } };
    view->setPaintItem(name, item, true);
}

void FigureToolPage::drawToolRoiAndBenchmark()
{
    IToolRoiView *view = imageView();
    if (!view)
        return;
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (roi.isSearchArea || roi.isExclude)
            continue;
        view->setPaintItem(toolRoiItemName(), roiToJson(roi, m_toolRoiPen, true), true);
        // Part of the loop, so the cross appears together with a pattern ROI and not without one.
        drawBenchmarkCross(benchmarkItemName(), m_benchmarkPen, current_tool_data.BenchmarkX,
                           current_tool_data.BenchmarkY, current_tool_data.BenchmarkAngle);
    }
}

void FigureToolPage::slotRoiDataChanged()
{
    QLOG_DEBUG() << metaObject()->className() << "::slotRoiDataChanged()";
    if (m_templateEditor)
        m_templateEditor->slotRoiDataChanged();
}

// An existing pattern ROI of the chosen shape is kept; the host is asked for a default one just
// when there is none.
void FigureToolPage::onSwitchRoiType(int roiType)
{
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (!roi.isSearchArea && !roi.isExclude && roi.shape == roiType)
            return;
    }
    Q_EMIT signalSwitchDefaultRoiType(roiType);
}

void FigureToolPage::requestForUpdateTrainMask()
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    // Without a view an empty matrix is passed to the upload.
    const cv::Mat mask = view ? view->getMatchPointMask() : cv::Mat();
    const QPointer<FigureToolPage> self(this);
    // The upload and the training wait for the sensor in nested event loops, which may delete the page.
    const bool uploaded = uploadCorrMask(config(), link(), mask);
    if (!self)
        return;
    if (uploaded)
        Q_EMIT signalRequestTrainOnce();
    else
        QLOG_WARN() << "Failed to requestForUpdateTrainMask.";
    // Reached after success and after failure alike; a failed upload is logged and the training
    // request is left out.
    if (self)
        showSubPage(PageMain);
}

bool FigureToolPage::getDefaultSearchRoi(XStruct::RoiData &out)
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    out = XStruct::RoiData();
    out.algType = algType();
    out.shape = int(XEnum::RoiShape::Rect);
    out.isSearchArea = true;
    out.isExclude = false;
    out.shapeParams[0] = search_margin_left;
    out.shapeParams[1] = search_margin_top;
    // The shrink must include the left margin: the right edge lies at margin plus width minus
    // shrink.
    out.shapeParams[2] = size.width() - search_shrink_width;
    out.shapeParams[3] = size.height() - search_shrink_height;
    return true;
}

bool FigureToolPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    // The default ROI is a quarter of the image each way, rounded down. For 640 by 480 that is 160
    // by 120, placed at 240, 180; a circle gets its centre at 320, 240 and radius 120.
    const int w = size.width() / 4;
    const int h = size.height() / 4;
    out = XStruct::RoiData();
    out.algType = algType();
    out.shape = roiType;
    if (roiType == int(XEnum::RoiShape::RotatedRect)) {
        out.shapeParams[0] = (size.width() - w) / 2;
        out.shapeParams[1] = (size.height() - h) / 2;
        out.shapeParams[2] = w;
        out.shapeParams[3] = h;
        out.shapeParams[4] = default_roi_angle;
    } else if (roiType == int(XEnum::RoiShape::Circle)) {
        out.shapeParams[0] = size.width() / 2;
        out.shapeParams[1] = size.height() / 2;
        out.shapeParams[2] = std::min(w, h);
    } else {
        QLOG_WARN() << "invalid roiType:" << roiType;
    }
    return true;
}

// --- Test runs and results ---------------------------------------------------------------------------------------

void FigureToolPage::writeRunRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool projectRun)
{
    // The complete write-back for one record, used by the tests and by confirm. writeRunMode
    // follows the parameters, so it has the later word on fields both of them set.
    record.Timeout = m_form.timeout->value();
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    writeParamsToToolData(record);
    writeRunMode(record, projectRun);
    record.RoiDataList = rois;
}

void FigureToolPage::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    // Repeat, display and cycle tests count as project runs; other kinds do not, and neither does
    // confirm, which passes false itself.
    writeRunRecord(record, rois, kind == TestKind::Repeat || kind == TestKind::Display || kind == TestKind::Cycle);
}

TestOrder FigureToolPage::testOrder(TestKind kind) const
{
    TestOrder how = displayingTestOrder(kind);
    // An offline test takes its position-correction setting from the page; the other kinds keep
    // what displayingTestOrder chose.
    if (kind == TestKind::Offline)
        how.withPosCorrect = offlineWithPosCorrect();
    return how;
}

void FigureToolPage::showJudgeResult(int score)
{
    // Judged against the slider as it stands now, not the stored record. The limit itself passes:
    // at a similarity of 50 a score of 50 is green and 49 is red. Outside a cycle the label is
    // left alone.
    if (inCycle())
        showScore(score, score >= m_similaritySlider->value());
}

void FigureToolPage::showScore(int score, bool ok)
{
    m_form.score->setStyleSheet(
        QStringLiteral("QLabel{color:%1;}").arg(ok ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000")));
    m_form.score->setText(QString::number(score));
}

void FigureToolPage::updateToolResult(QJsonObject result)
{
    // Runs before the benchmark is examined, so the offline test is marked finished even when the
    // result holds no usable benchmark.
    onOfflineOnceTestFinished();
    takeBenchmark(result);
}

void FigureToolPage::takeBenchmark(const QJsonObject &result)
{
    QLOG_DEBUG() << "updateToolResult";
    if (!updateBenchmark(result)) {
        QLOG_WARN() << "Failed to updateBenchmark: "
                    << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
        return;
    }
    // Lets the derived page react to an accepted benchmark before the cross is redrawn; a rejected
    // result has already returned above.
    benchmarkUpdated();
    // The cross follows the pattern found, where the main page draws its overlays.
    if (currentSubPage() == PageMain && !inCycle())
        drawToolRoiAndBenchmark();
}

void FigureToolPage::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    // Forms without a time label simply do not show the value.
    if (m_form.algorithmTime)
        m_form.algorithmTime->setText(algorithmTimeText(result.AlgorCost));
}
