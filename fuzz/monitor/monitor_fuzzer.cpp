// Fuzz target: what the run monitor reads from sensors: a discovery reply as the monitor settings' device tiles read
// it, and a pushed result's content and output items drawn on a monitor page's picture.
#include "core/jsonparse.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/imageviewer.h"
#include "monitor/monitorreply.h"
#include "support/fuzz_support.h"

#include <QImage>
#include <QJsonArray>
#include <QPixmap>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    if (mode & 1) {
        // One dialog for the whole run: its tile list fills up to its cap and stays there.
        static FormMonitorSetting *dialog = new FormMonitorSetting;
        const MonitorReply read = readMonitorReply(object, { QStringLiteral("192.0.2.30") });
        if (read.counts) {
            (void)tileRecord(read.content);
            dialog->slotReceiveDataFromUDP(object);
            if (dialog->deviceTiles().size() > FormMonitorSetting::MaxTiles)
                __builtin_trap();
        }
        return 0;
    }
    // The page's picture at a zoom the input picks, drawn into an image as the page would paint it.
    static const QPixmap picture = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        return QPixmap::fromImage(image);
    }();
    const double zoom = 0.1 + (mode % 20) * 0.1;
    Imageviewer viewer(zoom, QSize(64, 48));
    viewer.resize(int(64 * zoom) + 1, int(48 * zoom) + 1);
    const QJsonArray outputs = object.value(QStringLiteral("Outputs")).toArray();
    viewer.setResultData(QString(), QJsonArray(), picture, object.value(QStringLiteral("Content")).toObject(), outputs);
    QImage canvas(viewer.size(), QImage::Format_ARGB32);
    viewer.render(&canvas);
    (void)monitorOutputLine(outputs);
    return 0;
}
