// The figure pages' shared steps: form set-up, loading and write-back, stack pages, overlays, mask upload and runs.
#include "toolpages/figurepatternpage.h"

#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/toolmask.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/figurepagesresources.h"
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

namespace {

// The follow-angle slider and both of its number boxes take these same limits, so a value that
// fits one fits the others when they are synchronised.
const int angleMinimum = -180;
const int angleMaximum = 180;
const int defaultAngleLow = -45;
const int defaultAngleHigh = 45;
// An index into m_modeButtons and also the stored ModeType; 1 is the standard button.
const int defaultMode = 1;
const int defaultTimeoutMs = 2000;
const int defaultSimilarity = 50;
const int defaultSensitivity = 80;
const int sliderMinimum = 0;
const int sliderMaximum = 100;
// Shared by the two overlay pens, so the pattern outline and the benchmark cross differ just in
// width and dash.
const QColor overlayColor(0, 153, 51);

QPen overlayPen(double width, Qt::PenStyle style)
{
    QPen pen(overlayColor, width, style, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Turns an enum value into the text used for JSON keys and shape names in overlays and for the
// order names passed to sendTest.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

} // namespace

// No form widget is bound yet: the pointers stay null until the derived page has built its form
// and called setUpPage. Code that can run earlier, such as changeEvent and currentPage, tests for
// that.
FigurePatternPage::FigurePatternPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                     IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , m_toolRoiPen(overlayPen(2.0, Qt::DashLine))
    , m_benchmarkPen(overlayPen(1.0, Qt::SolidLine))
    , m_paramTimer(new QTimer(this))
{
    // Resources in a static library are not registered by themselves, so this has to come before
    // setUpPage loads a picture from a ":/" path.
    initFigurePagesResources();
    tool_level = 2;
    // Starting a running QTimer begins its interval again. With a single-shot timer, a burst of
    // edits therefore ends in one time-out, live_test_delay_ms after the last edit.
    m_paramTimer->setSingleShot(true);
    m_paramTimer->setInterval(live_test_delay_ms);
    connect(m_paramTimer, &QTimer::timeout, this, &ToolWidget::liveTestTimeout);
}

FigurePatternPage::~FigurePatternPage() = default;

// Works in a fixed order: find the widgets, create the sliders and set the limits, then connect.
// Setting a limit can change a value, and at that point no handler of this page is connected to
// react to it.
void FigurePatternPage::setUpPage()
{
    // findChild matches by object name and returns null for a name the form does not have. Many of
    // these pointers are used below without a test, so renaming a widget in a form means changing
    // its name here too.
    m_title = formChild<QLabel>("label_title_text");
    m_score = formChild<QLabel>("label_score");
    m_stack = formChild<QStackedWidget>("stackedWidget");
    // The order in this list is the stored ModeType: 0 high speed, 1 standard, 2 high accuracy.
    // Reordering it would change the meaning of saved records.
    m_modeButtons = { formChild<QPushButton>("pushButton_highSpeed"), formChild<QPushButton>("pushButton_standard"),
                      formChild<QPushButton>("pushButton_highAccuracy") };
    m_foldTemplate = formChild<FoldPushButton>("foldpushButton_template_setting");
    m_foldSearch = formChild<FoldPushButton>("foldpushButton_search_setting");
    m_foldRun = formChild<FoldPushButton>("foldpushButton_run_setting");
    m_angleLow = formChild<EditableNumberWidget>("widget_follow_angle_low");
    m_angleHigh = formChild<EditableNumberWidget>("widget_follow_angle_high");
    m_timeout = formChild<EditableNumberWidget>("widget_algorithm_timeout_edit");
    m_customParams = formChild<QRadioButton>("radioButton_custom_params_enable");
    m_customParamsEdit = formChild<QPushButton>("pushButton_custom_params_edit");
    m_ignorePolarity = formChild<QRadioButton>("radioButton_ignore_polarity");
    m_vagueMatch = formChild<QComboBox>("comboBox_vague_math");
    m_ok = formChild<QPushButton>("pushButton_filter_ok");
    m_ng = formChild<QPushButton>("pushButton_filter_ng");
    m_algorCost = formChild<QLabel>("lb_algorCost");

    QWidget *container = formChild<QWidget>("widget_follow_angle_slider");
    // Fills the member pointer with a slider placed in the form's container widget; it has to run
    // before the member is used.
    createDoubleSlider(m_followAngleSlider, container);
    m_followAngleSlider->setMinimum(angleMinimum, false);
    m_followAngleSlider->setMaximum(angleMaximum, false);
    for (EditableNumberWidget *edit : { m_angleLow, m_angleHigh }) {
        edit->setMinimum(angleMinimum);
        edit->setMaximum(angleMaximum);
    }
    container = formChild<QWidget>("widget_similarity_edit");
    createSingleSlider(m_similaritySlider, container);
    m_similaritySlider->setReversed(true);
    m_similaritySlider->setRange(sliderMinimum, sliderMaximum);
    m_timeout->setMinimum(timeout_min_ms);
    m_timeout->setMaximum(timeout_max_ms);
    container = formChild<QWidget>("widget_sensitivity_edit");
    createSingleSlider(m_sensitivitySlider, container);
    m_sensitivitySlider->setRange(sliderMinimum, sliderMaximum);
    // The sensitivity slider shows a text at both ends in place of its number, although the record
    // still stores a value from 0 to 100.
    m_sensitivitySlider->setEndTexts(tr("低"), tr("高"));
    m_sensitivitySlider->setValueBoxShown(false);
    // The polarity choice is hidden but still takes part in loading and writing: updateWindows
    // sets it from the record and writeParams reads it back, so a stored flag survives although
    // the user cannot click it.
    formChild<QLabel>("label_ignore_polarity")->hide();
    m_ignorePolarity->hide();

    QWidget *panelHolder = formChild<QWidget>("widget_template_edit");
    // The panel is a Qt child of the form's holder widget, which deletes it; the page just keeps
    // the pointer.
    m_templateEdit = new TemplateEditWidget(imagePage(), panelHolder);
    auto *panelLayout = new QVBoxLayout(panelHolder);
    panelLayout->setMargin(0);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_templateEdit);
    // tool_type is read here, so it must already hold the page's type when setUpPage is called.
    setToolIcon(formChild<QLabel>("label_title_icon_figure_locate"), tool_type);
    if (QLabel *picture = formChild<QLabel>("label_vague_image"))
        picture->setPixmap(QPixmap(QStringLiteral(":/image/resources/image/SettingPages/vaguematch.png")));

    titleFoldHeaders();
    m_foldTemplate->setFolded(true);
    setTitleLabel(m_title, tool_name);
    for (const char *area : { "scrollArea_template_setting", "scrollArea_template_edit", "scrollArea_run_params" })
        styleToolPageScrollArea(formChild<QScrollArea>(area));

    // Pairs a fold header with the content widget that it shows and hides.
    const QList<QPair<FoldPushButton *, const char *>> sections {
        { m_foldTemplate, "widget_template_setting" },
        { m_foldSearch, "widget_search_setting" },
        { m_foldRun, "widget_run_setting" },
    };
    for (const auto &section : sections) {
        QWidget *content = formChild<QWidget>(section.second);
        FoldPushButton *header = section.first;
        // Header and content are captured by value because both are local to the loop. The flag is
        // read before it is flipped, so it also tells the new visibility: a folded header becomes
        // unfolded and its content visible.
        connect(header, &QPushButton::clicked, this, [header, content] {
            const bool folded = header->isFolded();
            header->setFolded(!folded);
            content->setVisible(folded);
        });
    }
    for (int mode = 0; mode < m_modeButtons.size(); ++mode)
        connect(m_modeButtons.at(mode), &QPushButton::clicked, this, [this, mode] { onModeClicked(mode); });
    connect(formChild<QPushButton>("pushButton_template_edit_enter"), &QPushButton::clicked, this, [this] {
        if (m_templateEdit)
            switchPage(PageTemplateEdit);
    });
    // Moving a slider end updates the matching number box at once, while the parameter timer waits
    // for the slider's finished signal.
    connect(m_followAngleSlider, &DoubleSlider::minValueChanged, m_angleLow, &EditableNumberWidget::setValue);
    connect(m_followAngleSlider, &DoubleSlider::maxValueChanged, m_angleHigh, &EditableNumberWidget::setValue);
    connect(m_followAngleSlider, &DoubleSlider::signalValueFinished, this, &FigurePatternPage::startParamTimer);
    // The flag tells followAngleEdited which end was typed, because the edited end is the one that
    // gives way when the two cross.
    connect(m_angleLow, &EditableNumberWidget::signalValueFinished, this, [this] { followAngleEdited(true); });
    connect(m_angleHigh, &EditableNumberWidget::signalValueFinished, this, [this] { followAngleEdited(false); });
    connect(m_customParamsEdit, &QPushButton::clicked, this, [this] { switchPage(PageRunParams); });
    // clicked comes from the user and not from setChecked, which is why updateWindows and
    // resetParamWidgets set the visibility of the edit button themselves.
    connect(m_customParams, &QRadioButton::clicked, this, [this] {
        m_customParamsEdit->setVisible(m_customParams->isChecked());
        startParamTimer();
    });
    // Change signals such as currentIndexChanged also fire when code sets the value. Loading a
    // record is kept from starting a test by widgets_ready, which startParamTimer checks.
    connect(m_similaritySlider, &SingleSlider::valueChanged, this, &FigurePatternPage::startParamTimer);
    connect(m_sensitivitySlider, &SingleSlider::valueChanged, this, &FigurePatternPage::startParamTimer);
    connect(m_timeout, &EditableNumberWidget::signalValueFinished, this, &FigurePatternPage::startParamTimer);
    connect(m_vagueMatch, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FigurePatternPage::startParamTimer);
    // The casts give the braced list one element type; without them the radio button and push
    // button pointers could not be deduced together.
    for (QAbstractButton *button : { static_cast<QAbstractButton *>(m_ignorePolarity),
                                     static_cast<QAbstractButton *>(m_ok), static_cast<QAbstractButton *>(m_ng) })
        connect(button, &QAbstractButton::clicked, this, &FigurePatternPage::startParamTimer);
    // The values go into current_tool_data before the page changes, so a later cancel returns to
    // what was confirmed here.
    connect(formChild<QPushButton>("pushButton_confirm_run_params"), &QPushButton::clicked, this, [this] {
        storeRunParams();
        switchPage(PageMain);
    });
    connect(formChild<QPushButton>("pushButton_cancel_run_params"), &QPushButton::clicked, this, [this] {
        restoreRunParams();
        switchPage(PageMain);
    });
    connect(m_templateEdit, &TemplateEditWidget::signalTemplateEditConfirm, this,
            &FigurePatternPage::requestForUpdateTrainMask);
    connect(m_templateEdit, &TemplateEditWidget::signalTemplateEditCancel, this, [this] { switchPage(PageMain); });
    connect(m_templateEdit, &TemplateEditWidget::signalSwitchRoiType, this, &FigurePatternPage::onSwitchRoiType);
    // Set directly and not through switchPage, which would also clear the view, emit signals to
    // the host and change the editing flag during construction.
    m_stack->setCurrentIndex(PageMain);
}

// Moves a header's text into its title and then empties the text. A second call skips the emptied
// headers, so it changes a title just after the form's texts have been set again.
void FigurePatternPage::titleFoldHeaders()
{
    // The headers draw their title in a label of their own; the form's text is the translated title.
    for (FoldPushButton *header : findChildren<FoldPushButton *>()) {
        if (header->text().isEmpty())
            continue;
        header->setTitle(header->text());
        header->setText(QString());
    }
}

void FigurePatternPage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    // A language change can arrive before setUpPage has bound the widgets; m_title is still null
    // then and there is nothing to translate.
    if (event->type() == QEvent::LanguageChange && m_title) {
        // Must come before titleFoldHeaders, which needs the translated texts back on the headers.
        // The end texts and the tool's name are set in code, not by the form, so they are renewed
        // afterwards.
        retranslateForm();
        titleFoldHeaders();
        m_sensitivitySlider->setEndTexts(tr("低"), tr("高"));
        setTitleLabel(m_title, tool_name);
    }
}

