// The parts the circle find and circle correction pages share: circles and radii, the position correction they
// follow, the high-level edge panel and the found circle's reading and read-outs.
#include "toolpages/circleedgeparts.h"

#include "core/captionvalue.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolwidget.h"
#include "toolpages/circleroi.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Lower bound of both radius editors. setRanges pairs it with half the shorter picture side, so a
// 640 x 480 picture allows 10 to 240.
const int minimumRadius = 10;

QString key(XEnum::ToolResultKey k)
{
    return XEnum::toQString(k);
}

// The judged values every circle result entry carries; false when one is missing.
bool readJudgedValues(const QJsonObject &entry, FoundCircle &out)
{
    using K = XEnum::ToolResultKey;
    // The whole key list is checked before the first field is written, so a false return leaves
    // out untouched. Only presence is tested: a key holding another JSON type passes and reads as
    // 0 or false.
    for (K k : { K::Status, K::Score, K::EdgeAmplitudeMin, K::EdgeAmplitudeMax, K::EdgeRadiusErrorMin,
                 K::EdgeRadiusErrorMax, K::DiameterMin, K::DiameterMax }) {
        if (!entry.contains(key(k)))
            return false;
    }
    out.found = entry.value(key(K::Status)).toBool();
    // The cast drops the fraction, so a score of 87.9 is kept as 87.
    out.score = int(entry.value(key(K::Score)).toDouble());
    out.amplitudeMin = entry.value(key(K::EdgeAmplitudeMin)).toDouble();
    out.amplitudeMax = entry.value(key(K::EdgeAmplitudeMax)).toDouble();
    out.radiusErrorMin = entry.value(key(K::EdgeRadiusErrorMin)).toDouble();
    out.radiusErrorMax = entry.value(key(K::EdgeRadiusErrorMax)).toDouble();
    out.diameterMin = entry.value(key(K::DiameterMin)).toDouble();
    out.diameterMax = entry.value(key(K::DiameterMax)).toDouble();
    return true;
}

QJsonObject firstResultEntry(const QJsonObject &result)
{
    // A missing ResultList, one that is no array, and a first element that is no object all end as
    // an empty object. Callers therefore need a single isEmpty() check.
    const QJsonArray list = result.value(XEnum::toQString(XEnum::TestResultKey::ResultList)).toArray();
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QString number(double value)
{
    // Two fixed decimals for the read-outs: 3.14159 becomes 3.14 and 5 becomes 5.00.
    return QString::number(value, 'f', 2);
}

} // namespace

// The translation context of the read-outs both pages show.
class FoundCircleTexts
{
    Q_DECLARE_TR_FUNCTIONS(FoundCircleTexts)
};

// A namespace-scope const pointer is local to its source file by default. The extern declarations
// in the included header give these two external linkage, so other files can link to them.
const char *const circleOkColor = "#00ff00";
const char *const circleNgColor = "#ff0000";

QString labelColorStyle(const QString &color)
{
    return QStringLiteral("QLabel{color:%1;}").arg(color);
}

void CircleRadiusEditors::setRanges(QSize picture) const
{
    // Integer division, taken from the shorter side so that a centred circle of the largest radius
    // still fits: 641 x 481 gives 240.
    const int maximum = std::min(picture.width(), picture.height()) / 2;
    for (EditableDoubleWidget *editor : { inner, outer }) {
        editor->setMinimum(minimumRadius);
        editor->setMaximum(maximum);
    }
}

void CircleRadiusEditors::take(const XStruct::RoiData &roi) const
{
    // The shape has to be tested first, because the third shape parameter is read as a radius only
    // for a circle.
    if (roi.shape != int(XEnum::RoiShape::Circle))
        return;
    // Rounding on the way in keeps the later int() casts of innerRadius and outerRadius from
    // losing a unit: a drawn radius of 49.6 is entered and stored as 50, where truncation alone
    // would give 49.
    const double radius = std::round(roi.shapeParams[2]);
    (roi.isExclude ? inner : outer)->setValue(radius);
}

void CircleRadiusEditors::takeAll(const XStruct::RoiDataList &rois) const
{
    // With two circles of the same kind the later one wins. An editor whose circle is not in the
    // list keeps the value it had.
    for (const XStruct::RoiData &roi : rois)
        take(roi);
}

