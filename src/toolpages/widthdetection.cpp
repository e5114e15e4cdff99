// The width measurement tool's parameter page: loading, write-back and confirm, the test runs, and the edge pair pick.
#include "toolpages/widthdetection.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/edgeroi.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_widthdetection.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineF>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Runs the width tool's page: a record is loaded into the widgets by updateWindows and written
// back by writeBack, for confirm as well as for later storing. Each result replaces m_edgeList and
// the two target indexes that mark the measured edge pair. In the edge setting view moveEdge
// shifts those indexes, and confirmEdgeSetting turns the chosen pair into m_edgeWidth, announces
// the change and returns to the main view. m_edgeWidth reaches a record only through writeBack.
// Whether a pick is in progress is kept in the shared ConfigData, so entering, confirming and
// loading all have to set it.
enum SensitivityLevel { LevelLow = 0, LevelMiddle = 1, LevelHigh = 2 };

QString widthOrder()
{
    return XEnum::toQString(XEnum::OrderKey::AlgorWidthDetectionFormat);
}

} // namespace

// Sets up the widgets and their slots; a tool's values come later, with updateWindows. The button
// groups are children of the page, so Qt deletes them with it.
WidthDetection::WidthDetection(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                               IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::WidthDetection)
    , m_filterGroup(new QButtonGroup(this))
    , m_sensitivityLevelGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::WidthDetection);
    setTraits(ToolTraits());
    // Until a record is loaded the form's own title serves as the tool name.
    tool_name = ui->label_title_text->text();
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    // Ties the slider and its two number editors together as one width range from 0 to 200.
    m_width = new ThresholdRange(this, ui->widget_width_threshold_slider, ui->widget_width_numberEdit_1,
                                 ui->widget_width_numberEdit_2, 0, 200);
    connect(m_width, &ThresholdRange::changed, this, &ToolWidget::restartLiveTest);
    // These ids only tell the buttons apart within the group. The record uses other numbers, 0 for
    // NG and 1 for OK, which writeBack takes from the button state.
    m_filterGroup->addButton(ui->pushButton_filter_ng, 1);
    m_filterGroup->addButton(ui->pushButton_filter_ok, 2);
    m_filterGroup->setExclusive(true);
    connect(m_filterGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &ToolWidget::restartLiveTest);
    // The enum values serve as button ids and are stored in the record through checkedId, so
    // changing them would change the meaning of saved tools.
    m_sensitivityLevelGroup->addButton(ui->pb_low, LevelLow);
    m_sensitivityLevelGroup->addButton(ui->pb_mid, LevelMiddle);
    m_sensitivityLevelGroup->addButton(ui->pb_high, LevelHigh);
    m_sensitivityLevelGroup->setExclusive(true);
    // One level is checked from the start, and an exclusive group keeps it that way, so checkedId
    // does not return -1 later.
    ui->pb_mid->setChecked(true);
    // idClicked answers clicks only. Checking a level button from code leaves the sensitivity
    // slider alone, and updateWindows relies on that.
    connect(m_sensitivityLevelGroup, &QButtonGroup::idClicked, this, &WidthDetection::applyLevelPreset);
    setToolIcon(ui->label_title_icon, tool_type);
    createLiveTestTimer();

    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_enter_edge_setting, &QPushButton::clicked, this, &WidthDetection::enterEdgeSetting);
    connect(ui->pushButton_confirm_edge_setting, &QPushButton::clicked, this, &WidthDetection::confirmEdgeSetting);
    // The similar-width controls in this container only make sense for strategy 0; moveEdge
    // refuses the other strategies as well.
    connect(ui->comboBox_identific_strategy, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                ui->widget->setEnabled(index == 0);
                restartLiveTest();
            });
    // The lambdas are needed because clicked carries a bool of its own: connected directly,
    // moveEdge would receive the checked state as its direction.
    connect(ui->pushButton_width_more, &QPushButton::clicked, this, [this] { moveEdge(true); });
    connect(ui->pushButton_width_less, &QPushButton::clicked, this, [this] { moveEdge(false); });
    styleToolPageScrollArea(ui->scrollArea_main);
    styleToolPageScrollArea(ui->scrollArea_edge_setting);
    showMainView(true);
}

