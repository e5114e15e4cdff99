// The circle presence page's result side: the circle list, the judged diameter, and the reference circle view.
#include "toolpages/circlehasornot.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/pagesliders.h"
#include "ui_circlehasornot.h"
#include "widgets/drvmessagebox.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QButtonGroup>

namespace {

// Keeps the circle list of the last accepted result together with the index of the reference
// circle in it. The last entry is the sensor's target, and updateResultInfo looks for an equal
// entry before it to find the starting index. The step methods then move that index between 0 and
// size - 2, and markCircle passes each new index to the image view. referenceRadius reads the same
// list and index, so the two must change together.
struct Circle
{
    double radius = 0;
    double x = 0;
    double y = 0;
    // Exact comparison of doubles: the target matches an entry only when all three numbers are
    // identical, not when they are merely close.
    bool operator==(const Circle &other) const { return radius == other.radius && x == other.x && y == other.y; }
};

// A missing key reads as 0.
Circle readCircle(const QJsonObject &object)
{
    Circle circle;
    if (!object.contains(QLatin1String("radius")) || !object.contains(QLatin1String("pointX"))
        || !object.contains(QLatin1String("pointY"))) {
        QLOG_WARN() << "invalid obj:" << object;
    }
    circle.radius = object.value(QLatin1String("radius")).toDouble();
    circle.x = object.value(QLatin1String("pointX")).toDouble();
    circle.y = object.value(QLatin1String("pointY")).toDouble();
    return circle;
}

// A null config counts as not cycling, so results are taken in and the limit messages appear.
bool isCycle(const std::shared_ptr<ConfigData> &config)
{
    return config && config->getRunningState() == int(XEnum::RunState::Cycle);
}

} // namespace

void CircleHasOrNot::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    // During a continuous run the reference circle keeps its place.
    if (!isCycle(config())) {
        const QJsonValue list = result.OriginResult.value(XEnum::toQString(XEnum::ToolResultKey::ResultInfoList));
        // A result without an array keeps the previous list, and the search below then runs on
        // that list again.
        if (list.isArray()) {
            m_circleList = list.toArray();
        } else {
            QLOG_WARN() << "no resultInfoList!!!" << result.OriginResult;
        }
        Circle target;
        if (!m_circleList.isEmpty()) {
            const QJsonObject last = m_circleList.last().toObject();
            QLOG_DEBUG() << "target result" << last;
            target = readCircle(last);
            QLOG_DEBUG() << "targetRadius" << target.radius;
        }
        m_curCircleIndex = 0;
        // The bound leaves out the target itself: with 4 entries i runs from 0 to 2. The size is
        // signed, so an empty list gives -2 and the loop is skipped. The first match wins, and
        // without one the index stays 0.
        for (int i = 0; i <= m_circleList.size() - 2; ++i) {
            if (readCircle(m_circleList.at(i).toObject()) == target) {
                m_curCircleIndex = i;
                QLOG_DEBUG() << "m_curCircleIndex" << i;
                break;
            }
        }
        markCircle();
    }
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void CircleHasOrNot::showJudgeResult(int value)
{
    // Both limits belong to the range: with 30 to 60, a value of 60 shows green and 61 shows red.
    const bool inside
        = ui->widget_diameter_threshold_min->value() <= value && value <= ui->widget_diameter_threshold_max->value();
    ui->label_diametreScore->setStyleSheet(
        QStringLiteral("QLabel{color:%1;}").arg(inside ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000")));
    ui->label_diametreScore->setText(QString::number(value));
    onOfflineOnceTestFinished();
}

double CircleHasOrNot::referenceRadius() const
{
    // An empty list fails here even with index 0. A radius that is missing or not a number falls
    // through to the loaded record's value as well.
    if (0 <= m_curCircleIndex && m_curCircleIndex < m_circleList.size()) {
        const QJsonValue radius = m_circleList.at(m_curCircleIndex).toObject().value(QLatin1String("radius"));
        if (radius.isDouble())
            return double(float(radius.toDouble()));
    }
    QLOG_WARN() << "invalid,size:" << m_circleList.size() << "index:" << m_curCircleIndex;
    return current_tool_data.TargetRadius;
}

void CircleHasOrNot::markCircle()
{
    // Without a view only the highlight is skipped; the index itself has already changed.
    if (IToolRoiView *view = imageView())
        view->setCircleSelectIndex(m_curCircleIndex);
}

void CircleHasOrNot::openReferenceView()
{
    showView(ui->scrollArea_circleSetting);
    setCandidateSelecting(true);
    Q_EMIT signalButtonsVisible(false, true);
}

void CircleHasOrNot::closeReferenceView()
{
    showView(ui->scrollArea);
    setCandidateSelecting(false);
    Q_EMIT signalButtonsVisible(true, true);
    // Sent on leaving the view, not on each step, once the chosen index is settled.
    Q_EMIT signalTestAlgorithmParameterChanged();
}

void CircleHasOrNot::applyLevelPreset(int level)
{
    if (m_sensitivitySlider)
        m_sensitivitySlider->setValue(levelPresetSensitivity(level));
}

// The found circles run from the smallest to the largest; the sensor's target, last in the list, is never chosen.
void CircleHasOrNot::stepSmaller()
{
    QLOG_DEBUG() << "Select smaller circle";
    // With 4 entries the index goes from 2 to 1 to 0, and the next step shows the message. During
    // a continuous run the limit is silent.
    if (m_curCircleIndex > 0 && m_curCircleIndex <= m_circleList.size() - 2) {
        --m_curCircleIndex;
        markCircle();
    } else if (!isCycle(config())) {
        DrvMessageBox::showMessage(this, tr("已显示最小圆"), 0, 0, QString(), true);
    }
}

void CircleHasOrNot::stepLarger()
{
    QLOG_DEBUG() << "Select larger circle";
    // With 4 entries the last step goes from 1 to 2, because index 3 is the target. A list holding
    // only the target allows no step either way.
    if (0 <= m_curCircleIndex && m_curCircleIndex < m_circleList.size() - 2) {
        ++m_curCircleIndex;
        markCircle();
    } else if (!isCycle(config())) {
        DrvMessageBox::showMessage(this, tr("已显示最大圆"), 0, 0, QString(), true);
    }
}
