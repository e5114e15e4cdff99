// One tool result card of the home page's tool list: icon, name, pass text, last result, time and threshold control.
#include "toolcards/toolshowitems.h"

#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "toolcards/toolcardsresources.h"
#include "toolcards/toolresourcemanager.h"
#include "ui_toolshowitems.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/opaquestrip.h"
#include "widgets/sensortextlabel.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"
#include "widgets/steadytext.h"
#include "widgets/verdictlook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using ToolTypes::CardPage;
using ToolTypes::RowRange;

// Builds a result card from a tool record and shows one page of a stacked widget as its threshold
// control. The three sliders are built for every card, the number editors just for the tools that
// use them, and they start disabled until setThresholdWidgetEnabled. Slider moves pass through
// single-shot timers, editor changes go straight out, and both end in signalSliderMinValueChanged
// or signalSliderMaxValueChanged; m_tool itself is not changed. Results arrive through
// updateResult, which chooses the read-out by the page shown.
int g_sliderDelayMs = 200;
constexpr int MaximumArea = 10000000;
const QColor SliderColour(0, 145, 228);
const QColor CardBackground(0x26, 0x2C, 0x33); // the card's own, in both styles below

const char *const SelectedStyle
    = "QWidget#ToolShowItems{border:3px solid green;border-radius:10px;background-color:#262C33;}";
// The transparent border is as wide as the green one, so selecting a card does not shift its
// contents.
const char *const UnselectedStyle
    = "QWidget#ToolShowItems{border:3px solid transparent;border-radius:10px;background-color:#262C33;}";
void showScore(VerdictText *label, const QString &score, bool ok)
{
    label->setVerdict(ok);
    // Scores run to 100, counts a little further: room for three digits.
    setSteadyText(label, score, QStringLiteral("000"));
}

// value within low … high; low when the range is empty.
int clamped(int value, int low, int high)
{
    // With 0 to 255, 300 becomes 255 and -5 becomes 0. With the empty range 1 to 0, a value of 5
    // gives qMax(1, 0), which is 1; qBound would not accept such limits.
    return value > high ? qMax(low, high) : qMax(low, value);
}

// The area tools use number editors, except those measured on the main image, which have a slider.
bool usesNumberEditors(const XStruct::ToolData &tool)
{
    const RowRange range = ToolTypes::record(tool.Type).rowRange;
    return range == RowRange::Area || (range == RowRange::AreaOrAbsolute && !tool.UseMainImage);
}

// The threshold control's page a card of the tool shows.
ToolShowItems::Page thresholdPage(const XStruct::ToolData &tool)
{
    // Asked before the card page, so a tool with number editors gets their page whatever its
    // record says. The constructor builds the editors on the same test, and the two must agree.
    if (usesNumberEditors(tool))
        return ToolShowItems::NumberEditorPage;
    switch (ToolTypes::record(tool.Type).cardPage) {
    case CardPage::RangeSlider:
        return ToolShowItems::DoubleSliderPage;
    // These pages can also be reached by a tool for which no editors were built, so users of
    // m_lowEditor, m_highEditor and m_resultLabel test them for null.
    case CardPage::Form:
    case CardPage::AreaEditors:
        return ToolShowItems::NumberEditorPage;
    case CardPage::Characters:
    case CardPage::Classes:
    // Codes cards count as the single slider page too, though setPassTexts hides their whole
    // stack; updateResult has to tell them apart by the record.
    case CardPage::Codes:
    case CardPage::Slider:
        break;
    }
    return ToolShowItems::SingleSliderPage;
}

} // namespace

// Reaches cards built afterwards, since makeTimer copies the delay into each timer. Zero or a
// negative number brings back 200.
void ToolShowItems::setSliderDelayForTesting(int ms)
{
    g_sliderDelayMs = ms > 0 ? ms : 200;
}