int CircleRadiusEditors::innerRadius() const
{
    return int(inner->value());
}

int CircleRadiusEditors::outerRadius() const
{
    return int(outer->value());
}

void takeToolCircleCentre(const XStruct::RoiDataList &rois, QPointF &centre)
{
    for (const XStruct::RoiData &roi : rois) {
        // There is no break, which is what makes the last matching ROI decide. The shape is not
        // tested; the first two parameters are taken as x and y.
        if (!roi.isSearchArea && !roi.isExclude)
            centre = QPointF(roi.shapeParams[0], roi.shapeParams[1]);
    }
}

XStruct::RoiData defaultToolCircle(QSize picture, const QString &algType, int radius)
{
    return centredCircleRoi(picture, algType, radius);
}

XStruct::RoiData defaultExcludeCircle(QSize picture, const QString &algType, int radius)
{
    // Built by the same helper as the tool circle, so both share the picture's centre for the same
    // picture size; the flags set afterwards turn this one into an exclusion.
    XStruct::RoiData roi = centredCircleRoi(picture, algType, radius);
    roi.isExclude = true;
    roi.drawnAsSearchArea = false; // an exclude area has the look of its own
    return roi;
}

bool templateFollowsPositionCorrection(const ProjectConfig &project, const QString &templateUuid)
{
    const XStruct::ToolDataList *tools = project.toolsOf(templateUuid);
    // A null list, meaning no tools for that template, ends here as false before it is
    // dereferenced. A position correction tool with Level -1 does not count, one with Level 0
    // does.
    return tools && std::any_of(tools->cbegin(), tools->cend(), [](const XStruct::ToolData &tool) {
               return tool.Type == int(XEnum::ToolType::PositionCorrection) && tool.Level >= 0;
           });
}

void dropFirstSearchArea(XStruct::RoiDataList &rois)
{
    const auto search
        = std::find_if(rois.begin(), rois.end(), [](const XStruct::RoiData &roi) { return roi.isSearchArea; });
    // Erasing end() is undefined behaviour, so a list without a search area must skip the call and
    // stays unchanged.
    if (search != rois.end())
        rois.erase(search);
}

bool followPositionCorrection(ToolWidget &page, const XStruct::ToolData &record)
{
    const bool follows
        = page.config() && templateFollowsPositionCorrection(page.config()->currentProjectConfig(), page.template_uuid);
    // A record of another tool still gets the right return value but must not replace the page's
    // own data. The search area is dropped from the page's copy after the assignment, not from the
    // record passed in.
    if (follows && record.Uuid == page.tool_uuid) {
        page.current_tool_data = record;
        dropFirstSearchArea(page.current_tool_data.RoiDataList);
    }
    return follows;
}

void restartLiveTestInCycle(ToolWidget *page)
{
    if (page->config() && page->config()->getRunningState() == int(XEnum::RunState::Cycle))
        page->restartLiveTest();
}

// Sets the editors' ranges and lets each finished edit restart the live test at once, without
// waiting for accept. That is why cancel has to restart it too when it takes an edit back. The
// page is the receiver of these connections, not the panel.
EdgeParamsPanel::EdgeParamsPanel(ToolWidget *page, const Widgets &widgets)
    : m_page(page)
    , m_widgets(widgets)
{
    m_widgets.edgeThreshold->setMinimum(1);
    m_widgets.edgeThreshold->setMaximum(255);
    m_widgets.radiusError->setMinimum(0);
    m_widgets.radiusError->setMaximum(9999);
    m_widgets.transitionWidth->setMinimum(1);
    m_widgets.transitionWidth->setMaximum(50);
    for (EditableNumberWidget *editor : { m_widgets.edgeThreshold, m_widgets.transitionWidth })
        QObject::connect(editor, &EditableNumberWidget::signalValueFinished, page, &ToolWidget::restartLiveTest);
    QObject::connect(m_widgets.radiusError, &EditableDoubleWidget::signalValueFinished, page,
                     &ToolWidget::restartLiveTest);
}

