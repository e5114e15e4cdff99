// Emulated sensor side of a workspace: the characters printed on the part, how a character identification tool reads
// them, what a training teaches it and the character pictures it cuts out.
#include "support/emulator/workspaceresponder.h"

#include <QJsonArray>
#include <QRectF>

namespace kavrin::emulator {

namespace {

// The grey value of a character's pixel at (dx, dy) inside its box: the same on every picture, different between
// characters.
char ink(QChar character, int dx, int dy)
{
    // The value stays between 16 and 111, so it is positive whether char is signed or not. 37
    // shares no factor with 96, so characters whose codes lie less than 96 apart differ at every
    // pixel: "B" (66) gives 2442 % 96 + 16 = 58 at (0, 0) and 65 one pixel to the right.
    return char(16 + (character.unicode() * 37 + dx * 7 + dy * 5) % 96);
}

// The pixels of a printed character's box, row by row.
QByteArray characterPixels(const WorkspaceResponder::PrintedCharacter &character)
{
    // Only the first character shapes the pixels; an empty text is drawn as the null character.
    const QChar first = character.text.isEmpty() ? QChar() : character.text.at(0);
    QByteArray pixels;
    for (int dy = 0; dy < character.box.height(); ++dy) {
        for (int dx = 0; dx < character.box.width(); ++dx)
            pixels.append(ink(first, dx, dy));
    }
    return pixels;
}

// The pixels of a picture object {"rows", "cols", "imageData"}; empty when its sizes and data disagree.
QByteArray pictureBytes(const QJsonObject &picture, QSize &size)
{
    // The size is written even when the data is rejected, so callers must test the returned bytes.
    // Missing sizes read as 0 and count as empty.
    size = QSize(picture.value("cols").toInt(), picture.value("rows").toInt());
    const QJsonArray data = picture.value("imageData").toArray();
    if (size.isEmpty() || data.size() != size.width() * size.height())
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(data.size());
    for (const QJsonValue &value : data)
        bytes.append(char(value.toInt()));
    return bytes;
}

// The sensor's own font reads digits and capitals.
bool readByOwnFont(const QString &text)
{
    // The length test comes first because at(0) needs a non-empty string.
    return text.size() == 1
        && ((text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
            || (text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z')));
}

QJsonObject boxFields(const QRectF &box)
{
    return QJsonObject { { "RoiLeftTopX", box.x() },
                         { "RoiLeftTopY", box.y() },
                         { "RoiWidth", box.width() },
                         { "RoiHeight", box.height() },
                         { "AngleDegree", 0.0 } };
}

// The tool's region: its first ROI that is not a character box; empty when it has none.
QRectF toolRegion(const QJsonObject &tool)
{
    // Character boxes share this list with the region and are told apart by "IsOCRResult". The
    // null rectangle returned without a region contains no point, so such a tool reads nothing.
    for (const QJsonValue &value : tool.value("RoiDataList").toArray()) {
        const QJsonObject roi = value.toObject();
        if (!roi.value("IsOCRResult").toBool())
            return QRectF(roi.value("RoiLeftTopX").toDouble(), roi.value("RoiLeftTopY").toDouble(),
                          roi.value("RoiWidth").toDouble(), roi.value("RoiHeight").toDouble());
    }
    return QRectF();
}

} // namespace

QVector<WorkspaceResponder::PrintedCharacter> WorkspaceResponder::defaultPrintedCharacters(const QSize &imageSize)
{
    // The "/" lies outside the sensor's own font, so this text reads completely only after a
    // training.
    const QString text = QStringLiteral("B7/3");
    // For 320 x 240 this gives boxes of 11 x 16 with gaps of 3, the first at (133, 112) and the
    // others at x 147, 161 and 175. The minimum of 4 keeps the gap at least 1.
    const int width = qMax(4, imageSize.width() / 27);
    const int height = width * 3 / 2;
    const int gap = width / 3;
    const int left = (imageSize.width() - (text.size() * width + (text.size() - 1) * gap)) / 2;
    const int top = (imageSize.height() - height) / 2;
    QVector<PrintedCharacter> characters;
    for (int i = 0; i < text.size(); ++i)
        characters.append({ QString(text.at(i)), QRect(left + i * (width + gap), top, width, height) });
    return characters;
}

QByteArray WorkspaceResponder::partPicture(int n) const
{
    QByteArray picture = resultPicture(m_imageSize, n);
    const QRect whole(QPoint(0, 0), m_imageSize);
    for (const PrintedCharacter &character : m_printedCharacters) {
        const QByteArray pixels = characterPixels(character);
        // Clipping keeps the writes inside the picture. The pixel offsets below still count from
        // the unclipped box, so a character cut by the edge shows its matching part.
        const QRect box = character.box.intersected(whole);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int dx = x - character.box.left();
                const int dy = y - character.box.top();
                picture[y * m_imageSize.width() + x] = pixels.at(dy * character.box.width() + dx);
            }
        }
    }
    return picture;
}

void WorkspaceResponder::learnCharacters(const QJsonObject &tool)
{
    // Each training replaces what the last one taught.
    m_trainedLabels = QStringList();
    // Labels are matched to printed characters by position, so the list's order must not change
    // between a training and the tests that use it.
    for (int i = 0; i < m_printedCharacters.size(); ++i)
        m_trainedLabels.append(QString());
    const QJsonArray samples
        = tool.value("OcrData").toObject().value("RegisteredSamples").toObject().value("SampleArray").toArray();
    for (const QJsonValue &value : samples) {
        const QJsonObject sample = value.toObject();
        QSize size;
        const QByteArray bytes = pictureBytes(sample.value("image").toObject(), size);
        if (bytes.isEmpty())
            continue;
        for (int i = 0; i < m_printedCharacters.size(); ++i) {
            const PrintedCharacter &character = m_printedCharacters.at(i);
            // A sample teaches only when its size and every byte match. Equal characters in boxes
            // of equal size all get the label, and a later matching sample replaces an earlier
            // one.
            if (character.box.size() == size && characterPixels(character) == bytes)
                m_trainedLabels[i] = sample.value("label").toString();
        }
    }
}

void WorkspaceResponder::pushCharacterTestPicture(const QJsonObject &tool, const QJsonObject &request)
{
    // The number comes from the counter that running results use too, so pushedPictureCount
    // includes this picture.
    const int n = ++m_resultCount;
    const QByteArray picture = partPicture(n);
    const QRectF region = toolRegion(tool);

    QJsonArray characters;
    bool allRead = true;
    for (int i = 0; i < m_printedCharacters.size(); ++i) {
        const PrintedCharacter &character = m_printedCharacters.at(i);
        // Converting to QRectF first keeps half pixels: an 11 wide box at x 133 has its middle at
        // 138.5.
        if (!region.contains(QRectF(character.box).center()))
            continue;
        // The taught label wins over the font, so a "B" trained as "8" reads "8". value() yields
        // an empty label for a position that no training covered.
        QString label = m_trainedLabels.value(i);
        if (label.isEmpty() && readByOwnFont(character.text))
            label = character.text;
        allRead = allRead && !label.isEmpty();
        QJsonObject read = boxFields(QRectF(character.box));
        read.insert("Label", label);
        read.insert("Score", label.isEmpty() ? 0 : 95);
        characters.append(read);
    }
    // A region without characters leaves allRead true, hence the second test. Untrained, "B7/3"
    // inside the region gives four entries, the third with an empty label and score 0, and the
    // result is NG.
    const bool ok = allRead && !characters.isEmpty();
    QJsonObject regionShape = boxFields(region);
    regionShape.insert("Shape", "RotatedRect");
    QJsonObject entry { { "ToolType", "CharIdentify" },
                        { "AlgType", "CharIdentify" },
                        { "ToolUuid", tool.value("Uuid").toString() },
                        { "Success", ok ? "OK" : "NG" },
                        { "ResultNum", characters.size() },
                        { "ResultList", characters },
                        { "SearchRoiInfo", QJsonObject { { "Roi", regionShape } } } };
    // A flag missing from the request is repeated as false.
    for (const char *flag : { "needRun", "Extend1", "Extend2", "needCrop" })
        entry.insert(QLatin1String(flag), request.value(QLatin1String(flag)).toBool());

    if (request.value("needCrop").toBool()) {
        // One picture per character box of the template.
        QJsonArray crops;
        // The crops follow the tool's template boxes rather than the characters read, so their
        // number can differ from "ResultNum".
        for (const QJsonValue &value : tool.value("OcrData").toObject().value("TempleateInfoList").toArray()) {
            const QJsonObject info = value.toObject();
            crops.append(
                cropOf(picture, m_imageSize,
                       QRect(qRound(info.value("RoiLeftTopX").toDouble()), qRound(info.value("RoiLeftTopY").toDouble()),
                             qRound(info.value("RoiWidth").toDouble()), qRound(info.value("RoiHeight").toDouble()))));
        }
        entry.insert("CropJsonObject", QJsonObject { { "SampleArray", crops } });
    }
    pushTestPicture(n, entry, ok, picture);
}

} // namespace kavrin::emulator