WidthDetection::~WidthDetection()
{
    delete ui;
}

// Loads a tool into the page and drops an edge pick that was still open, so the page starts in the
// main view with normal result drawing.
void WidthDetection::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                   const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "WidthDetection::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    m_width->load(record.WidthThresholdLeft, record.WidthThresholdRight);
    // Must come before the slider is used further down, since that use has no null check.
    setUpPageSlider(this, m_sensitivitySlider, ui->widget_sensitivity, 0, 100, 80);
    // The flag lives in the shared ConfigData and not in the page, so one left on by an
    // unconfirmed pick would last into this tool. It is cleared before the repaint below.
    setTargetSelecting(false);
    showMainView(true);
    if (IToolRoiView *view = imageView())
        view->repaintResult();
    Q_EMIT signalButtonsVisible(true, true);
    ui->radioButton_edge1->setChecked(true);
    m_sensitivitySlider->setValue(record.Sensitivity);
    ui->comboBox_identific_strategy->setCurrentIndex(record.WidthRecognitionStrategy);
    // The box emits nothing when the loaded index equals the current one, so the container's state
    // is set here too.
    ui->widget->setEnabled(ui->comboBox_identific_strategy->currentIndex() == 0);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    // Any judgement other than NG loads as OK, so no earlier tool's choice survives.
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else
        ui->pushButton_filter_ok->setChecked(true);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    m_edgeWidth = record.WidthEdgeValue;
    QLOG_DEBUG() << "m_edgeWidth" << m_edgeWidth;
    widgets_ready = true;
    // Checked after the slider has its stored value. setChecked does not emit idClicked, so the
    // level's preset does not replace that value. A level other than 0 or 1 loads as high and is
    // written back as 2.
    if (record.WidthEdgeSensitivityLevel == LevelLow)
        ui->pb_low->setChecked(true);
    else if (record.WidthEdgeSensitivityLevel == LevelMiddle)
        ui->pb_mid->setChecked(true);
    else
        ui->pb_high->setChecked(true);
}

void WidthDetection::applyLevelPreset(int level)
{
    // The slider may not be set before the first load, while the level buttons can already be
    // clicked.
    if (!m_sensitivitySlider)
        return;
    m_sensitivitySlider->setValue(levelPresetSensitivity(level));
}

// Copies the page's state into a record. Without a slider the thresholds or the sensitivity
// already in the record are kept. Level and sensitivity are stored separately, so a record may
// hold the middle level with a sensitivity that is not its preset.
void WidthDetection::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    if (DoubleSlider *slider = m_width->slider()) {
        record.WidthThresholdLeft = slider->minValue();
        record.WidthThresholdRight = slider->maxValue();
    }
    if (m_sensitivitySlider)
        record.Sensitivity = m_sensitivitySlider->value();
    record.WidthRecognitionStrategy = ui->comboBox_identific_strategy->currentIndex();
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : 1;
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.WidthEdgeValue = m_edgeWidth;
    record.WidthEdgeSensitivityLevel = m_sensitivityLevelGroup->checkedId();
    record.RoiDataList = rois;
}

void WidthDetection::confirm()
{
    QLOG_DEBUG() << "WidthDetection::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    // With no ROI nothing is written, so the stored records keep their old values.
    if (rois.isEmpty())
        return;
    // The step borrows rois by reference, so it must have run before confirm returns.
    writeRunRecords([this, &rois](XStruct::ToolData &record) { writeBack(record, rois); });
    QLOG_DEBUG() << "m_edgeWidth" << m_edgeWidth;
}

