// A gallery window for pictures of tool pages: a real image view beside a tool edit host, sized as a screen.
#pragma once

#include "support/toolpage/recordingimagepage.h"

#include "tooledit/tooleditpage.h"
#include "workspace/pagecolumn.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include <memory>

namespace kavrin::test {

class GalleryWindow
{
public:
    // The view shows a grey picture of the device's size; the host takes the width of the program's page column.
    GalleryWindow(const std::shared_ptr<ConfigData> &config, QSize screen, QSize picture)
    {
        imagePage.setPictureSize(picture);
        imagePage.useRealView(config);
        window.setObjectName(QStringLiteral("galleryPage"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
        window.resize(screen);
        auto *layout = new QHBoxLayout(&window);
        // The view fills its parent, as in the image page: it gets an area of its own beside the host.
        auto *viewArea = new QWidget(&window);
        auto *viewLayout = new QHBoxLayout(viewArea);
        viewLayout->setContentsMargins(0, 0, 0, 0);
        imagePage.realView()->setParent(viewArea);
        viewLayout->addWidget(imagePage.realView());
        layout->addWidget(viewArea, 1);
        host = new ToolEditPage(config, nullptr, &imagePage, &window);
        host->setLongRequestTimeoutMs(50);
        host->setTestRequestTimeoutMs(50);
        host->setFixedWidth(pagecolumn::widthFor(screen.width()));
        layout->addWidget(host);
        window.show();
    }
    // The image page keeps its view: the window must not delete it.
    ~GalleryWindow() { imagePage.realView()->setParent(nullptr); }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    RecordingImagePage imagePage; // outlives the window
    QWidget window;
    ToolEditPage *host = nullptr; // owned by the window
};

} // namespace kavrin::test
