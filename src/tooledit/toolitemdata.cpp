// One row of a template's tool list: the tool's name, copy/edit/delete buttons and its main threshold control.
#include "tooledit/toolitemdata.h"

#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "model/xenum_tools.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/sensortextlabel.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

#include <utility>

namespace {

// Builds one row around its own copy of a tool record and reports user input by signal. The
// constructor lays out the name and buttons, then buildControl reads the type's entry in ToolTypes
// and adds at most one control: a slider, a range slider or a pair of editors. Control changes
// leave as signals carrying the row and the new value; m_tool is not touched by them. The static
// write functions put such a value into a record the caller passes, choosing the field by that
// record's type. Showing and writing must therefore agree on the field for each type.
const QColor sliderColor(0, 145, 228);

// A template because the single and the double slider are separate classes; it needs only that
// both have these setters.
template<typename Slider> void styleSlider(Slider *slider)
{
    slider->setHandleHeight(12);
    slider->setHandleWidth(8);
    slider->setSingleStep(1);
    slider->setBarHeight(5);
    slider->setFixedHeight(50);
}

// The record field a tool's single slider adjusts, with the slider's range and direction; no field when its type's
// control is a range or none.
struct SingleThreshold
{
    // Points into the record given to singleThreshold, so it is valid only while that record
    // lives. Null means the type has no single slider.
    qint32 *field = nullptr;
    int minimum = 0;
    int maximum = 100;
    bool reversed = false;
};

// Used both to build the slider and to write its value, so the field shown and the field written
// cannot drift apart. Similarity, for instance, gives a reversed slider from 0 to 100.
SingleThreshold singleThreshold(XStruct::ToolData &tool)
{
    using Key = XEnum::ThresholdKey;
    const std::optional<Key> key = ToolTypes::record(tool.Type).lowerThreshold;
    if (!key)
        return {};
    switch (*key) {
    case Key::KeySimilarity:
        return { &tool.Similarity, 0, 100, true };
    case Key::KeyEdgeThreshold:
        // The one range here that starts at 1 instead of 0.
        return { &tool.EdgeThreshold, 1, 255, false };
    case Key::KeyScoreThreshold:
        return { &tool.ScoreThreshold, 0, 100, true };
    case Key::KeyClsThreshold:
        return { &tool.ClsThreshold, 0, 100, false };
    case Key::KeySensitivity:
        return { &tool.Sensitivity, 0, 100, false };
    case Key::KeyOcrThreshold:
        return { &tool.ocrData.Simimarity, 0, 100, false };
    case Key::KeyMultiClsThreshold:
        return { &tool.ConfidenceThreshold, 0, 100, false };
    // A threshold key without a case above counts as no single slider, so buildControl goes on to
    // the type's rowRange.
    default:
        return {};
    }
}

} // namespace

// The order matters: the main layout must exist before buildControl, which reaches it through
// layout(), and the buttons before nameIconButtons, which looks them up among the children.
ToolItemData::ToolItemData(std::shared_ptr<ConfigData> config, const XStruct::ToolData &tool, QWidget *parent,
                           bool hideDelete, bool hideCopy, bool hideEdit)
    : QWidget(parent)
    , m_tool(tool)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("ToolItemData"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(5, 10, 5, 10);
    mainLayout->setSpacing(10);

    auto *top = new QHBoxLayout();
    top->setMargin(10);
    top->setSpacing(10);
    m_nameLabel = new QLabel(this);
    // Names come from the sensor and from imported archives: never render them as markup.
    m_nameLabel->setTextFormat(Qt::PlainText);
    setSensorText(m_nameLabel, m_tool.Name);
    m_nameLabel->setFixedWidth(100);
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The style sheet's font decides the line height; without this the row squeezes the name below it.
    m_nameLabel->ensurePolished();
    m_nameLabel->setMinimumHeight(m_nameLabel->fontMetrics().lineSpacing() + 4);
    top->addWidget(m_nameLabel);
    top->addStretch();
    QPushButton *copy = makeButton(QStringLiteral("CopyToolBtn"),
                                   QStringLiteral(":/image/resources/image/SettingPages/btn_icon_copy.png"));
    QPushButton *edit = makeButton(QStringLiteral("EditToolBtn"),
                                   QStringLiteral(":/image/resources/image/SettingPages/btn_icon_edit.png"));
    QPushButton *remove = makeButton(QStringLiteral("DeleteToolBtn"),
                                     QStringLiteral(":/image/resources/image/SettingPages/btn_icon_delete.png"));
    top->addWidget(copy);
    top->addWidget(edit);
    top->addWidget(remove);
    // Two conditions must both hold: the host did not hide the button and the tool's type allows
    // copying from its row. Edit and delete depend on the host alone.
    copy->setVisible(!hideCopy && ToolTypes::record(m_tool.Type).rowHasCopyButton);
    edit->setVisible(!hideEdit);
    remove->setVisible(!hideDelete);
    // Each signal passes the row itself, so one slot can serve many rows and still know which was
    // clicked.
    connect(copy, &QPushButton::clicked, this, [this] { Q_EMIT signalCopyItem(this); });
    connect(edit, &QPushButton::clicked, this, [this] { Q_EMIT signalEditItem(this); });
    connect(remove, &QPushButton::clicked, this, [this] { Q_EMIT signalDeleteItem(this); });
    mainLayout->addLayout(top);
    nameIconButtons();

    buildControl();
}