bool FigurePatternPage::cycleRunning() const
{
    return config() && config()->getRunningState() == int(XEnum::RunState::Cycle);
}

// Loads a tool into the page. Besides filling the widgets it replaces current_tool_data, which
// keeps the values that no widget shows: the mask, the pattern file and the benchmark.
void FigurePatternPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                      const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << metaObject()->className() << "::updateWindows";
    is_new_tool = isNewTool;
    // Closes the gate in startParamTimer, so the change signals raised below cannot start a test
    // with half-loaded values during a cycle.
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    tool_name = record.Name;
    setTitleLabel(m_title, tool_name);
    setModeType(record.ModeType);
    m_followAngleSlider->setMaxValue(record.FollowAngleHigh);
    m_followAngleSlider->setMinValue(record.FollowAngleLow);
    // The boxes come after the slider because the slider's change signals write into them; set
    // last, they hold exactly the record's angles.
    m_angleLow->setValue(record.FollowAngleLow);
    m_angleHigh->setValue(record.FollowAngleHigh);
    m_customParams->setChecked(record.CustomParamsEnable);
    m_customParamsEdit->setVisible(record.CustomParamsEnable);
    m_similaritySlider->setValue(record.Similarity);
    m_timeout->setValue(record.Timeout);
    m_ignorePolarity->setChecked(record.IgnorePolarityEnable);
    // PassLevelCount is the combo box index itself, so the order of the entries is part of the
    // stored format.
    m_vagueMatch->setCurrentIndex(record.PassLevelCount);
    m_sensitivitySlider->setValue(record.Sensitivity);
    loadPageFields(record);
    // Any other judgement leaves the buttons as they are.
    if (record.FilterResult == 0)
        m_ng->setChecked(true);
    else if (record.FilterResult == 1)
        m_ok->setChecked(true);
    // Set after loadPageFields, so changes to a derived page's own widgets are covered by the gate
    // as well.
    widgets_ready = true;
}