ToolShowItems::ToolShowItems(std::shared_ptr<ConfigData> config, const XStruct::ToolData &tool,
                             const CodePassCondition &codePass, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ToolShowItems)
    , m_tool(tool)
    , m_config(std::move(config))
    , m_codePass(codePass)
{
    // Comes before setupUi, so that pictures from this library are registered by the time the form
    // or a style sheet asks for them.
    initToolCardsResources();
    ui->setupUi(this);
    // A QWidget subclass does not paint the background and border of its style sheet without this
    // attribute, and the selection frame is such a border.
    setAttribute(Qt::WA_StyledBackground, true);
    ui->label_name->setStyleSheet(QStringLiteral("QLabel{font:normal normal 14px;color:#979BA2;}"));
    ui->label_tips->setStyleSheet(QStringLiteral("QLabel{color:#9AA3AD;}"));

    setPassTexts();
    ui->pb_item_show_edit->setAccessibleName(tr("编辑工具"));

    // A copy: a type without an entry gets an empty one there, and no picture.
    QMap<int, ToolResourceInfo> catalogue = ToolResourceManager::instance()->getToolResourceMap();
    const QPixmap icon(catalogue[m_tool.Type].icon);
    ui->label_pic->setText(QString());
    // scaled() on a null pixmap prints a warning, so a missing icon is handled apart.
    ui->label_pic->setPixmap(icon.isNull() ? QPixmap() : icon.scaled(40, 40, Qt::IgnoreAspectRatio));
    ui->label_pic->setScaledContents(true);
    ui->label_runtime->setText(QStringLiteral("--"));
    // The score and its bar change with every result; they lie over the card's plain middle.
    makeOpaqueStrip(ui->label_runtime, CardBackground);
    // Of a fixed size, a new score repaints only its digits: a label that may grow makes the card, the list and the
    // page above it lay themselves out again.
    ui->label_runtime->ensurePolished();
    // The hint depends on the font from the style sheet, which ensurePolished() has just applied;
    // measured earlier it could be the height of another font.
    ui->label_runtime->setFixedHeight(ui->label_runtime->sizeHint().height());
    // The time read-out keeps a steady size too, centred under the pencil.
    ui->verticalLayout_3->setAlignment(ui->lb_algorCost, Qt::AlignHCenter);
    makeOpaqueStrip(ui->stackedWidget, CardBackground);
    // The time changes with every result too; it lies inside the badge's plain fill, or over the card's middle while
    // the badge shows no verdict.
    makeOpaqueStrip(ui->lb_algorCost, [this]() -> std::optional<QBrush> {
        const std::optional<QColor> below
            = ui->widget_ok_ng->plainColourOver(ui->lb_algorCost->geometry(), CardBackground);
        return below ? std::optional<QBrush>(*below) : std::nullopt;
    });
    // The name comes from the sensor or an imported archive: shown literally, never as markup.
    ui->label_name->setTextFormat(Qt::PlainText);
    setSensorText(ui->label_name, m_tool.Name);
    ui->pb_item_show_edit->setStyleSheet(
        QStringLiteral("border-image: url(:/image/resources/image/icon_edit_default.svg);"
                       "background-image: url(:/image/resources/image/icon_edit_default.svg)"));
    setStyleSheet(UnselectedStyle);

    // The timers must exist before the sliders are built, because the build methods connect the
    // sliders to them.
    m_lowTimer = makeTimer();
    m_highTimer = makeTimer();
    m_singleTimer = makeTimer();
    m_exTimer = makeTimer();

    if (usesNumberEditors(m_tool))
        buildNumberEditors();
    buildDoubleSlider();
    buildSingleSlider();
    buildSingleSliderEx();
    ui->stackedWidget->setCurrentIndex(thresholdPage(m_tool));
    // Reads the slider when the timer fires, not when the move began. As start() restarts a
    // running timer, moves at 0, 50 and 120 ms with a delay of 200 give one report at about 320
    // ms, with the last value.
    connect(m_lowTimer, &QTimer::timeout, this,
            [this] { Q_EMIT signalSliderMinValueChanged(m_doubleSlider->minValue()); });
    connect(m_highTimer, &QTimer::timeout, this,
            [this] { Q_EMIT signalSliderMaxValueChanged(m_doubleSlider->maxValue()); });
    // A control with a single value reports through the minimum signal; the maximum signal is left
    // to the controls with two ends.
    connect(m_singleTimer, &QTimer::timeout, this,
            [this] { Q_EMIT signalSliderMinValueChanged(m_singleSlider->value()); });
    connect(m_exTimer, &QTimer::timeout, this,
            [this] { Q_EMIT signalSliderMinValueChanged(m_singleSliderEx->value()); });
    connect(ui->pb_item_show_edit, &QPushButton::clicked, this, [this] { Q_EMIT signalEditItem(this); });
}