// Runs at construction and again on a language change. It finds the buttons by object name, so the
// row keeps no pointers to them.
void ToolItemData::nameIconButtons()
{
    // The row's buttons show only their icons: a screen reader says these words.
    const struct
    {
        const char *name;
        QString word;
    } buttons[] = { { "CopyToolBtn", tr("复制") }, { "EditToolBtn", tr("编辑") }, { "DeleteToolBtn", tr("删除") } };
    for (const auto &entry : buttons) {
        // The names must match those given to makeButton in the constructor; a name that matches
        // nothing is skipped silently. Searching direct children is enough because makeButton
        // parents each button to the row.
        if (auto *button = findChild<QPushButton *>(QLatin1String(entry.name), Qt::FindDirectChildrenOnly))
            button->setAccessibleName(entry.word);
    }
}

void ToolItemData::changeEvent(QEvent *event)
{
    // Text from tr() is fixed when it is set, so it has to be set again after a translator
    // changes.
    if (event->type() == QEvent::LanguageChange) {
        nameIconButtons();
        // Exists only in rows with number editors.
        if (m_rangeMark)
            m_rangeMark->setText(tr("—"));
    }
    QWidget::changeEvent(event);
}

// The row becomes the button's parent, which deletes it with the row and makes it findable in
// nameIconButtons. The name given here is the key for that search.
QPushButton *ToolItemData::makeButton(const QString &name, const QString &icon)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setFixedSize(16, 16);
    button->setStyleSheet(QStringLiteral("border-image:url(%1)").arg(icon));
    return button;
}

