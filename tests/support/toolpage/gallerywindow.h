// A gallery window: a real image view of the picture size beside a tool edit host, as the setting wizard lays them out.
//
//     GalleryWindow gallery(config, QSize(1366, 768));
//     gallery.host->updateWindows(type, tool);
//     gallery.save(folder, stem);   // grabs the window to folder/stem.png
#pragma once

#include "support/toolpage/recordingimagepage.h"

#include "imageview/roigraphicsview.h"
#include "tooledit/tooleditpage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

namespace kavrin::test {

struct GalleryWindow
{
    GalleryWindow(const std::shared_ptr<ConfigData> &config, QSize screen, QSize picture = QSize(640, 480))
    {
        imagePage.setPictureSize(picture);
        imagePage.useRealView(config);
        window.setObjectName(QStringLiteral("galleryPage"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
        window.resize(screen);
        auto *layout = new QHBoxLayout(&window);
        imagePage.realView()->setParent(&window);
        layout->addWidget(imagePage.realView(), 1);
        host = new ToolEditPage(config, nullptr, &imagePage, &window);
        host->setLongRequestTimeoutMs(50);
        host->setFixedWidth(screen.width() * 503 / 1440);
        layout->addWidget(host);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    ~GalleryWindow() { imagePage.realView()->setParent(nullptr); }

    bool save(const QString &folder, const QString &stem)
    {
        return window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png")));
    }

    RecordingImagePage imagePage;
    QWidget window;
    ToolEditPage *host = nullptr;
    bool exposed = false;
};

} // namespace kavrin::test