void EdgeParamsPanel::load(const XStruct::ToolData &record)
{
    m_widgets.edgeThreshold->setValue(record.EdgeThreshold);
    m_widgets.radiusError->setValue(record.RadiusError);
    m_widgets.transitionWidth->setValue(record.TransitionWidth);
    // Kept values have to be loaded together with the editors. Otherwise the next open or cancel
    // would put the previous tool's values over the ones just loaded.
    m_transitionWidth = record.TransitionWidth;
    m_radiusError = record.RadiusError;
    m_edgeThreshold = record.EdgeThreshold;
    showMain();
}

void EdgeParamsPanel::write(XStruct::ToolData &record) const
{
    record.EdgeThreshold = m_widgets.edgeThreshold->value();
    record.TransitionWidth = m_widgets.transitionWidth->value();
    record.RadiusError = m_widgets.radiusError->value();
}

void EdgeParamsPanel::putKeptValues()
{
    m_widgets.transitionWidth->setValue(m_transitionWidth);
    m_widgets.radiusError->setValue(m_radiusError);
    m_widgets.edgeThreshold->setValue(m_edgeThreshold);
}

// Swaps the main area for the circle panel. The first signal argument is false here and true in
// showMain, so every way out of the panel has to go through showMain to restore the buttons.
void EdgeParamsPanel::open()
{
    m_widgets.main->hide();
    m_widgets.circlePanel->show();
    m_widgets.ringPanel->hide();
    Q_EMIT m_page->signalButtonsVisible(false, true);
    // Overwrites the editors, so the panel starts from the last loaded or accepted values.
    putKeptValues();
}

void EdgeParamsPanel::accept()
{
    // Only copies the values. No test is started here, because finishing an edit in an editor has
    // already restarted it.
    m_transitionWidth = m_widgets.transitionWidth->value();
    m_radiusError = m_widgets.radiusError->value();
    m_edgeThreshold = m_widgets.edgeThreshold->value();
    showMain();
}

void EdgeParamsPanel::cancel()
{
    // Must be captured before putKeptValues overwrites the editors. Using write for both snapshots
    // compares exactly the values a test would send. With a kept threshold of 20 edited to 35,
    // before holds 35 and after holds 20, so the test restarts; an untouched panel gives equal
    // records and no restart.
    XStruct::ToolData before;
    write(before);
    putKeptValues();
    XStruct::ToolData after;
    write(after);
    if (before.EdgeThreshold != after.EdgeThreshold || before.TransitionWidth != after.TransitionWidth
        || before.RadiusError != after.RadiusError)
        m_page->restartLiveTest();
    showMain();
}

void EdgeParamsPanel::showMain()
{
    m_widgets.main->show();
    m_widgets.circlePanel->hide();
    m_widgets.ringPanel->hide();
    Q_EMIT m_page->signalButtonsVisible(true, true);
}

bool readFoundCircles(const QJsonObject &result, FoundCircle &out)
{
    QLOG_DEBUG() << "getResultInfoFromResult resultObj:" << result;
    // Cleared first and assigned only at the end, while the values are gathered in a local. Each
    // early return therefore leaves out empty instead of half filled.
    out = FoundCircle();
    const QJsonObject entry = firstResultEntry(result);
    using K = XEnum::ToolResultKey;
    // These two keys are tested here because readJudgedValues covers only the values that both
    // kinds of result carry.
    if (entry.isEmpty() || !entry.contains(key(K::Circularity)) || !entry.contains(key(K::CoordInfo)))
        return false;
    FoundCircle read;
    if (!readJudgedValues(entry, read))
        return false;
    const QJsonObject coordinates = entry.value(key(K::CoordInfo)).toObject();
    const QString imageKey = XEnum::toQString(XEnum::CoordinateSystem::Image);
    if (!coordinates.contains(imageKey))
        return false;
    const QJsonObject image = coordinates.value(imageKey).toObject();
    const QString statusKey = XEnum::toQString(XEnum::CorrectionResultKey::Status);
    const QString listKey = XEnum::toQString(XEnum::CorrectionResultKey::CircleInfoList);
    if (!image.contains(statusKey) || !image.contains(listKey))
        return false;
    // Both the entry and its image coordinates must report success. An entry with all its keys but
    // a false Status is rejected, so found is true whenever this function returns true.
    if (!entry.value(key(K::Status)).toBool() || !image.value(statusKey).toBool())
        return false;
    read.circularity = entry.value(key(K::Circularity)).toDouble();
    const QString xKey = XEnum::toQString(XEnum::CircleResultKey::CenterX);
    const QString yKey = XEnum::toQString(XEnum::CircleResultKey::CenterY);
    // One circle without a centre coordinate rejects the whole result rather than shortening the
    // list. An empty list is accepted and leaves centres empty.
    for (const QJsonValue &value : image.value(listKey).toArray()) {
        const QJsonObject circle = value.toObject();
        if (!circle.contains(xKey) || !circle.contains(yKey))
            return false;
        // The sensor's centres are single precision.
        read.centres.append(QPointF(float(circle.value(xKey).toDouble()), float(circle.value(yKey).toDouble())));
    }
    out = read;
    return true;
}