// Puts defaults into the widgets alone: current_tool_data and the project keep their values until
// a write-back, and the OK and NG buttons keep their state.
void FigurePatternPage::resetParamWidgets()
{
    setModeType(defaultMode);
    m_followAngleSlider->setMinValue(defaultAngleLow);
    m_followAngleSlider->setMaxValue(defaultAngleHigh);
    m_angleLow->setValue(defaultAngleLow);
    m_angleHigh->setValue(defaultAngleHigh);
    resetPageFields();
    m_customParams->setChecked(false);
    m_customParamsEdit->hide();
    m_similaritySlider->setValue(defaultSimilarity);
    m_timeout->setValue(defaultTimeoutMs);
    m_ignorePolarity->setChecked(false);
    m_vagueMatch->setCurrentIndex(0);
    m_sensitivitySlider->setValue(defaultSensitivity);
}

void FigurePatternPage::setModeType(int mode)
{
    // Auto-exclusive buttons cannot be turned off one by one.
    for (QPushButton *button : qAsConst(m_modeButtons)) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    // At this point no button is on. Mode 2 turns on the third one; -1 or 3 turns on none, and
    // writeParams then stores -1.
    if (mode >= 0 && mode < m_modeButtons.size())
        m_modeButtons.at(mode)->setChecked(true);
}

