// The picture of one run-monitor page: picture, geometry and the output line.
#include "monitor/imageviewer.h"

#include "core/captionvalue.h"
#include "model/showntext.h"
#include "model/xenum.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QPainter>
#include <QStringList>

// Shows one result picture stretched to the zoomed size, with the tool overlays and then the
// output line painted over it. setResultData stores a result and prepares its text once, and
// repaints work from that stored state. The line is laid out again on every resize, and a language
// change first rebuilds it from the kept output items because its labels are translated. Size and
// position follow from image size, zoom and the parent's parent, so a change of zoom has to go
// through updateGeometry. The free functions turn output items into labelled text.
Imageviewer::Imageviewer(double zoom, const QSize &imageSize, QWidget *parent)
    : QWidget(parent)
    , m_zoom(zoom)
    , m_imageSize(imageSize)
{
    setObjectName(QStringLiteral("Imageviewer"));
    resize(555, 380);
    setWindowTitle(QStringLiteral("Form"));
    setMouseTracking(true);
    // Replaces the size set above with the image size times the zoom.
    updateGeometry();
    m_textFont = font();
    m_textFont.setWeight(75);
    m_textFont.setPointSize(17);
}

Imageviewer::~Imageviewer() = default;

// The overlays scale by m_zoom while the picture is stretched to the widget's size, so the
// geometry has to follow the zoom or the two drift apart. The explicit update covers a change too
// small to alter the whole-pixel size.
void Imageviewer::setZoom(double zoom)
{
    m_zoom = zoom;
    updateGeometry();
    update();
}

// Hides QWidget::updateGeometry, which is not virtual: a call through a QWidget pointer runs Qt's
// function and not this one.
void Imageviewer::updateGeometry()
{
    const int w = int(m_imageSize.width() * m_zoom);
    const int h = int(m_imageSize.height() * m_zoom);
    // Stays empty when there is no parent's parent; the viewer is then placed at 0, 0.
    QRect reference;
    if (parentWidget() && parentWidget()->parentWidget())
        reference = parentWidget()->parentWidget()->geometry();
    // With a reference 1000 wide, a picture 400 wide starts at x = 300. One 1600 wide would start
    // at -300 and is held at 0.
    const int x = std::max(0, (reference.width() - w) / 2);
    const int y = std::max(0, (reference.height() - h) / 2);
    setGeometry(x, y, w, h);
}

// The order matters: the line is built from the stored outputs, and the layout is made from that
// line. A null picture is accepted; the overlays and text are then painted without it.
void Imageviewer::setResultData(const QString &data, const QJsonArray &firstArray, const QPixmap &picture,
                                const QJsonObject &content, const QJsonArray &outputs)
{
    m_data = data;
    m_firstArray = firstArray;
    m_pixmap = picture;
    m_image = picture.toImage();
    m_content = withReadCharactersCut(content);
    m_outputs = outputs;
    m_outputLine = monitorOutputLine(m_outputs);
    layOutOutput();
    update();
}

void Imageviewer::changeEvent(QEvent *event)
{
    // m_outputs keeps the raw items for this case, since the finished line holds labels in the old
    // language.
    if (event->type() == QEvent::LanguageChange) {
        m_outputLine = monitorOutputLine(m_outputs);
        layOutOutput();
    }
    QWidget::changeEvent(event);
}

// The layout depends on size(), which already has its new value here. A zoom that changes the size
// arrives by this way too, through setGeometry.
void Imageviewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutOutput();
}

void Imageviewer::layOutOutput()
{
    m_outputText = layOutOutputText(m_outputLine, m_textFont, size());
    // What the picture shows in words, for those who read the window without its pixels.
    QStringList shown;
    for (const OutputTextLine &line : qAsConst(m_outputText.lines))
        shown.append(line.text);
    setProperty("drawnTexts", shown);
}

void Imageviewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A picture whose proportions differ from m_imageSize is stretched to fill the widget, not
    // letterboxed.
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, 0, m_pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    paintToolResults(&painter);
    paintOutputText(&painter);
}