ToolShowItems::~ToolShowItems()
{
    delete ui;
}

QTimer *ToolShowItems::makeTimer()
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(g_sliderDelayMs);
    return timer;
}

// Called by the constructor and again after a change of language, so it builds its texts from
// m_tool and m_codePass and may be repeated without harm.
void ToolShowItems::setPassTexts()
{
    const ToolTypes::ToolTypeRecord &record = ToolTypes::record(m_tool.Type);
    const QString range = tr("OK描述：%1~%2");
    switch (record.cardPage) {
    case CardPage::RangeSlider:
        // Limits of 2 and 8 fill the two places as 2~8. A range that is neither Counter nor Width
        // leaves the label as the form set it.
        if (record.cardPassRange == RowRange::Counter)
            ui->label_tips->setText(range.arg(m_tool.CounterConditionLeft).arg(m_tool.CounterConditionRight));
        else if (record.cardPassRange == RowRange::Width)
            ui->label_tips->setText(range.arg(m_tool.WidthThresholdLeft).arg(m_tool.WidthThresholdRight));
        break;
    // These cards show neither a pass text nor a score; the slider page stays in view.
    case CardPage::Characters:
    case CardPage::Classes:
        ui->label_tips->hide();
        ui->label_runtime->hide();
        break;
    // A code card has no threshold to set, so the pass text takes over and both score and control
    // are hidden.
    case CardPage::Codes:
        ui->label_tips->setText(codePassText());
        ui->label_runtime->hide();
        ui->stackedWidget->hide();
        break;
    case CardPage::Form: // the form's pass text
    case CardPage::AreaEditors:
    case CardPage::Slider:
        break;
    }
}

void ToolShowItems::buildNumberEditors()
{
    // On this page m_resultLabel, created below, shows the score instead.
    ui->label_runtime->hide();
    const DeviceInfo info = m_config ? m_config->deviceInfo() : DeviceInfo();
    // The picture's area in pixels: 1280 by 960 gives 1228800. A negative side counts as 0, which
    // makes the area 0.
    const int area = qMax(0, info.img_width) * qMax(0, info.img_height);
    // Decides which pair of limits the editors hold: AreaLow and AreaHigh for the Area range,
    // AbsAreaLow and AbsAreaHigh for the others. It also lifts the upper editor's maximum above
    // the picture's area.
    const bool blobPresence = ToolTypes::record(m_tool.Type).rowRange == RowRange::Area;
    m_lowEditor = new EditableNumberWidget(ui->page_numEdit);
    m_highEditor = new EditableNumberWidget(ui->page_numEdit);
    m_lowEditor->setMinimum(0);
    m_lowEditor->setMaximum(area);
    m_highEditor->setMinimum(0);
    m_highEditor->setMaximum(blobPresence ? MaximumArea : area);
    m_lowEditor->setValue(blobPresence ? m_tool.AreaLow : m_tool.AbsAreaLow);
    m_highEditor->setValue(blobPresence ? m_tool.AreaHigh : m_tool.AbsAreaHigh);
    m_lowEditor->setFixedSize(95, 26);
    m_highEditor->setFixedSize(95, 26);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_lowEditor);
    m_rangeMark = new QLabel(tr("—"), ui->page_numEdit);
    m_rangeMark->setAlignment(Qt::AlignCenter);
    row->addWidget(m_rangeMark);
    row->addWidget(m_highEditor);
    m_resultLabel = new VerdictText(QStringLiteral("--"), ui->page_numEdit);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    makeOpaqueStrip(m_resultLabel, CardBackground);
    auto *column = new QVBoxLayout(ui->page_numEdit);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addLayout(row);
    column->addWidget(m_resultLabel);

    // Connected after the values are set, so filling the editors emits nothing from the card. No
    // timer lies between: each change reported by an editor goes straight on.
    connect(m_lowEditor, &EditableNumberWidget::signalValueChanged, this,
            [this](int value) { Q_EMIT signalSliderMinValueChanged(value); });
    connect(m_highEditor, &EditableNumberWidget::signalValueChanged, this,
            [this](int value) { Q_EMIT signalSliderMaxValueChanged(value); });
    // The editors stay locked until setThresholdWidgetEnabled opens them.
    m_lowEditor->setEnabled(false);
    m_highEditor->setEnabled(false);
    nameNumberEditors();
}