// The target may be current_tool_data itself, as in storeOwnRecord; the carried-over fields are
// then copied onto themselves. The time-out, the pattern file and the ROI list are not written
// here but in fillRecord.
void FigurePatternPage::writeParams(XStruct::ToolData &target)
{
    target.CorrMaskPath = current_tool_data.CorrMaskPath;
    target.CorrMaskMd5 = current_tool_data.CorrMaskMd5;
    target.MaskWidth = current_tool_data.MaskWidth;
    target.MaskHeight = current_tool_data.MaskHeight;
    target.ModeType = -1;
    for (int mode = 0; mode < m_modeButtons.size(); ++mode) {
        if (m_modeButtons.at(mode)->isChecked()) {
            target.ModeType = mode;
            break;
        }
    }
    target.FollowAngleLow = m_angleLow->value();
    target.FollowAngleHigh = m_angleHigh->value();
    target.CustomParamsEnable = m_customParams->isChecked();
    target.Similarity = m_similaritySlider->value();
    target.IgnorePolarityEnable = m_ignorePolarity->isChecked();
    target.PassLevelCount = m_vagueMatch->currentIndex();
    target.Sensitivity = m_sensitivitySlider->value();
    target.BenchmarkX = current_tool_data.BenchmarkX;
    target.BenchmarkY = current_tool_data.BenchmarkY;
    target.BenchmarkAngle = current_tool_data.BenchmarkAngle;
    // Runs after the shared fields, so a derived page may replace one of them. FilterResult is the
    // exception, because it is written afterwards.
    writePageFields(target);
    // 0 stands for NG, 1 for OK and 2 for neither button. updateWindows reads the same 0 and 1
    // back and ignores 2.
    target.FilterResult = m_ng->isChecked() ? 0 : (m_ok->isChecked() ? 1 : 2);
}