TestOrder WidthDetection::testOrder(TestKind kind) const
{
    // The same order text is passed twice because this tool has a single one.
    TestOrder how = familyTestOrder(kind, widthOrder(), widthOrder());
    // Cycle and offline runs go over the project's records and are not stamped; the other kinds
    // keep the family defaults. sendExtra splits the kinds in the same way, so change both
    // together.
    if (kind == TestKind::Cycle || kind == TestKind::Offline) {
        how.records = TestRecords::Project;
        how.stamp = false;
    }
    return how;
}

QJsonObject WidthDetection::sendExtra(TestKind kind) const
{
    return testMethodsExtra(kind == TestKind::Cycle || kind == TestKind::Offline ? 1 : 0);
}

void WidthDetection::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    ui->pushButton_enter_edge_setting->setEnabled(enabled);
    ui->comboBox_identific_strategy->setEnabled(enabled);
}

bool WidthDetection::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    QLOG_DEBUG() << metaObject()->className() << "::getDefaultToolRoi";
    // Without an image page an invalid size is passed on. The method still returns true, so
    // callers get no sign of that case.
    out = centredEdgeRoi(imagePage() ? imagePage()->imageSize() : QSize(), default_roi_angle, tool_type);
    return true;
}

// --- Results and the edge pair ---------------------------------------------------------------------------------