void ToolShowItems::nameNumberEditors()
{
    // The two editors of a card have no caption: a screen reader says which end of the range each holds.
    if (m_lowEditor)
        m_lowEditor->setAccessibleName(tr("面积下限"));
    if (m_highEditor)
        m_highEditor->setAccessibleName(tr("面积上限"));
}

// Built even when another page is shown, so code that uses m_doubleSlider needs no null test.
void ToolShowItems::buildDoubleSlider()
{
    m_doubleSlider = new DoubleSlider(SliderColour, ui->pageDouble);
    auto *column = new QVBoxLayout(ui->pageDouble);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_doubleSlider);
    m_doubleSlider->setHandleHeight(12);
    m_doubleSlider->setHandleWidth(8);
    m_doubleSlider->setSingleStep(20);
    m_doubleSlider->setBarHeight(5);
    m_doubleSlider->resize(200, 50);

    // The counter limits serve the cases below that set no others: AreaOrAbsolute without the main
    // image, and the default.
    int low = m_tool.CounterConditionLeft;
    int high = m_tool.CounterConditionRight;
    switch (ToolTypes::record(m_tool.Type).rowRange) {
    case RowRange::TargetCount:
        m_doubleSlider->setRange(0, 100);
        low = m_tool.TargetNumLow;
        high = m_tool.TargetNumHigh;
        break;
    case RowRange::AreaOrAbsolute:
        // Such a tool shows the number editors, so this range belongs to a slider that is out of
        // view.
        if (!m_tool.UseMainImage) {
            m_doubleSlider->setRange(1, m_tool.CounterSearchMax);
            break;
        }
        m_doubleSlider->setRange(0, 200);
        low = m_tool.AreaLow;
        high = m_tool.AreaHigh;
        break;
    case RowRange::Grey:
        m_doubleSlider->setRange(0, 255);
        low = m_tool.GrayLow;
        high = m_tool.GrayHigh;
        break;
    case RowRange::Width:
        m_doubleSlider->setRange(0, 200);
        low = m_tool.WidthThresholdLeft;
        high = m_tool.WidthThresholdRight;
        break;
    case RowRange::Diameter:
        m_doubleSlider->setRange(0, 200);
        // Puts the two limits in order first: a record with 80 as low and 20 as high is shown as
        // 20 to 80.
        low = qMin(m_tool.RadiusThresholdLow, m_tool.RadiusThresholdHigh);
        high = qMax(m_tool.RadiusThresholdLow, m_tool.RadiusThresholdHigh);
        break;
    default:
        m_doubleSlider->setRange(1, m_tool.CounterSearchMax);
        break;
    }
    // A record's limit outside the slider's range is shown at the range's end; the record keeps it.
    m_doubleSlider->setMinValue(clamped(low, m_doubleSlider->minimum(), m_doubleSlider->maximum()));
    m_doubleSlider->setMaxValue(clamped(high, m_doubleSlider->minimum(), m_doubleSlider->maximum()));
    // Connected after the values are set, so that building the card reports nothing.
    connect(m_doubleSlider, &DoubleSlider::minValueChanged, m_lowTimer, qOverload<>(&QTimer::start));
    // The two ends have timers of their own, so moving both within the delay reports both instead
    // of the later one alone.
    connect(m_doubleSlider, &DoubleSlider::maxValueChanged, m_highTimer, qOverload<>(&QTimer::start));
    m_doubleSlider->setEnabled(false);
}