// The mode is set before the training request goes out, so the handlers find the new choice on the
// buttons. The page may be gone when the signal returns, hence the guarded pointer.
void FigurePatternPage::onModeClicked(int mode)
{
    const QPointer<FigurePatternPage> self(this);
    setModeType(mode);
    Q_EMIT signalRequestTrainOnce();
    if (self)
        switchPage(PageMain);
}

// Keeps low at or below high by pulling the edited end back to the other one. With high at 45,
// typing 60 as low gives 45, and the slider's lower end then follows the corrected box.
void FigurePatternPage::followAngleEdited(bool lowEdited)
{
    if (lowEdited) {
        if (m_angleLow->value() > m_angleHigh->value())
            m_angleLow->setValue(m_angleHigh->value());
        m_followAngleSlider->setMinValue(m_angleLow->value());
    } else {
        if (m_angleHigh->value() < m_angleLow->value())
            m_angleHigh->setValue(m_angleLow->value());
        m_followAngleSlider->setMaxValue(m_angleHigh->value());
    }
    startParamTimer();
}

// Covers the three values of the run-parameter page; its counterpart is restoreRunParams, and the
// two must handle the same fields.
void FigurePatternPage::storeRunParams()
{
    current_tool_data.Sensitivity = m_sensitivitySlider->value();
    current_tool_data.PassLevelCount = m_vagueMatch->currentIndex();
    current_tool_data.IgnorePolarityEnable = m_ignorePolarity->isChecked();
}

// Undoes unconfirmed edits: with a stored sensitivity of 80, a slider dragged to 30 goes back to
// 80. During a cycle the changed widgets start the parameter timer again.
void FigurePatternPage::restoreRunParams()
{
    m_sensitivitySlider->setValue(current_tool_data.Sensitivity);
    m_vagueMatch->setCurrentIndex(current_tool_data.PassLevelCount);
    m_ignorePolarity->setChecked(current_tool_data.IgnorePolarityEnable);
}

int FigurePatternPage::currentPage() const
{
    return m_stack ? m_stack->currentIndex() : PageMain;
}

