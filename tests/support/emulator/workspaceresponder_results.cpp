// Emulated sensor side of a workspace: the results it pushes while a project runs, with statistics.
#include "support/emulator/workspaceresponder.h"

#include "support/emulator/sensorconfiguration.h"

#include <QJsonArray>
#include <QPolygon>

#include <algorithm>

namespace kavrin::emulator {

namespace {

QJsonObject rectShape(const QRect &box)
{
    return QJsonObject { { "Shape", "Rect" },
                         { "RoiLeftTopX", box.x() },
                         { "RoiLeftTopY", box.y() },
                         { "RoiWidth", box.width() },
                         { "RoiHeight", box.height() } };
}

QJsonObject foundRecord(const QRect &box)
{
    return QJsonObject { { "RenderInfo", QJsonObject { { "Status", true }, { "Roi", rectShape(box) } } } };
}

// The circle a circle tool found: the one inscribed in its box.
QJsonObject foundCircle(const QRect &box)
{
    return QJsonObject { { "Shape", "Circle" },
                         { "CenterX", box.center().x() },
                         { "CenterY", box.center().y() },
                         { "Radius", qMin(box.width(), box.height()) / 2 } };
}

QJsonObject counts(quint64 total, quint64 ng)
{
    return QJsonObject { { "TotalCount", QString::number(total) }, { "NgCount", QString::number(ng) } };
}

void insertAll(QJsonObject &into, const QJsonObject &from)
{
    for (auto it = from.begin(); it != from.end(); ++it)
        into.insert(it.key(), it.value());
}

// Region shapes as the sensor numbers them.
enum RegionShape { RotatedRect = 0, Circle = 1, Polygon = 3, Rect = 4 };

// The tool's own region: not its search area, an area it leaves out or a character box; empty when it has none.
QJsonObject ownRegion(const QJsonObject &tool)
{
    for (const QJsonValue &value : tool.value("RoiDataList").toArray()) {
        const QJsonObject roi = value.toObject();
        if (!roi.value("IsSearchArea").toBool() && !roi.value("IsExclude").toBool()
            && !roi.value("IsOCRResult").toBool())
            return roi;
    }
    return QJsonObject();
}

// The area the tool searched, as the sensor reports it with the tool's result: its own region where that is turned,
// round (also a ring's outer circle) or a polygon; otherwise the box its results lie in, widened by a pixel.
QJsonObject searchedArea(const QJsonObject &tool, const QRect &box)
{
    const QJsonObject roi = ownRegion(tool);
    const int shape = roi.value("Shape").toInt(Rect);
    if (shape == Circle) {
        return QJsonObject { { "Shape", "Circle" },
                             { "CenterX", roi.value("CenterX") },
                             { "CenterY", roi.value("CenterY") },
                             { "Radius", roi.value("Radius") } };
    }
    if (shape == RotatedRect && roi.value("AngleDegree").toDouble() != 0) {
        QJsonObject turned = rectShape(QRect(roi.value("RoiLeftTopX").toInt(), roi.value("RoiLeftTopY").toInt(),
                                             roi.value("RoiWidth").toInt(), roi.value("RoiHeight").toInt()));
        turned.insert("Shape", "RotatedRect");
        turned.insert("AngleDegree", roi.value("AngleDegree"));
        return turned;
    }
    if (shape == Polygon) {
        QJsonArray points;
        for (const QJsonValue &value : roi.value("Polygons").toArray()) {
            const QJsonObject point = value.toObject();
            points.append(QJsonObject { { "pointX", point.value("PointX") }, { "pointY", point.value("PointY") } });
        }
        return QJsonObject { { "Shape", "Polygon" }, { "PointList", points } };
    }
    return rectShape(box.adjusted(-1, -1, 1, 1));
}

} // namespace

QJsonArray WorkspaceResponder::defaultDecodedCodes()
{
    const auto code = [](const char *text, const char *type, const QStringList &grades) {
        return QJsonObject { { "StrCode", QString::fromLatin1(text) },
                             { "ICodeType", QString::fromLatin1(type) },
                             { "ISO15416",
                               QJsonObject { { "StrCode", QString::fromLatin1(text) },
                                             { "ICodeType", QString::fromLatin1(type) },
                                             { "StrCodeLevel", grades.value(0) },
                                             { "Str1Decmin", grades.value(1) },
                                             { "Str1Dsc", grades.value(2) },
                                             { "Str1Drmin", grades.value(3) },
                                             { "Str1Dmod", grades.value(4) },
                                             { "Str1Ddecodability", grades.value(5) },
                                             { "Str1Ddefect", grades.value(6) } } } };
    };
    return QJsonArray { code("KV-0042-A", "CODE128", { "A", "A", "A", "A", "B", "A", "A" }),
                        code("5901234123457", "EAN13", { "C", "B", "C", "A", "C", "B", "A" }) };
}

QJsonArray WorkspaceResponder::decodedCodes(const QRect &box) const
{
    QJsonArray codes;
    const int count = m_decodedCodes.size();
    for (int i = 0; i < count; ++i) {
        // Each code in its own band across the box, top to bottom.
        const int top = box.y() + box.height() * i / count;
        const int bottom = box.y() + box.height() * (i + 1) / count - 1;
        QJsonObject code = m_decodedCodes.at(i).toObject();
        code.insert("IRoiIndex", 0);
        code.insert("BisOK", true);
        code.insert("DPointX", QJsonArray { box.left(), box.right(), box.right(), box.left() });
        code.insert("DPointY", QJsonArray { top, top, bottom, bottom });
        codes.append(code);
    }
    return codes;
}

QJsonObject WorkspaceResponder::resultEntry(const QJsonObject &tool, const QRect &box, bool ok,
                                            const ResultVariation::Draw &draw, int index, int &score) const
{
    const int type = tool.value("Type").toInt();
    QJsonObject entry { { "ToolType", toolTypeName(type) },
                        { "ToolUuid", tool.value("Uuid").toString() },
                        { "Success", ok ? "OK" : "NG" },
                        { "SearchRoiInfo", QJsonObject { { "Roi", searchedArea(tool, box) } } } };
    score = draw.score(index, ok);
    // Where what the tool found lies: its box, moved as far as this result moved it.
    const auto found = [&draw, index](const QRect &at, int item = 0) { return at.translated(draw.shift(index, item)); };
    if (type == SensorTool::FigureHasOrNot) {
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", ok ? QJsonArray { foundRecord(found(box)) } : QJsonArray());
    } else if (type == SensorTool::FigureCounter) {
        // The patterns found side by side across the region; a varying sensor finds none where it fails.
        const int count = draw.varying && !ok ? 0 : draw.count(index, 1, 4, 2);
        QJsonArray records;
        for (int i = 0; i < count; ++i) {
            const int left = box.x() + box.width() * i / count;
            const int right = box.x() + box.width() * (i + 1) / count;
            records.append(foundRecord(found(QRect(left, box.y(), right - left, box.height()), i)));
        }
        entry.insert("ResultNum", count);
        entry.insert("ResultList", records);
        score = count;
    } else if (type == SensorTool::BlobGrayArea) {
        // The area relative to the template's: about 100 % on the template picture itself; none where the target is
        // missing.
        const int perMille = draw.relativeAreaPerMille(index);
        const int area = ok ? int(qint64(box.width()) * box.height() * perMille / 1000) : 0;
        entry.insert("UseMainImage", tool.value("UseMainImage").toBool());
        entry.insert("Area", area);
        entry.insert("RelativeArea", ok ? perMille / 10.0 : 0);
        if (ok)
            entry.insert("BoundingRect", rectShape(found(box)));
        score = tool.value("UseMainImage").toBool() ? (ok ? qRound(perMille / 10.0) : 0) : area;
    } else if (type == SensorTool::BlobCounter) {
        // The blobs counted, a quarter of the region wide each, from its left to its right edge; none when the
        // target is missing.
        QJsonArray blobs;
        if (ok) {
            const int quarter = box.width() / 4;
            const int count = draw.count(index, 1, 4, 2);
            for (int i = 0; i < count; ++i) {
                const int left = box.x() + (box.width() - quarter) * i / qMax(1, count - 1);
                const QRect blob = found(QRect(left, box.y(), quarter, box.height()), i);
                blobs.append(QJsonObject {
                    { "RenderInfo", QJsonObject { { "Status", true }, { "BoundingRect", rectShape(blob) } } } });
            }
        }
        entry.insert("ResultNum", blobs.size());
        entry.insert("ResultList", blobs);
        score = blobs.size();
    } else if (type == SensorTool::ScanCode) {
        const QJsonArray codes = decodedCodes(box);
        entry.insert("ResultNum", codes.size());
        entry.insert("ResultList", codes);
        score = codes.size();
    } else if (type == SensorTool::ShapeFindCircle) {
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert(
            "ResultList",
            QJsonArray { QJsonObject {
                { "RenderInfo",
                  QJsonObject { { "Status", ok }, { "RoiList", QJsonArray { foundCircle(found(box)) } } } } } });
    } else if (type == SensorTool::PositionCorrection || type == SensorTool::FigureLocate) {
        // The pattern found in the region, with its score and where its benchmark lies now.
        const QRect at = found(box);
        QJsonObject record = foundRecord(at);
        QJsonObject info = record.value("RenderInfo").toObject();
        info.insert("Status", ok);
        info.insert("Score", score);
        info.insert("Benchmark",
                    QJsonObject { { "Shape", "Cross" },
                                  { "CenterX", at.center().x() },
                                  { "CenterY", at.center().y() },
                                  { "CrossLen", qMin(at.width(), at.height()) / 4 } });
        record.insert("RenderInfo", info);
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", QJsonArray { record });
        entry.insert("ResultInfo", QJsonObject { { "TotalNum", ok ? 1 : 0 }, { "ActualNum", ok ? 1 : 0 } });
    } else if (type == SensorTool::CircleLocate) {
        QJsonObject circle = foundCircle(found(box));
        circle.insert("Score", score);
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", ok ? QJsonArray { circle } : QJsonArray());
    } else if (type == SensorTool::GrayClassification || type == SensorTool::BlobClassification) {
        QJsonObject record = foundRecord(found(box));
        QJsonObject info = record.value("RenderInfo").toObject();
        info.insert("Status", ok);
        info.insert("Area", ok ? 100 : 40);
        record.insert("RenderInfo", info);
        entry.insert("ResultList", QJsonArray { record });
    } else if (type == SensorTool::OffsetCompensation) {
        // The compensated position: the cross of its region.
        const QJsonObject cross = tool.value("RoiDataList").toArray().at(0).toObject();
        entry.insert("ResultList",
                     QJsonArray { QJsonObject { { "Shape", "Cross" },
                                                { "CenterX", cross.value("CenterX") },
                                                { "CenterY", cross.value("CenterY") },
                                                { "CrossLen", cross.value("CrossLen") } } });
    } else if (type == SensorTool::MultiClassification) {
        // The class of each sample region.
        QJsonArray classes;
        for (const QJsonValue &value : tool.value("SampleRois").toObject().value("MultiClsRois").toArray()) {
            const QJsonObject sample = value.toObject();
            classes.append(QJsonObject { { "RoiLeftTopX", sample.value("leftTopX") },
                                         { "RoiLeftTopY", sample.value("leftTopY") },
                                         { "RoiWidth", sample.value("Width") },
                                         { "RoiHeight", sample.value("Height") },
                                         { "AngleDegree", sample.value("AngleDegree") },
                                         { "IsOK", ok },
                                         { "Label", ok ? "OK" : "NG" } });
        }
        entry.insert("ResultList", classes);
    } else if (type == SensorTool::CircleCorrect) {
        entry.insert("ResultList",
                     QJsonArray { QJsonObject {
                         { "RenderInfo", QJsonObject { { "Status", ok }, { "Roi", foundCircle(found(box)) } } } } });
    }
    return entry;
}

QRect WorkspaceResponder::regionBox(const QJsonObject &tool) const
{
    const QJsonObject roi = ownRegion(tool);
    const int shape = roi.value("Shape").toInt(-1);
    if (shape != RotatedRect && shape != Circle && shape != Polygon && shape != Rect)
        return QRect();
    if (shape == Circle) {
        const int radius = qRound(roi.value("Radius").toDouble());
        return QRect(qRound(roi.value("CenterX").toDouble()) - radius, qRound(roi.value("CenterY").toDouble()) - radius,
                     2 * radius, 2 * radius);
    }
    if (shape == Polygon) {
        QPolygon corners;
        for (const QJsonValue &value : roi.value("Polygons").toArray())
            corners << QPoint(qRound(value.toObject().value("PointX").toDouble()),
                              qRound(value.toObject().value("PointY").toDouble()));
        return corners.boundingRect();
    }
    return QRect(qRound(roi.value("RoiLeftTopX").toDouble()), qRound(roi.value("RoiLeftTopY").toDouble()),
                 qRound(roi.value("RoiWidth").toDouble()), qRound(roi.value("RoiHeight").toDouble()));
}

void WorkspaceResponder::pushToolTestPicture(const QJsonObject &tool)
{
    const int n = ++m_resultCount;
    // A tool test's picture shows the tool as taught: what it found where it was taught.
    ResultVariation::Draw draw;
    draw.number = n;
    int score = 0;
    const QRect region = regionBox(tool);
    const QRect box = region.isEmpty() ? toolResultBox(0, 1) : region;
    QJsonObject entry = resultEntry(tool, box, m_testsOk, draw, 0, score);
    // The test reports the box around the region it searched, whatever the region's shape.
    entry.insert("SearchRoiInfo", QJsonObject { { "Roi", rectShape(box.adjusted(-1, -1, 1, 1)) } });
    pushTestPicture(n, entry, m_testsOk, cameraPicture(n));
}

QRect WorkspaceResponder::toolResultBox(int index, int toolCount) const
{
    return toolBox(index, toolCount, m_imageSize);
}

void WorkspaceResponder::pushResult()
{
    const int n = ++m_resultCount;
    const QJsonObject project = m_configuration.value("CurrentProjectConfig").toObject();
    const QString projectUuid = project.value("Uuid").toString();
    const QString templateUuid = project.value("CurrentTemplateId").toString();
    const QJsonArray tools = currentTemplateTools(project);
    const ResultVariation::Draw draw = m_variation.next(n, tools.size());
    const bool ng = draw.projectNg(tools.size());

    QJsonArray entries;
    QJsonArray toolStatistics;
    for (int i = 0; i < tools.size(); ++i) {
        const QJsonObject tool = tools.at(i).toObject();
        const QString uuid = tool.value("Uuid").toString();
        const bool toolOk = !draw.toolFails(i, tools.size());
        // Where the tool's region lies; a tool without one (a cross) by its place in the template.
        const QRect region = regionBox(tool);
        const QRect box = region.isEmpty() ? toolResultBox(i, tools.size()) : region;
        int score = 0;
        const QJsonObject entry = resultEntry(tool, box, toolOk, draw, i, score);
        entries.append(entry);

        QPair<quint64, quint64> &toolCount = m_toolCounts[uuid];
        ++toolCount.first;
        toolCount.second += toolOk ? 0 : 1;
        const int algorithmMs = draw.toolAlgorithmMs(i);
        const int captureMs = draw.varying ? draw.timings.capture : 1;
        QJsonObject record { { "Uuid", uuid },
                             { "OK", toolOk },
                             { "Cost",
                               QJsonObject { { "TotalCost", algorithmMs + captureMs },
                                             { "AlgorCost", algorithmMs },
                                             { "AlgorAllCost", algorithmMs },
                                             { "CaptureCost", captureMs },
                                             { "BaseImgCost", 0 } } },
                             { "CurrentScoreTimes",
                               QJsonObject { { "Score", score }, { "Times", QString::number(n) } } } };
        insertAll(record, counts(toolCount.first, toolCount.second));
        toolStatistics.append(record);
    }

    QPair<quint64, quint64> &projectCount = m_projectCounts[projectUuid];
    ++projectCount.first;
    projectCount.second += ng ? 1 : 0;
    QJsonObject templateRecord { { "Uuid", templateUuid }, { "OK", !ng }, { "ToolResList", toolStatistics } };
    insertAll(templateRecord, counts(projectCount.first, projectCount.second));
    QJsonObject projectRecord { { "Uuid", projectUuid }, { "TemplateResList", QJsonArray { templateRecord } } };
    insertAll(projectRecord, counts(projectCount.first, projectCount.second));

    QJsonObject result { { "HasImage", "Yes" },
                         { "HasResult", "Yes" },
                         { "ProjectResult", !ng },
                         { "ImageID", QString::number(n) },
                         { "TotalCost", draw.timings.total },
                         { "AlgorCost", draw.timings.algorithm },
                         { "CaptureCost", draw.timings.capture },
                         { "ResultList", entries },
                         { "ScoreCostStatistics",
                           QJsonObject { { "Order", "StatisticsUpdate" },
                                         { "StatisticsUpdate", QJsonArray { projectRecord } } } } };
    if (!m_outputString.isEmpty())
        result.insert("OutputString", m_outputString);
    QByteArray picture = cameraPicture(n);
    // A sensor set to turn its pictures delivers them rotated by 180 degrees: the pixels in reverse order (on a colour
    // camera the YUYV pairs reversed, each pair's two brightness bytes swapped).
    if (m_configuration.value("AuthorityInfo").toObject().value("ImageRotate").toBool()) {
        std::reverse(picture.begin(), picture.end());
        if (picture.size() != m_imageSize.width() * m_imageSize.height()) {
            // Reversed, Y0 U Y1 V reads V Y1 U Y0: back into Y1 U Y0 V.
            char *bytes = picture.data();
            for (int i = 0; i + 3 < picture.size(); i += 4) {
                std::swap(bytes[i], bytes[i + 1]);
                std::swap(bytes[i + 2], bytes[i + 3]);
                std::swap(bytes[i + 1], bytes[i + 3]);
            }
        }
    }
    m_sensor.push(result, picture);
}

void WorkspaceResponder::pushTestPicture(int n, const QJsonObject &entry, bool ok, const QByteArray &picture)
{
    QJsonObject result { { "HasImage", "Yes" },   { "HasResult", "Yes" },
                         { "ProjectResult", ok }, { "ImageID", QString::number(n) },
                         { "TotalCost", 12 },     { "AlgorCost", 8 },
                         { "CaptureCost", 3 },    { "ResultList", QJsonArray { entry } } };
    // A test's result goes out on the communication as a run's does.
    if (!m_outputString.isEmpty())
        result.insert("OutputString", m_outputString);
    m_sensor.push(result, picture);
}

void WorkspaceResponder::pushCropResult(const QJsonObject &tool)
{
    const int n = ++m_resultCount;
    QByteArray picture = resultPicture(m_imageSize, n);
    if (m_configuration.value("AuthorityInfo").toObject().value("ImageRotate").toBool())
        std::reverse(picture.begin(), picture.end());
    // Each region cut out of the picture.
    QJsonArray crops;
    for (const QJsonValue &value : tool.value("SampleRois").toObject().value("MultiClsRois").toArray()) {
        const QJsonObject region = value.toObject();
        crops.append(
            cropOf(picture, m_imageSize,
                   QRect(qRound(region.value("leftTopX").toDouble()), qRound(region.value("leftTopY").toDouble()),
                         qRound(region.value("Width").toDouble()), qRound(region.value("Height").toDouble()))));
    }
    const QJsonObject entry { { "ToolType", "MultiClassification" },
                              { "ToolUuid", tool.value("Uuid").toString() },
                              { "Success", "OK" },
                              { "NeedCrop", true },
                              { "CropJsonObject", QJsonObject { { "SampleArray", crops } } } };
    pushTestPicture(n, entry, true, picture);
}

void WorkspaceResponder::pushCodeTestPicture(const QString &toolUuid)
{
    const int n = ++m_resultCount;
    const QJsonArray codes = decodedCodes(toolResultBox(0, 1));
    const bool ok = !codes.isEmpty();
    const QJsonObject entry { { "ToolType", toolTypeName(SensorTool::ScanCode) },
                              { "ToolUuid", toolUuid },
                              { "Success", ok ? "OK" : "NG" },
                              { "ResultNum", codes.size() },
                              { "ResultList", codes } };
    pushTestPicture(n, entry, ok, cameraPicture(n));
}

} // namespace kavrin::emulator