// The record's lowerThreshold picks the value, the range and the direction. A change of range has
// to come before setValue, since the value is clamped to the slider's current limits.
void ToolShowItems::buildSingleSlider()
{
    m_singleSlider = new SingleSlider(SliderColour, ui->pageSingle);
    // Its mark of the measured score moves with every result.
    makeOpaqueStrip(m_singleSlider, CardBackground);
    auto *column = new QVBoxLayout(ui->pageSingle);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_singleSlider);
    m_singleSlider->setHandleHeight(12);
    m_singleSlider->setHandleWidth(8);
    m_singleSlider->setSingleStep(1);
    m_singleSlider->setBarHeight(5);

    const ToolTypes::ToolTypeRecord &record = ToolTypes::record(m_tool.Type);
    bool reversed = false;
    int value = m_tool.Similarity;
    m_singleSlider->setRange(0, 100);
    // Types without a single threshold show the similarity, not reversed.
    using Key = XEnum::ThresholdKey;
    const std::optional<Key> key = record.lowerThreshold;
    // An empty optional is equal to no key, so it passes through the whole chain and keeps the
    // similarity and the 0 to 100 set above.
    if (key == Key::KeySimilarity) {
        reversed = true;
    } else if (key == Key::KeyEdgeThreshold) {
        // This threshold has a range of its own, so a stored 180 is shown as 180 and is not cut to
        // 100.
        m_singleSlider->setRange(1, 255);
        value = m_tool.EdgeThreshold;
    } else if (key == Key::KeyScoreThreshold) {
        reversed = true;
        value = m_tool.ScoreThreshold;
    } else if (key == Key::KeyClsThreshold) {
        value = m_tool.ClsThreshold;
    } else if (key == Key::KeySensitivity) {
        value = m_tool.Sensitivity;
    } else if (key == Key::KeyOcrThreshold) {
        value = m_tool.ocrData.Simimarity;
    } else if (key == Key::KeyMultiClsThreshold) {
        value = m_tool.ConfidenceThreshold;
    }
    m_singleSlider->setReversed(reversed);
    // A codes card leaves the slider at its own starting value, since its control is hidden.
    if (record.cardPage != CardPage::Codes)
        m_singleSlider->setValue(clamped(value, m_singleSlider->minimum(), m_singleSlider->maximum()));
    connect(m_singleSlider, &SingleSlider::valueChanged, m_singleTimer, qOverload<>(&QTimer::start));
    // Without a threshold key the whole page is disabled and not just the slider. A child of a
    // disabled widget stays disabled, so a later setThresholdWidgetEnabled(true) cannot open this
    // slider.
    if (record.cardPage == CardPage::Slider && !key)
        ui->pageSingle->setEnabled(false);
    m_singleSlider->setEnabled(false);
}

void ToolShowItems::buildSingleSliderEx()
{
    m_singleSliderEx = new SingleSliderEx(SliderColour, ui->pageSingleEx);
    auto *column = new QVBoxLayout(ui->pageSingleEx);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_singleSliderEx);
    m_singleSliderEx->setHandleHeight(12);
    m_singleSliderEx->setHandleWidth(8);
    m_singleSliderEx->setStep(1);
    m_singleSliderEx->setBarHeight(5);
    // With a step of 1 the range holds just two values, 0 and 1.
    m_singleSliderEx->setRange(0, 1);
    connect(m_singleSliderEx, &SingleSliderEx::valueChanged, m_exTimer, qOverload<>(&QTimer::start));
    m_singleSliderEx->setEnabled(false);
}

int ToolShowItems::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

// Sets the verdict first and then writes the score where the page in view shows it. The number
// editor page has its own label, the single slider page also moves the mark of the measured score,
// and SingleSliderExPage shows no score.
void ToolShowItems::updateResult(const ToolRes &result)
{
    ui->widget_ok_ng->setVerdict(result.ok);
    // The time label lies over the badge, whose fill may just have changed with the verdict, so
    // its background has to be looked up again.
    refreshOpaqueStrip(ui->lb_algorCost);
    const QString score = QString::number(result.currentScoreTimes.score);
    switch (currentPage()) {
    case DoubleSliderPage:
        showScore(ui->label_runtime, score, result.ok);
        break;
    case SingleSliderExPage:
        ui->label_runtime->clear();
        break;
    case NumberEditorPage:
        // The label exists just for cards with number editors; a form card without them shows the
        // verdict alone.
        if (m_resultLabel) {
            showScore(m_resultLabel, score, result.ok);
        }
        break;
    // The single slider page. A record with cardHidesScore gets an empty label, codes and
    // characters are left untouched, and the others get both the score and its mark on the slider.
    default: {
        const ToolTypes::ToolTypeRecord &record = ToolTypes::record(m_tool.Type);
        if (record.cardHidesScore) {
            ui->label_runtime->clear();
        } else if (record.cardPage != CardPage::Codes && record.cardPage != CardPage::Characters) {
            showScore(ui->label_runtime, score, result.ok);
            m_singleSlider->setMeasuredValue(result.currentScoreTimes.score);
        }
        break;
    }
    }
}