// Moves the stack and keeps four things in step with it: the view's overlays, the host's buttons,
// the editing flag in the config and the availability of offline images. Calling setCurrentIndex
// alone would leave those in the state of the previous page.
void FigurePatternPage::switchPage(int page)
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    if (view)
        view->clearResult(true);
    if (page == PageTemplateEdit) {
        Q_EMIT signalOfflineShowTemplateImage();
        if (!current_tool_data.CorrMaskData.isEmpty() && view) {
            // A stored mask that does not fill its recorded size opens the editor without it.
            const cv::Mat mask = toolMaskToMat(current_tool_data);
            if (!mask.empty())
                view->setMatchPointMask(mask);
        }
        m_stack->setCurrentIndex(PageTemplateEdit);
        // Emits the panel's own signal on its behalf, after the stack shows it, to announce that
        // editing begins.
        if (m_templateEdit)
            Q_EMIT m_templateEdit->signalTemplateEditEnter();
        Q_EMIT signalButtonsVisible(false, false);
        if (config())
            config()->setIsToolParamEditing(true);
        Q_EMIT signalOfflineImageEnable(false);
        return;
    }
    if (page == PageRunParams) {
        m_stack->setCurrentIndex(PageRunParams);
        // During a cycle the overlays are not redrawn here, on this page or on the main page.
        if (!cycleRunning())
            showMainViewState();
        Q_EMIT signalButtonsVisible(false, false);
        // Without runParamsMarkEditing the flag is left as it was, not cleared.
        if (runParamsMarkEditing() && config())
            config()->setIsToolParamEditing(true);
        Q_EMIT signalOfflineImageEnable(true);
        return;
    }
    // Reached for PageMain and also for a page number that is not handled above. The signals and
    // the flag below undo what the two sub-pages set.
    m_stack->setCurrentIndex(PageMain);
    if (!cycleRunning()) {
        if (view)
            view->clearResult(true);
        if (RoiGraphicsView *real = roiGraphicsView())
            real->setColorPickEnabled(false);
        showMainViewState();
    }
    Q_EMIT signalButtonsVisible(true, true);
    if (config())
        config()->setIsToolParamEditing(false);
    Q_EMIT signalOfflineImageEnable(true);
}

void FigurePatternPage::showMainViewState()
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    if (searchAreaOnlyOnMain() && view) {
        view->showRoi(true, false, false);
        view->setRoiEditable(true, false, false);
    }
    drawToolRoiAndBenchmark();
}

// Draws the pattern ROI dashed and the benchmark as a solid cross, using item names derived from
// tool_uuid.
void FigurePatternPage::drawToolRoiAndBenchmark()
{
    RoiGraphicsView *view = roiGraphicsView();
    if (!view)
        return;
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (roi.isSearchArea || roi.isExclude)
            continue;
        view->setPaintItem(toolRoiItemName(), roiToJson(roi, m_toolRoiPen, true), true);
        // Drawn inside the loop, so a tool without a pattern ROI gets no cross either.
        drawBenchmarkCross(benchmarkItemName(), m_benchmarkPen, current_tool_data.BenchmarkX,
                           current_tool_data.BenchmarkY, current_tool_data.BenchmarkAngle);
    }
}

void FigurePatternPage::drawBenchmarkCross(const QString &name, const QPen &pen, double x, double y, double angle)
{
    RoiGraphicsView *view = roiGraphicsView();
    if (!view)
        return;
    PaintItem item;
    item.pen = pen;
    item.shape = QJsonObject { { key(XEnum::RoiKey::Shape), key(XEnum::RoiShape::RotatedCross) },
                               { key(XEnum::RoiKey::CenterX), x },
                               { key(XEnum::RoiKey::CenterY), y },
                               { key(XEnum::RoiKey::AngleDegree), angle } };
    item.visible = true;
    view->setPaintItem(name, item, true);
}

void FigurePatternPage::requestForUpdateTrainMask()
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    // With no view the mask is an empty matrix, and it is still passed on to the upload.
    const cv::Mat mask = view ? view->getMatchPointMask() : cv::Mat();
    const QPointer<FigurePatternPage> self(this);
    // The upload waits for the sensor in a nested event loop, which may delete the page.
    const bool uploaded = uploadCorrMask(config(), link(), mask);
    if (!self)
        return;
    // The training request can delete the page just as the upload can, which is why the pointer is
    // tested a second time before switchPage.
    if (uploaded)
        Q_EMIT signalRequestTrainOnce();
    else
        QLOG_WARN() << "Failed to requestForUpdateTrainMask.";
    if (self)
        switchPage(PageMain);
}

