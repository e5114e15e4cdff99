// Emulated sensor side of a workspace: the results it pushes while a project runs, with statistics.
#include "support/emulator/workspaceresponder.h"

#include "support/emulator/sensorconfiguration.h"

#include <QJsonArray>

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

QJsonObject WorkspaceResponder::resultEntry(const QJsonObject &tool, const QRect &box, bool ok, int n, int &score) const
{
    const int type = tool.value("Type").toInt();
    QJsonObject entry { { "ToolType", toolTypeName(type) },
                        { "ToolUuid", tool.value("Uuid").toString() },
                        { "Success", ok ? "OK" : "NG" },
                        { "SearchRoiInfo", QJsonObject { { "Roi", rectShape(box.adjusted(-1, -1, 1, 1)) } } } };
    score = ok ? 90 - n % 7 : 35;
    if (type == SensorTool::FigureHasOrNot) {
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", ok ? QJsonArray { foundRecord(box) } : QJsonArray());
    } else if (type == SensorTool::FigureCounter) {
        const int half = box.width() / 2;
        entry.insert("ResultNum", 2);
        entry.insert("ResultList",
                     QJsonArray { foundRecord(QRect(box.x(), box.y(), half, box.height())),
                                  foundRecord(QRect(box.x() + half, box.y(), box.width() - half, box.height())) });
        score = 2;
    } else if (type == SensorTool::BlobGrayArea) {
        // The area relative to the template's: 100 % on the template picture itself; none where the target is
        // missing.
        const int area = ok ? box.width() * box.height() : 0;
        entry.insert("UseMainImage", tool.value("UseMainImage").toBool());
        entry.insert("Area", area);
        entry.insert("RelativeArea", ok ? 100 : 0);
        if (ok)
            entry.insert("BoundingRect", rectShape(box));
        score = tool.value("UseMainImage").toBool() ? 100 : area;
    } else if (type == SensorTool::BlobCounter) {
        // The blobs counted: two in the region's left and right quarters, none when the target is missing.
        QJsonArray blobs;
        if (ok) {
            const int quarter = box.width() / 4;
            for (const QRect &blob : { QRect(box.x(), box.y(), quarter, box.height()),
                                       QRect(box.right() + 1 - quarter, box.y(), quarter, box.height()) })
                blobs.append(QJsonObject {
                    { "RenderInfo", QJsonObject { { "Status", true }, { "BoundingRect", rectShape(blob) } } } });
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
                { "RenderInfo", QJsonObject { { "Status", ok }, { "RoiList", QJsonArray { foundCircle(box) } } } } } });
    } else if (type == SensorTool::PositionCorrection || type == SensorTool::FigureLocate) {
        // The pattern found in the region, with its score and where its benchmark lies now.
        QJsonObject found = foundRecord(box);
        QJsonObject info = found.value("RenderInfo").toObject();
        info.insert("Status", ok);
        info.insert("Score", score);
        info.insert("Benchmark",
                    QJsonObject { { "Shape", "Cross" },
                                  { "CenterX", box.center().x() },
                                  { "CenterY", box.center().y() },
                                  { "CrossLen", qMin(box.width(), box.height()) / 4 } });
        found.insert("RenderInfo", info);
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", QJsonArray { found });
        entry.insert("ResultInfo", QJsonObject { { "TotalNum", ok ? 1 : 0 }, { "ActualNum", ok ? 1 : 0 } });
    } else if (type == SensorTool::CircleLocate) {
        QJsonObject circle = foundCircle(box);
        circle.insert("Score", score);
        entry.insert("ResultNum", ok ? 1 : 0);
        entry.insert("ResultList", ok ? QJsonArray { circle } : QJsonArray());
    } else if (type == SensorTool::GrayClassification || type == SensorTool::BlobClassification) {
        QJsonObject found = foundRecord(box);
        QJsonObject info = found.value("RenderInfo").toObject();
        info.insert("Status", ok);
        info.insert("Area", ok ? 100 : 40);
        found.insert("RenderInfo", info);
        entry.insert("ResultList", QJsonArray { found });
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
                         { "RenderInfo", QJsonObject { { "Status", ok }, { "Roi", foundCircle(box) } } } } });
    }
    return entry;
}

QRect WorkspaceResponder::regionBox(const QJsonObject &tool) const
{
    for (const QJsonValue &value : tool.value("RoiDataList").toArray()) {
        const QJsonObject roi = value.toObject();
        if (roi.value("IsSearchArea").toBool() || roi.value("IsExclude").toBool() || roi.value("IsOCRResult").toBool())
            continue;
        if (roi.value("Shape").toInt() == 1) {
            const int radius = qRound(roi.value("Radius").toDouble());
            return QRect(qRound(roi.value("CenterX").toDouble()) - radius,
                         qRound(roi.value("CenterY").toDouble()) - radius, 2 * radius, 2 * radius);
        }
        return QRect(qRound(roi.value("RoiLeftTopX").toDouble()), qRound(roi.value("RoiLeftTopY").toDouble()),
                     qRound(roi.value("RoiWidth").toDouble()), qRound(roi.value("RoiHeight").toDouble()));
    }
    return toolResultBox(0, 1);
}

void WorkspaceResponder::pushToolTestPicture(const QJsonObject &tool)
{
    const int n = ++m_resultCount;
    int score = 0;
    pushTestPicture(n, resultEntry(tool, regionBox(tool), m_testsOk, n, score), m_testsOk, cameraPicture(n));
}

QRect WorkspaceResponder::toolResultBox(int index, int toolCount) const
{
    return toolBox(index, toolCount, m_imageSize);
}

void WorkspaceResponder::pushResult()
{
    const int n = ++m_resultCount;
    const bool ng = n % 4 == 0;
    const QJsonObject project = m_configuration.value("CurrentProjectConfig").toObject();
    const QString projectUuid = project.value("Uuid").toString();
    const QString templateUuid = project.value("CurrentTemplateId").toString();
    const QJsonArray tools = currentTemplateTools(project);

    QJsonArray entries;
    QJsonArray toolStatistics;
    for (int i = 0; i < tools.size(); ++i) {
        const QJsonObject tool = tools.at(i).toObject();
        const QString uuid = tool.value("Uuid").toString();
        const bool toolOk = !(ng && i == 0);
        const QRect box = toolResultBox(i, tools.size());
        int score = 0;
        const QJsonObject entry = resultEntry(tool, box, toolOk, n, score);
        entries.append(entry);

        QPair<quint64, quint64> &toolCount = m_toolCounts[uuid];
        ++toolCount.first;
        toolCount.second += toolOk ? 0 : 1;
        QJsonObject record { { "Uuid", uuid },
                             { "OK", toolOk },
                             { "Cost",
                               QJsonObject { { "TotalCost", 4 + i },
                                             { "AlgorCost", 3 + i },
                                             { "AlgorAllCost", 3 + i },
                                             { "CaptureCost", 1 },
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
                         { "TotalCost", 12 },
                         { "AlgorCost", 8 },
                         { "CaptureCost", 3 },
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