// A single threshold takes precedence; only a type without one is looked up by rowRange. The
// RangeSignals value chosen for each range must match the helper that lists its fields: Counter
// goes with counterFields, DoubleSlider with rangeFields.
void ToolItemData::buildControl()
{
    const SingleThreshold single = singleThreshold(m_tool);
    if (single.field) {
        addSingleSlider(single.minimum, single.maximum, *single.field, single.reversed);
        return;
    }
    using Range = ToolTypes::RowRange;
    switch (ToolTypes::record(m_tool.Type).rowRange) {
    case Range::TargetCount:
        addRangeSlider(100, m_tool.TargetNumLow, m_tool.TargetNumHigh, RangeSignals::DoubleSlider);
        break;
    case Range::Grey:
        // The upper end comes from the record, so two grey tools can have sliders of different
        // length.
        addRangeSlider(m_tool.spareSearchMax, m_tool.GrayLow, m_tool.GrayHigh, RangeSignals::DoubleSlider);
        break;
    case Range::Width:
        // Width and diameter report through the counter signals although they are not counters,
        // and counterFields lists them for that reason.
        addRangeSlider(200, m_tool.WidthThresholdLeft, m_tool.WidthThresholdRight, RangeSignals::Counter);
        break;
    case Range::Diameter:
        addRangeSlider(200, m_tool.RadiusThresholdLow, m_tool.RadiusThresholdHigh, RangeSignals::Counter);
        break;
    case Range::Counter:
        addRangeSlider(m_tool.CounterSearchMax, m_tool.CounterConditionLeft, m_tool.CounterConditionRight,
                       RangeSignals::Counter);
        break;
    case Range::Area:
        // Areas span too many values for a slider of this size, so they are typed into editors,
        // which still report through the double slider signals.
        addEditors(9, 10000000, m_tool.AreaLow, m_tool.AreaHigh);
        break;
    case Range::AreaOrAbsolute:
        // rangeFields makes the same choice by UseMainImage. If the two differed, a value shown
        // from one pair of fields would be written to the other.
        if (m_tool.UseMainImage) {
            addRangeSlider(200, m_tool.AreaLow, m_tool.AreaHigh, RangeSignals::DoubleSlider);
        } else {
            const DeviceInfo info = m_config ? m_config->deviceInfo() : DeviceInfo();
            // Widening the first factor makes the product 64-bit: 50000 by 50000 gives 2500000000,
            // which a 32-bit int cannot hold.
            const qint64 pixels = qint64(info.img_width) * info.img_height;
            // The editors take an int, so the pixel count is clamped before the cast: 2500000000
            // becomes 2147483647, and a negative product becomes 0.
            addEditors(0, int(qBound<qint64>(0, pixels, std::numeric_limits<int>::max())), m_tool.AbsAreaLow,
                       m_tool.AbsAreaHigh);
        }
        break;
    case Range::None:
        break; // code reading, logic tools and unknown types have no threshold here
    }
}

void ToolItemData::addSingleSlider(int minimum, int maximum, int value, bool reversed)
{
    m_slider = new SingleSlider(sliderColor, this);
    styleSlider(m_slider);
    m_slider->setRange(minimum, maximum);
    m_slider->setValue(value);
    m_slider->setReversed(reversed);
    // Connected after the range and value are set, so filling the slider from the record is not
    // reported as a user's change.
    connect(m_slider, &SingleSlider::valueChanged, this, [this](int v) { Q_EMIT signalSliderValueChanged(this, v); });
    layout()->addWidget(m_slider);
}

// The lower end of the scale is always 0; low and high are the two handles' starting values.
void ToolItemData::addRangeSlider(int maximum, int low, int high, RangeSignals signalKind)
{
    m_rangeSlider = new DoubleSlider(sliderColor, this);
    styleSlider(m_rangeSlider);
    m_rangeSlider->setRange(0, maximum);
    m_rangeSlider->setMaxValue(high);
    m_rangeSlider->setMinValue(low);
    // The kind decides only which pair of signals carries the handles' values. As with the single
    // slider, connecting comes after the starting values.
    if (signalKind == RangeSignals::Counter) {
        connect(m_rangeSlider, &DoubleSlider::minValueChanged, this,
                [this](int v) { Q_EMIT signalMinValueChanged(this, v); });
        connect(m_rangeSlider, &DoubleSlider::maxValueChanged, this,
                [this](int v) { Q_EMIT signalMaxValueChanged(this, v); });
    } else {
        connect(m_rangeSlider, &DoubleSlider::minValueChanged, this,
                [this](int v) { Q_EMIT signalDoubleSliderMinValueChanged(this, v); });
        connect(m_rangeSlider, &DoubleSlider::maxValueChanged, this,
                [this](int v) { Q_EMIT signalDoubleSliderMaxValueChanged(this, v); });
    }
    layout()->addWidget(m_rangeSlider);
}