// If a pattern ROI already has the chosen shape, nothing happens and the user's ROI stays.
// Otherwise the host is asked for a default ROI of that shape.
void FigurePatternPage::onSwitchRoiType(int roiType)
{
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (!roi.isSearchArea && !roi.isExclude && roi.shape == roiType)
            return;
    }
    Q_EMIT signalSwitchDefaultRoiType(roiType);
}

void FigurePatternPage::startParamTimer()
{
    if (widgets_ready && m_paramTimer && cycleRunning())
        m_paramTimer->start(live_test_delay_ms);
}

// The three names must exist in each form that uses this class, as the search result is used
// without a test.
void FigurePatternPage::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    for (const char *name : { "widget_mode_type", "widget_template_edit_enter", "widget_fixed_benchmark_enter" })
        formChild<QWidget>(name)->setEnabled(enabled);
}

// A new tool has no pattern yet, so it opens in the pattern editor; an existing one opens on the
// main page.
void FigurePatternPage::initUiState()
{
    switchPage(is_new_tool ? PageTemplateEdit : PageMain);
}

void FigurePatternPage::slotRoiDataChanged()
{
    QLOG_DEBUG() << metaObject()->className() << "::slotRoiDataChanged()";
    if (m_templateEdit)
        m_templateEdit->slotRoiDataChanged();
}

// Returns to the main page and sends nothing itself.
void FigurePatternPage::requestTrainOnce()
{
    switchPage(PageMain);
}

// Proposes a centred pattern ROI of a quarter of the image size. For 1280 by 960 the rectangle is
// 320 by 240 with its corner at 480, 360; the circle has its centre at 640, 480 and radius 240.
bool FigurePatternPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    // Integer division. Without an image page the size is Qt's invalid -1 by -1, which gives 0
    // here and so an ROI of no extent.
    const int w = size.width() / 4;
    const int h = size.height() / 4;
    out = XStruct::RoiData();
    out.shape = roiType;
    out.algType = XEnum::toQString(XEnum::ToolType(tool_type));
    out.isSearchArea = false;
    out.isExclude = false;
    if (roiType == int(XEnum::RoiShape::RotatedRect)) {
        out.shapeParams[0] = (size.width() - w) / 2;
        out.shapeParams[1] = (size.height() - h) / 2;
        out.shapeParams[2] = w;
        out.shapeParams[3] = h;
        out.shapeParams[4] = default_roi_angle;
    } else if (roiType == int(XEnum::RoiShape::Circle)) {
        out.shapeParams[0] = size.width() / 2;
        out.shapeParams[1] = size.height() / 2;
        out.shapeParams[2] = qMin(w, h);
    } else {
        QLOG_WARN() << "invalid roiType:" << roiType;
    }
    return true;
}

bool FigurePatternPage::getDefaultSearchRoi(XStruct::RoiData &out)
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    out = XStruct::RoiData();
    out.shape = int(XEnum::RoiShape::Rect);
    out.algType = XEnum::toQString(XEnum::ToolType(tool_type));
    out.isSearchArea = true;
    out.isExclude = false;
    out.shapeParams[0] = search_margin_left;
    out.shapeParams[1] = search_margin_top;
    // The shrink is taken from the full width, so it has to cover the left margin plus the gap
    // wanted on the right. The same holds for the height below.
    out.shapeParams[2] = size.width() - search_shrink_width;
    out.shapeParams[3] = size.height() - search_shrink_height;
    return true;
}

// --- Runs ----------------------------------------------------------------------------------------------------------

void FigurePatternPage::fillRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool stamp,
                                   bool pattern)
{
    if (stamp)
        stampRecord(record);
    // Every run carries the time-out shown, the repeated test included: it follows a time-out edit too.
    record.Timeout = m_timeout->value();
    // Skipped when the record is current_tool_data, which already holds these two fields.
    if (pattern) {
        record.PatternPath = current_tool_data.PatternPath;
        record.PatternMd5 = current_tool_data.PatternMd5;
    }
    writeParams(record);
    record.RoiDataList = rois;
}

