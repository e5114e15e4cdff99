// The run-monitor picture's tool overlays: five tool kinds, search areas and arrowheads; read characters cut.
#include "imageview/resultoverlay.h"
#include "imageview/searcharea.h"
#include "monitor/imageviewer.h"

#include "core/logger.h"
#include "model/showntext.h"
#include "model/tooltyperecord.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <cmath>

using namespace ResultOverlay;

namespace {

using R = XEnum::ToolResultKey;

// Draws what each tool found over the picture, picking the drawing by the tool's record, and then
// the tool's search area. paintToolResults walks the result list, SearchRoiPaint draws the area in
// the accent colour, and paintArrow fills the arrowheads it asks for. m_searchRoiArrows carries
// one decision between them: the line branch raises it, and it is lowered again for each entry.
// Coordinates in a result are multiplied by m_zoom before they are drawn. withReadCharactersCut
// works earlier, when a result is stored, and shortens the texts that the character branch draws.
bool hasPoint(const QJsonObject &object)
{
    return has(object, XEnum::PointKey::pointX) && has(object, XEnum::PointKey::pointY);
}

} // namespace

// Qt's JSON getters return copies, so a shortened text has to be written back at every level:
// character, character list, entry, entry list and result. The entries and the characters inside
// each one stand under the same list key.
QJsonObject withReadCharactersCut(const QJsonObject &content)
{
    const QString listKey = key(R::ResultList);
    const QString textKey = key(R::ResultStr);
    QJsonArray entries = content.value(listKey).toArray();
    bool cut = false;
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        // Only tools that read characters are touched; long strings in other entries stay whole.
        if (ToolTypes::record(entry.value(key(XEnum::AlgKey::AlgType)).toString()).result
            != ToolTypes::ResultFamily::Characters)
            continue;
        QJsonArray characters = entry.value(listKey).toArray();
        bool entryCut = false;
        for (int j = 0; j < characters.size(); ++j) {
            QJsonObject character = characters.at(j).toObject();
            const QString text = character.value(textKey).toString();
            // A text of exactly the maximum length is kept as it is.
            if (text.size() <= XStruct::MaxReadoutTextLength)
                continue;
            character.insert(textKey, XStruct::shownText(text, XStruct::MaxReadoutTextLength));
            characters.replace(j, character);
            entryCut = true;
        }
        if (entryCut) {
            entry.insert(listKey, characters);
            entries.replace(i, entry);
            cut = true;
        }
    }
    // With nothing cut, the original object is returned and no list is written back.
    if (!cut)
        return content;
    QJsonObject result = content;
    result.insert(listKey, entries);
    return result;
}