void WidthDetection::showJudgeResult(int score)
{
    QLOG_DEBUG() << "value" << score;
    if (DoubleSlider *slider = m_width->slider()) {
        // Both limits are excluded: with a range of 50 to 120 a width of 50 or 120 shows red, and
        // 51 to 119 green.
        const bool inside = slider->minValue() < score && score < slider->maxValue();
        ui->label_score->setStyleSheet(
            QStringLiteral("QLabel{color:%1;}").arg(inside ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000")));
        ui->label_score->setText(QString::number(score));
    }
    onOfflineOnceTestFinished();
}

void WidthDetection::setEdgeWidth(double width)
{
    m_edgeWidth = width;
    QLOG_DEBUG() << "edge width" << width;
}

QLineF WidthDetection::edgeLine(const QJsonObject &edge)
{
    for (const char *key : { "Point0X", "Point0Y", "Point1X", "Point1Y" }) {
        if (!edge.contains(QLatin1String(key)))
            return QLineF();
    }
    return QLineF(edge.value("Point0X").toDouble(), edge.value("Point0Y").toDouble(), edge.value("Point1X").toDouble(),
                  edge.value("Point1Y").toDouble());
}

// Takes over a new edge list and finds the measured pair in it. The last two entries are the pair,
// the ones before them the found edges. With 5 entries, 3 and 4 are compared with 0 to 2; if 3
// equals edge 0 and 4 equals edge 2, the targets become 0 and 2.
void WidthDetection::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    m_edgeList = result.ResultList;
    const int n = m_edgeList.size();
    const QLineF first = n >= 2 ? edgeLine(m_edgeList.at(n - 2).toObject()) : QLineF();
    const QLineF second = n >= 2 ? edgeLine(m_edgeList.at(n - 1).toObject()) : QLineF();
    // Fallback for a pair not found among the edges. These indexes lie outside the found edges or
    // below 0, so pairValid turns them down: with 5 entries, 3 is not below the 3 found edges.
    m_targetIndex1 = n - 2;
    m_targetIndex2 = n - 1;
    // QLineF compares its points fuzzily, exactly to the zero tolerance and relatively otherwise.
    for (int i = 0; i <= n - 3; ++i) {
        const QLineF line = edgeLine(m_edgeList.at(i).toObject());
        // The loop does not stop at a match, so among equal edges the last one is taken.
        if (line == first) {
            m_targetIndex1 = i;
            QLOG_DEBUG() << "m_targetndex1" << i;
        }
        if (line == second) {
            m_targetIndex2 = i;
            QLOG_DEBUG() << "m_targetndex2" << i;
        }
    }
    if (IToolRoiView *view = imageView())
        view->setWidthTargetIndex(m_targetIndex1, m_targetIndex2);
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

// True when both targets are found edges and the first comes before the second. Lists with fewer
// than four entries always fail, because they hold fewer than two found edges.
bool WidthDetection::pairValid() const
{
    const int found = m_edgeList.size() - 2;
    return 0 <= m_targetIndex1 && m_targetIndex1 < m_targetIndex2 && m_targetIndex1 < found && m_targetIndex2 < found;
}

// Moves the edge chosen by the radio buttons one place in the list, outwards or inwards. With 5
// found edges and the pair 1 and 3, widening at edge 1 gives 0 and 3, and a second try only shows
// the message. m_edgeWidth does not change until the pick is confirmed.
void WidthDetection::moveEdge(bool wider)
{
    if (ui->comboBox_identific_strategy->currentIndex() != 0) {
        // The message goes out as a function, so tr runs when the text is needed and not here.
        Q_EMIT signalToast([] { return tr("识别策略需设置为宽度相似才能使用此功能。"); });
        return;
    }
    const int last = m_edgeList.size() - 3; // the last found edge
    bool moved = false;
    if (pairValid()) {
        const bool firstEdge = ui->radioButton_edge1->isChecked();
        if (wider) {
            if (firstEdge && m_targetIndex1 > 0) {
                --m_targetIndex1;
                moved = true;
            } else if (!firstEdge && m_targetIndex2 < last) {
                ++m_targetIndex2;
                moved = true;
            }
        } else if (m_targetIndex1 < m_targetIndex2 - 1) {
            if (firstEdge && m_targetIndex1 < last) {
                ++m_targetIndex1;
                moved = true;
            } else if (!firstEdge && m_targetIndex2 > 0) {
                --m_targetIndex2;
                moved = true;
            }
        }
    }
    // An invalid pair ends here too, so the same message appears when no pair was found.
    if (!moved) {
        Q_EMIT signalToast([] { return tr("已到达最后的边缘"); });
        return;
    }
    if (IToolRoiView *view = imageView())
        view->setWidthTargetIndex(m_targetIndex1, m_targetIndex2);
}

// Opens the edge pick: the ROI is locked while edges are chosen, and the flag is set before the
// repaint so that drawing which reads it sees the new state.
void WidthDetection::enterEdgeSetting()
{
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setRoiEditable(false, false, false);
    setTargetSelecting(true);
    showMainView(false);
    if (IToolRoiView *view = imageView())
        view->repaintResult();
    Q_EMIT signalButtonsVisible(false, true);
}

void WidthDetection::confirmEdgeSetting()
{
    // Without a valid pair the earlier width is kept, but the pick is still closed below.
    if (pairValid()) {
        const QLineF first = edgeLine(m_edgeList.at(m_targetIndex1).toObject());
        const QLineF second = edgeLine(m_edgeList.at(m_targetIndex2).toObject());
        // The width is the distance between the midpoints of the two edges. Edges from (0,0) to
        // (0,10) and from (30,0) to (30,10) have midpoints (0,5) and (30,5), which gives 30.
        m_edgeWidth = QLineF(first.center(), second.center()).length();
        QLOG_DEBUG() << "m_edgeWidth:" << m_edgeWidth;
    }
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setRoiEditable(true, true, true);
    setTargetSelecting(false);
    showMainView(true);
    if (IToolRoiView *view = imageView())
        view->repaintResult();
    Q_EMIT signalButtonsVisible(true, true);
    // Sent last, when the new width is stored and the pick flag is off, so listeners find the page
    // in its final state.
    Q_EMIT signalTestAlgorithmParameterChanged();
}

void WidthDetection::showMainView(bool main)
{
    ui->scrollArea_main->setVisible(main);
    ui->scrollArea_edge_setting->setVisible(!main);
}

void WidthDetection::setTargetSelecting(bool on)
{
    if (config())
        config()->m_targetSelecting = on;
}

void WidthDetection::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi puts the form's title text back, so the tool's own name has to be set
        // again after it.
        setTitleLabel(ui->label_title_text, tool_name);
    }
}