// Without an ROI nothing is written or sent. An empty order means write-back alone, as used by
// confirm.
void FigurePatternPage::updateProjectRecords(const QString &order, bool stamp)
{
    const XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return;
    const QVector<XStruct::ToolData *> records = runToolRecords();
    for (XStruct::ToolData *record : records)
        fillRecord(*record, rois, stamp, true);
    if (order.isEmpty())
        return;
    // A second loop, so the records have all been updated before the first test is sent.
    for (XStruct::ToolData *record : records)
        sendTest(*record, order);
}

bool FigurePatternPage::storeOwnRecord()
{
    // The single and offline tests run without a ROI too, with an empty list; a new tool enters the project here.
    const XStruct::RoiDataList rois = readRoiList();
    runToolRecords(); // makes the page's template the current one
    // Comes after runToolRecords and before anything is changed: on failure current_tool_data
    // keeps its old values and the callers send no test.
    if (!templateHasElement())
        return false;
    fillRecord(current_tool_data, rois, true, false);
    // A tool not stored before has no identifier of its own yet, so it takes the one that the page
    // was opened with.
    if (current_tool_data.Uuid.isEmpty())
        current_tool_data.Uuid = tool_uuid;
    storeToolRecord(current_tool_data);
    return true;
}

// The template must both match template_uuid and contain at least one element; with no config the
// answer is false.
bool FigurePatternPage::templateHasElement() const
{
    if (!config())
        return false;
    for (const XStruct::TemplateData &templ : config()->currentProjectConfig().TemplateList) {
        if (templ.Uuid == template_uuid && !templ.ElementList.isEmpty())
            return true;
    }
    return false;
}

void FigurePatternPage::onceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "::onceTestHandler";
    // The single test is also the training request.
    if (storeOwnRecord())
        sendTest(current_tool_data, key(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void FigurePatternPage::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    QLOG_DEBUG() << metaObject()->className() << "::offlineOnceTestRequest";
    if (storeOwnRecord())
        sendOfflineTest(current_tool_data, image, false);
}

void FigurePatternPage::updateOnceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "::updateOnceTestHandler";
    // While an offline cycle runs, its next image picks the new values up.
    const bool offlineCycle = offline_test_mode && config() && config()->getIsCycleRunning();
    // An empty order still writes the widgets into the project records but sends no test.
    updateProjectRecords(offlineCycle ? QString() : key(XEnum::OrderKey::AlgorTemplateSourceOnce), false);
}

void FigurePatternPage::displayOnceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "::displayOnceTestHandler";
    updateProjectRecords(key(XEnum::OrderKey::AlgorTemplateDisplayOnce), true);
}

void FigurePatternPage::cycleTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "::cycleTestHandler";
    // In offline mode the run is handed over before the project records are touched here.
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    updateProjectRecords(key(XEnum::OrderKey::AlgorTemplateSourceCycle), true);
}

void FigurePatternPage::confirm()
{
    QLOG_DEBUG() << metaObject()->className() << "::confirm";
    updateProjectRecords(QString(), false);
}

// --- Results -------------------------------------------------------------------------------------------------------

void FigurePatternPage::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult";
    // On failure the result is logged as compact JSON and the overlays stay as they were.
    if (!updateBenchmark(result)) {
        QLOG_WARN() << "Failed to updateBenchmark: "
                    << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
        return;
    }
    // The cross follows the pattern found, where the main page draws its overlays.
    if (currentPage() == PageMain && !cycleRunning())
        drawToolRoiAndBenchmark();
}

void FigurePatternPage::showScore(int score, bool ok)
{
    if (!m_score)
        return;
    m_score->setStyleSheet(
        QStringLiteral("QLabel{color:%1;}").arg(ok ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000")));
    m_score->setText(QString::number(score));
}

void FigurePatternPage::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    m_algorCost->setText(algorithmTimeText(result.AlgorCost));
}