// The numbers have gaps: 18 to 54 and 58 have no label and give an empty string, as does anything
// above 63. QT_TRANSLATE_NOOP only marks the texts; monitorOutputLine translates them and must use
// the same "Imageviewer" context.
const char *outputTypeLabel(int type)
{
    static const QMap<int, const char *> labels = {
        { 0, QT_TRANSLATE_NOOP("Imageviewer", "运行结果") },
        { 1, QT_TRANSLATE_NOOP("Imageviewer", "检测区域中心点X") },
        { 2, QT_TRANSLATE_NOOP("Imageviewer", "检测区域中心点Y") },
        { 3, QT_TRANSLATE_NOOP("Imageviewer", "检测区域宽度") },
        { 4, QT_TRANSLATE_NOOP("Imageviewer", "检测区域高度") },
        { 5, QT_TRANSLATE_NOOP("Imageviewer", "检测区域角度") },
        { 6, QT_TRANSLATE_NOOP("Imageviewer", "匹配框中心点X") },
        { 7, QT_TRANSLATE_NOOP("Imageviewer", "匹配框中心点Y") },
        { 8, QT_TRANSLATE_NOOP("Imageviewer", "匹配框宽度") },
        { 9, QT_TRANSLATE_NOOP("Imageviewer", "匹配框高度") },
        { 10, QT_TRANSLATE_NOOP("Imageviewer", "匹配框角度") },
        { 11, QT_TRANSLATE_NOOP("Imageviewer", "分数") },
        { 12, QT_TRANSLATE_NOOP("Imageviewer", "面积") },
        { 13, QT_TRANSLATE_NOOP("Imageviewer", "斑点个数") },
        { 14, QT_TRANSLATE_NOOP("Imageviewer", "斑点矩形中心点X") },
        { 15, QT_TRANSLATE_NOOP("Imageviewer", "斑点矩形中心点Y") },
        { 16, QT_TRANSLATE_NOOP("Imageviewer", "斑点矩形宽度") },
        { 17, QT_TRANSLATE_NOOP("Imageviewer", "斑点矩形高度") },
        { 55, QT_TRANSLATE_NOOP("Imageviewer", "解码内容") },
        { 56, QT_TRANSLATE_NOOP("Imageviewer", "码类型") },
        { 57, QT_TRANSLATE_NOOP("Imageviewer", "码内容长度") },
        { 59, QT_TRANSLATE_NOOP("Imageviewer", "码定位中心点坐标X") },
        { 60, QT_TRANSLATE_NOOP("Imageviewer", "码定位中心点坐标Y") },
        { 61, QT_TRANSLATE_NOOP("Imageviewer", "码定位顶点坐标") },
        { 62, QT_TRANSLATE_NOOP("Imageviewer", "码定位角度") },
        { 63, QT_TRANSLATE_NOOP("Imageviewer", "识别结果") },
    };
    return labels.value(type, "");
}

// Joins the items by tool uuid in array order and returns only the group with an empty uuid. An
// item whose uuid is missing or not a string falls into that group too.
QString monitorOutputLine(const QJsonArray &outputs)
{
    const QString uuidKey = XEnum::toQString(XEnum::RequestParamKey::ToolUuid);
    const QString typeKey = XEnum::toQString(XEnum::RunResultKey::OutputType);
    const QString valueKey = XEnum::toQString(XEnum::RunResultKey::OutputString);
    QMap<QString, QString> texts;
    for (const QJsonValue &value : outputs) {
        const QJsonObject item = value.toObject();
        const QString uuid = item.value(uuidKey).toString();
        QString text = item.value(valueKey).toString();
        // Drops one closing character that is neither letter nor digit: "12.5;" becomes "12.5",
        // while "a;;" keeps one semicolon. This comes before the cut, so it looks at the end of
        // the full value.
        if (!text.isEmpty() && !text.back().isLetterOrNumber())
            text.chop(1);
        // A longer value would only fill the picture's lines with one item.
        text = XStruct::shownText(text, XStruct::MaxReadoutTextLength);
        // Going through QVariant accepts the type as a number or as numeric text, 11 or "11". A
        // missing type reads as 0 and gets the label of type 0.
        const char *label = outputTypeLabel(item.value(typeKey).toVariant().toInt());
        const QString line
            = CaptionValue::joinedTightly(*label ? QCoreApplication::translate("Imageviewer", label) : QString(), text);
        if (texts.contains(uuid))
            texts[uuid] += QStringLiteral("   ") + line;
        else
            texts.insert(uuid, line);
    }
    return texts.value(QString());
}

void Imageviewer::paintOutputText(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_outputText.lines.isEmpty())
        return;
    // Uses the font the layout settled on, because the baselines were worked out for it.
    painter->setFont(m_outputText.font);
    painter->setPen(QColor(QStringLiteral("#50BB92")));
    for (const OutputTextLine &line : m_outputText.lines)
        painter->drawText(line.baseline, line.text);
}