// Unlike readFoundCircles, this does not reject a false Status: score and ranges are still
// delivered with found false. On success centres holds exactly one point, read from the entry
// itself.
bool readCorrectionCircle(const QJsonObject &result, FoundCircle &out)
{
    QLOG_DEBUG() << "getResultInfoFromResult resultObj:" << result;
    out = FoundCircle();
    const QJsonObject entry = firstResultEntry(result);
    using K = XEnum::ToolResultKey;
    if (entry.isEmpty() || !entry.contains(key(K::CenterX)) || !entry.contains(key(K::CenterY)))
        return false;
    FoundCircle read;
    if (!readJudgedValues(entry, read))
        return false;
    read.centres.append(QPointF(entry.value(key(K::CenterX)).toDouble(), entry.value(key(K::CenterY)).toDouble()));
    out = read;
    return true;
}

void FoundCircleLabels::show(const FoundCircle &circle) const
{
    const QString style = labelColorStyle(QLatin1String(circle.found ? circleOkColor : circleNgColor));
    const auto pair = [](const QString &caption, double value) { return CaptionValue::joined(caption, number(value)); };
    QString xs;
    QString ys;
    // In list mode, centres (10, 20) and (30.5, 40) give an X text of the caption, the separator
    // and "10.00 30.50 ", including the trailing space.
    if (listCentres) {
        xs = FoundCircleTexts::tr("圆心X") + CaptionValue::separator();
        ys = FoundCircleTexts::tr("圆心Y") + CaptionValue::separator();
        for (const QPointF &centre : circle.centres) {
            xs += QStringLiteral("%1 ").arg(number(centre.x()));
            ys += QStringLiteral("%1 ").arg(number(centre.y()));
        }
    } else {
        // value(0) yields a default point for an empty list, so a result that could not be read
        // shows 0.00 for both coordinates instead of indexing past the end.
        const QPointF centre = circle.centres.value(0);
        xs = pair(FoundCircleTexts::tr("圆心X"), centre.x());
        ys = pair(FoundCircleTexts::tr("圆心Y"), centre.y());
    }
    const QString minimum = FoundCircleTexts::tr("最小");
    const QString maximum = FoundCircleTexts::tr("最大");
    // Pairs each label with its text so that one loop can style them all. The score appears twice
    // in different forms: 87 is plain "87" in score, but "87.00" after the caption in scoreText,
    // since pair formats every value as a double.
    const std::pair<QLabel *, QString> texts[] = {
        { score, QString::number(circle.score) },
        { scoreText, pair(FoundCircleTexts::tr("得分"), circle.score) },
        { centreX, xs },
        { centreY, ys },
        { diameterMin, pair(minimum, circle.diameterMin) },
        { diameterMax, pair(maximum, circle.diameterMax) },
        { amplitudeMin, pair(minimum, circle.amplitudeMin) },
        { amplitudeMax, pair(maximum, circle.amplitudeMax) },
        { radiusErrorMin, pair(minimum, circle.radiusErrorMin) },
        { radiusErrorMax, pair(maximum, circle.radiusErrorMax) },
        { circularity, pair(FoundCircleTexts::tr("圆度"), circle.circularity) },
    };
    for (const auto &text : texts) {
        // A page leaves the pointer null for a read-out it lacks. The other labels are made
        // visible, even if they were hidden before.
        if (!text.first)
            continue;
        text.first->show();
        text.first->setStyleSheet(style);
        text.first->setText(text.second);
    }
}