void ToolShowItems::setTimeCost(const ToolCost &cost)
{
    m_timeCost = cost;
    // The second text reserves room for three digits, so times such as 8 ms and 120 ms take the
    // same space.
    setSteadyText(ui->lb_algorCost, QStringLiteral("%1 ms").arg(QString::number(cost.algorCost)),
                  QStringLiteral("000 ms"));
}

void ToolShowItems::setOkNgStyle(const QString &result)
{
    // The comparison is exact: "OK" passes, while "ok", an empty text or anything else shows as
    // not passed.
    ui->widget_ok_ng->setVerdict(result == QLatin1String("OK"));
    refreshOpaqueStrip(ui->lb_algorCost);
}

void ToolShowItems::setCodeResultText(int mode, int low, int high)
{
    // An unknown mode is ignored with its limits. The earlier condition stays in force and its
    // text is written again.
    if (CodePassCondition::isKnownMode(mode))
        m_codePass = CodePassCondition { mode, low, high };
    ui->label_tips->setText(codePassText());
}

// Limits of 1 and 3 in CountInRange mode give a text with 1-3; in the other modes the limits are
// not mentioned, as finding a code is enough.
QString ToolShowItems::codePassText() const
{
    if (m_codePass.mode == CodePassCondition::CountInRange)
        return tr("码数量在%1-%2个范围内OK").arg(m_codePass.low).arg(m_codePass.high);
    return tr("码存在OK");
}

void ToolShowItems::setSelected(bool selected)
{
    // Setting a style sheet makes Qt work out the look of the card and its children again, so an
    // unchanged state returns early.
    if (selected == m_selected)
        return;
    m_selected = selected;
    setStyleSheet(selected ? SelectedStyle : UnselectedStyle);
}

// Switches the control of the page in view and leaves the hidden ones as they are. A later change
// of page would therefore need another call.
void ToolShowItems::setThresholdWidgetEnabled(bool enabled)
{
    switch (currentPage()) {
    case SingleSliderPage:
        m_singleSlider->setEnabled(enabled);
        break;
    case DoubleSliderPage:
        m_doubleSlider->setEnabled(enabled);
        break;
    case NumberEditorPage:
        if (m_lowEditor)
            m_lowEditor->setEnabled(enabled);
        if (m_highEditor)
            m_highEditor->setEnabled(enabled);
        break;
    // Reached by SingleSliderExPage, the page not named above.
    default:
        m_singleSliderEx->setEnabled(enabled);
        break;
    }
}

// Goes further than setThresholdWidgetEnabled by locking the edit button with the threshold
// control.
void ToolShowItems::setSlidersEnabled(bool enabled)
{
    setThresholdWidgetEnabled(enabled);
    ui->pb_item_show_edit->setEnabled(enabled);
}

void ToolShowItems::mousePressEvent(QMouseEvent *event)
{
    m_pressPosition = event->pos();
    QWidget::mousePressEvent(event);
}

void ToolShowItems::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts as a click when the mouse is released on the very pixel where it was pressed: a press
    // at 20, 10 and a release at 21, 10 selects nothing. This keeps a drag across the card from
    // acting as a click.
    if (event->pos() == m_pressPosition)
        Q_EMIT signalItemClicked(this);
    QWidget::mouseReleaseEvent(event);
}

void ToolShowItems::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own text into the label, so the tool's name is saved
        // first and put back after.
        const QString name = ui->label_name->text();
        ui->retranslateUi(this);
        ui->label_name->setText(name);
        // Must follow retranslateUi, which would otherwise overwrite the pass text with the
        // form's.
        setPassTexts();
        ui->pb_item_show_edit->setAccessibleName(tr("编辑工具"));
        nameNumberEditors();
        // The range mark exists just on cards with number editors.
        if (m_rangeMark)
            m_rangeMark->setText(tr("—"));
    }
    QWidget::changeEvent(event);
}