// The branches are tried in order and the first match draws the entry, so a tool that corrects the
// position never reaches the shape branches, whatever shape its record names.
void Imageviewer::paintToolResults(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(m_textFont);
    m_searchRoiArrows = false;
    if (!has(m_content, R::ResultList))
        return;
    const double s = m_zoom;
    // Scales first and goes to whole pixels afterwards, so fractions count: at zoom 4, x = 10.6
    // becomes 42.4 before it is made whole, and not 4 times 10.
    const auto scaledPoint = [s](const QJsonObject &o) {
        return QPoint(truncated(number(o, XEnum::PointKey::pointX) * s),
                      truncated(number(o, XEnum::PointKey::pointY) * s));
    };
    const auto scaledLine = [s](const QJsonObject &o) {
        return QLine(truncated(number(o, R::StartX) * s), truncated(number(o, R::StartY) * s),
                     truncated(number(o, R::EndX) * s), truncated(number(o, R::EndY) * s));
    };
    for (const QJsonValue &value : list(m_content, R::ResultList)) {
        const QJsonObject entry = value.toObject();
        // Every entry starts without arrowheads: only a line tool's own search area gets them.
        m_searchRoiArrows = false;
        const QString kind = entry.value(key(XEnum::AlgKey::AlgType)).toString();
        const ToolTypes::ToolTypeRecord &tool = ToolTypes::record(kind);
        // Such an entry comes in two forms: with PatternInfo, turned boxes and their points are
        // drawn; without it, the entry's own list is taken as plain points.
        if (tool.correctsPosition) {
            if (has(entry, R::PatternInfo)) {
                const QJsonObject patternInfo = entry.value(key(R::PatternInfo)).toObject();
                for (const QJsonValue &patternValue : list(patternInfo, R::ResultList)) {
                    const QJsonObject pattern = patternValue.toObject();
                    // Set again for each pattern, because the points of the previous one were
                    // drawn with the thin solid pen.
                    painter->setPen(pen(m_okColor, 3, Qt::DashLine));
                    const double w = number(pattern, R::RoiWidth) * s;
                    const double h = number(pattern, R::RoiHeight) * s;
                    // The box is stored by its unturned top-left corner, while the turn is about
                    // the centre: left 100 and width 40 at zoom 0.5 give 50 + 10 = 60.
                    const QPointF centre(number(pattern, R::RoiLeftTopX) * s + w / 2,
                                         number(pattern, R::RoiLeftTopY) * s + h / 2);
                    painter->translate(centre);
                    // This angle is in radians and QPainter turns in degrees. The character boxes
                    // further down bring degrees already and are not converted.
                    painter->rotate(number(pattern, R::angle) * 180.0 / M_PI);
                    painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
                    // The points below are in picture coordinates, so the move and turn must be
                    // undone first. This resets to identity and does not restore an earlier
                    // transform, so one set by a caller would be lost.
                    painter->setTransform(QTransform());
                    painter->setPen(pen(m_okColor, 1));
                    for (const QJsonValue &point : list(pattern, R::ResultList))
                        painter->drawPoint(scaledPoint(point.toObject()));
                }
            } else if (has(entry, R::ResultList)) {
                painter->setPen(pen(m_okColor, 4));
                for (const QJsonValue &point : list(entry, R::ResultList))
                    painter->drawPoint(scaledPoint(point.toObject()));
            }
        } else if (tool.foundShape == ToolTypes::FoundShape::Circles) {
            for (const QJsonValue &circleValue : list(entry, R::ResultList)) {
                const QJsonObject circle = circleValue.toObject();
                // An incomplete circle is skipped alone; the rest of the list is still drawn.
                if (!hasPoint(circle) || !has(circle, R::radius))
                    continue;
                painter->setPen(pen(m_okColor, 2));
                const double x = number(circle, XEnum::PointKey::pointX);
                const double y = number(circle, XEnum::PointKey::pointY);
                const double r = number(circle, R::radius);
                // drawEllipse takes the surrounding box: centre x 100 and radius 20 at zoom 0.5
                // give a left edge of 40 and a width of 20.
                painter->drawEllipse(QRect(truncated(x * s - r * s), truncated(y * s - r * s), truncated(2 * r * s),
                                           truncated(2 * r * s)));
            }
        } else if (tool.foundShape == ToolTypes::FoundShape::Lines) {
            for (const QJsonValue &lineValue : list(entry, R::ResultList)) {
                const QJsonObject line = lineValue.toObject();
                if (!has(line, R::StartX) || !has(line, R::StartY) || !has(line, R::EndX) || !has(line, R::EndY))
                    continue;
                painter->setPen(pen(m_okColor, 2));
                painter->drawLine(scaledLine(line));
            }
            // Set after the loop and whatever it drew, so a line tool that found no line still
            // gets arrowheads on its search area.
            m_searchRoiArrows = true;
        } else if (tool.overlay == ToolTypes::OverlayFamily::Edges) {
            painter->setPen(pen(m_okColor, 2));
            for (const QJsonValue &edgeValue : list(entry, R::EdgeList)) {
                const QJsonObject edge = edgeValue.toObject();
                if (!has(edge, R::StartX) || !has(edge, R::StartY) || !has(edge, R::EndX) || !has(edge, R::EndY)) {
                    QLOG_DEBUG() << "edge result without its two ends";
                    continue;
                }
                painter->drawLine(scaledLine(edge));
            }
        } else if (tool.result == ToolTypes::ResultFamily::Characters) {
            for (const QJsonValue &characterValue : list(entry, R::ResultList)) {
                const QJsonObject character = characterValue.toObject();
                painter->setPen(pen(Qt::green, 2));
                const double w = number(character, R::RoiWidth) * s;
                const double h = number(character, R::RoiHeight) * s;
                const QPointF centre(number(character, R::RoiLeftTopX) * s + w / 2,
                                     number(character, R::RoiLeftTopY) * s + h / 2);
                painter->translate(centre);
                painter->rotate(number(character, R::AngleDegree));
                // The baseline lies 4 pixels above the top edge of the box. The text is drawn
                // under the same turn and therefore tilts with the box.
                painter->drawText(QPoint(truncated(-w / 2), truncated(-4 - h / 2)),
                                  character.value(key(R::ResultStr)).toString());
                painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
                painter->setTransform(QTransform());
            }
        } else {
            // Leaves out the search area as well: a tool without a branch here draws nothing at
            // all.
            continue;
        }
        SearchRoiPaint(painter, entry);
    }
}

