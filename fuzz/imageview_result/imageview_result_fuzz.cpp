// Fuzz target: a device result (JSON content of a pushed result) and raw picture bytes into the image view.
// The input is split at the first NUL byte: the part before it is the result's JSON, the part after it
// the raw bytes handed to setRawImageData. The result is rendered at full size and at half of it, as a view
// showing the picture smaller renders it. Every shape object found in the result is also drawn and turned into
// a hover band on its own.
#include "core/jsonparse.h"
#include "imageview/overlayshapes.h"
#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int Width = 32;
constexpr int Height = 24;

struct Fixture
{
    Fixture()
    {
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        DeviceInfo info;
        info.model = QStringLiteral("MZA");
        info.channels = 1;
        config->setDeviceInfo(info);
        view = std::make_unique<RoiGraphicsView>(nullptr, QSize(Width, Height), config);
        // Entries with this uuid are drawn as the tool being edited.
        view->setCurUuid(QStringLiteral("e1"));
        QImage grey(Width, Height, QImage::Format_RGB32);
        grey.fill(Qt::gray);
        picture = QPixmap::fromImage(grey);
    }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<RoiGraphicsView> view;
    QPixmap picture;
};

void drawShapes(const RoiGraphicsView &view, const QJsonValue &value, QPainter &painter, int depth)
{
    if (depth > 8)
        return;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            drawShapes(view, item, painter, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    OverlayShapes::paintShapeJson(&painter, object, depth % 2 == 1);
    QPainterPath path;
    OverlayShapes::getRoiPainterPath(object, path);
    std::array<double, 3> circle {};
    OverlayShapes::readCircle(object, circle);
    for (auto it = object.begin(); it != object.end(); ++it)
        drawShapes(view, it.value(), painter, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Never destroyed: at exit, Qt's own globals may go before it.
    static Fixture &fixture = *new Fixture;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int split = input.indexOf('\0');
    const QByteArray json = split < 0 ? input : input.left(split);
    const QByteArray raw = split < 0 ? QByteArray() : input.mid(split + 1);

    const QJsonObject content = core::parseJson(json).object();
    fixture.view->setParsedData(QString(), QJsonArray(), fixture.picture, content, QJsonArray());
    (void)fixture.view->paintResult();
    // As the view renders it shown at half its size.
    RenderState shownSmaller = fixture.view->takeRenderState();
    shownSmaller.shownScale = 0.5;
    (void)fixture.view->paintResult(shownSmaller);

    QImage canvas(Width, Height, QImage::Format_RGB32);
    QPainter painter(&canvas);
    drawShapes(*fixture.view, content, painter, 0);
    painter.end();

    if (!raw.isEmpty())
        fixture.view->setRawImageData(raw);
    // Every render of this input ends before the next input.
    while (fixture.view->renderScheduler().lastShownJob() < fixture.view->renderScheduler().lastScheduledJob())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return 0;
}