// Both editors get the same limits, and neither is limited by the other's value here.
void ToolItemData::addEditors(int minimum, int maximum, int low, int high)
{
    auto *pair = new QHBoxLayout();
    pair->setMargin(0);
    pair->setSpacing(0);
    pair->setContentsMargins(30, 0, 30, 0);
    const auto makeEditor = [this, minimum, maximum](int value) {
        auto *editor = new EditableNumberWidget(this);
        editor->setMinimum(minimum);
        editor->setMaximum(maximum);
        editor->setValue(value);
        editor->setFixedSize(120, 26);
        return editor;
    };
    m_lowEditor = makeEditor(low);
    m_highEditor = makeEditor(high);
    m_rangeMark = new QLabel(tr("—"), this);
    m_rangeMark->setAlignment(Qt::AlignCenter);
    pair->addWidget(m_lowEditor);
    pair->addWidget(m_rangeMark);
    pair->addWidget(m_highEditor);
    // The editors share the double slider's signals, so a listener handles both kinds of control
    // alike and rangeFields finds the fields.
    connect(m_lowEditor, &EditableNumberWidget::signalValueChanged, this,
            [this](int v) { Q_EMIT signalDoubleSliderMinValueChanged(this, v); });
    connect(m_highEditor, &EditableNumberWidget::signalValueChanged, this,
            [this](int v) { Q_EMIT signalDoubleSliderMaxValueChanged(this, v); });
    // QLayout has no addLayout, hence the cast. It holds because the constructor installs a
    // QVBoxLayout; giving the row another main layout means changing this line too.
    static_cast<QVBoxLayout *>(layout())->addLayout(pair);
}

// Stores the value as given, without applying the slider's range, and works on the caller's
// record, not on the row's copy.
void ToolItemData::writeSliderValue(XStruct::ToolData &tool, int value)
{
    if (const SingleThreshold single = singleThreshold(tool); single.field)
        *single.field = value;
}

namespace {

// The two record fields a range control writes: the counter range's ends, or the double slider's or editor pair's.
using RangeFields = std::pair<qint32 *, qint32 *>;

// Covers the ranges that buildControl adds with RangeSignals::Counter. Other types get a null
// pair, which writeField ignores; a new counter-style range needs a case in both places.
RangeFields counterFields(XStruct::ToolData &tool)
{
    using Range = ToolTypes::RowRange;
    switch (ToolTypes::record(tool.Type).rowRange) {
    case Range::Counter:
        return { &tool.CounterConditionLeft, &tool.CounterConditionRight };
    case Range::Width:
        return { &tool.WidthThresholdLeft, &tool.WidthThresholdRight };
    case Range::Diameter:
        return { &tool.RadiusThresholdLow, &tool.RadiusThresholdHigh };
    default:
        return { nullptr, nullptr };
    }
}

// Covers the ranges reported by the double slider signals, from sliders and editors alike.
RangeFields rangeFields(XStruct::ToolData &tool)
{
    using Range = ToolTypes::RowRange;
    switch (ToolTypes::record(tool.Type).rowRange) {
    case Range::TargetCount:
        return { &tool.TargetNumLow, &tool.TargetNumHigh };
    case Range::Area:
        return { &tool.AreaLow, &tool.AreaHigh };
    case Range::AreaOrAbsolute:
        // The flag is read from the record passed in, not from the one the row was built with.
        return tool.UseMainImage ? RangeFields { &tool.AreaLow, &tool.AreaHigh }
                                 : RangeFields { &tool.AbsAreaLow, &tool.AbsAreaHigh };
    case Range::Grey:
        return { &tool.GrayLow, &tool.GrayHigh };
    default:
        return { nullptr, nullptr };
    }
}

// Accepts null so that the write functions need no type check of their own.
void writeField(qint32 *field, int value)
{
    if (field)
        *field = value;
}

} // namespace

// Counterpart of signalMinValueChanged. A value of 40 sets WidthThresholdLeft to 40 in a width
// record and changes nothing in a grey one.
void ToolItemData::writeMinValue(XStruct::ToolData &tool, int value)
{
    writeField(counterFields(tool).first, value);
}

void ToolItemData::writeMaxValue(XStruct::ToolData &tool, int value)
{
    writeField(counterFields(tool).second, value);
}

// Counterpart of signalDoubleSliderMinValueChanged. The same 40 sets GrayLow in a grey record and
// leaves a width record as it was.
void ToolItemData::writeRangeLow(XStruct::ToolData &tool, int value)
{
    writeField(rangeFields(tool).first, value);
}

void ToolItemData::writeRangeHigh(XStruct::ToolData &tool, int value)
{
    writeField(rangeFields(tool).second, value);
}

void ToolItemData::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Lets the style draw the plain widget first; the rounded fill below then goes over it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2);
    painter.fillPath(path, QColor(QStringLiteral("#121820")));
}