// Runs after the entry's own shapes, so the area's outline lies over them. An entry without search
// area data draws nothing here.
void Imageviewer::SearchRoiPaint(QPainter *painter, const QJsonObject &entry)
{
    if (!has(entry, R::SearchRoiInfo))
        return;
    const QJsonObject roi = entry.value(key(R::SearchRoiInfo)).toObject();
    painter->setPen(pen(m_accentColor, 3));
    SearchAreaFrame frame;
    frame.scale = m_zoom;
    frame.wholePixels = true;
    frame.owner = QStringLiteral("FormImageEx");
    // Without this function the frame carries no arrowhead painter. The lambda borrows the painter
    // and lives only as long as the local frame, within this call.
    if (m_searchRoiArrows)
        frame.arrowHead = [this, painter](const QPointF &from, const QPointF &tip) {
            paintArrow(from.toPoint(), tip.toPoint(), painter);
        };
    paintSearchArea(painter, roi, roi.value(key(XEnum::AlgParamKey::roi_shape_type)).toString(), frame);
}

// Builds a triangle whose base lies ArrowSize behind the tip, with half of that to each side. For
// a line from (0, 0) to (100, 0) the corners are (90, 5) and (90, -5).
void Imageviewer::paintArrow(const QPoint &from, const QPoint &tip, QPainter *painter)
{
    const double L = ArrowSize;
    // atan2 copes with vertical lines, where a plain quotient would divide by zero. If both points
    // coincide the angle is 0 and the arrow points right.
    const double theta = std::atan2(double(tip.y() - from.y()), double(tip.x() - from.x()));
    const QPoint left(tip.x() + int(-L * std::cos(theta) - (L / 2) * std::sin(theta)),
                      tip.y() + int((L / 2) * std::cos(theta) - L * std::sin(theta)));
    const QPoint right(tip.x() + int((L / 2) * std::sin(theta) - L * std::cos(theta)),
                       tip.y() - int((L / 2) * std::cos(theta) + L * std::sin(theta)));
    const QBrush previous = painter->brush();
    painter->setBrush(QBrush(m_accentColor, Qt::SolidPattern));
    painter->drawPolygon(QPolygon({ tip, left, right }), Qt::OddEvenFill);
    // Without this the accent fill would stay on the shared painter, and circles and boxes of
    // later entries would be drawn filled instead of as outlines.
    painter->setBrush(previous);
    QLOG_DEBUG() << "arrow tip" << tip;
    QLOG_DEBUG() << "arrow left" << left;
    QLOG_DEBUG() << "arrow right" << right;
}
