// What the tool edit host gives its test button: the open page, the view, the test state and its messages.
#pragma once

class IToolEditWorkspace;
class IToolImagePage;
class IToolRoiView;
class QPushButton;
class QString;
class QWidget;
class ToolWidget;
struct OfflineImageInfo;

// The host's side of the test button's runs: with the host's widget and the widgets below, all the button sees of the
// host. GUI thread only.
class IToolEditTestHost
{
public:
    virtual ~IToolEditTestHost() = default;

    // The host's widgets the test button shows, hides, enables and relabels.
    struct Widgets
    {
        QPushButton *test = nullptr; // starts and stops a continuous test
        QPushButton *singleRun = nullptr; // the single offline run
        QPushButton *display = nullptr; // the pause view's button
        QWidget *displayBar = nullptr; // the pause view, an MZA's instead of the testing label
        QWidget *testingLabel = nullptr;
        QPushButton *cancel = nullptr;
        QPushButton *confirm = nullptr;
    };

    // The page of the open tool; null while none is open.
    virtual ToolWidget *openPage() const = 0;
    // The image page's view; null without one.
    virtual IToolRoiView *roiView() const = 0;
    // Borrowed; may be null.
    virtual IToolImagePage *imagePage() const = 0;
    virtual IToolEditWorkspace *workspace() const = 0;
    virtual bool isOfflineMode() const = 0;
    virtual void setTestStopped(bool stopped) = 0;
    // How long a tool test waits for the sensor.
    virtual int testRequestMs() const = 0;
    virtual void showMessage(const QString &text, const QString &title) = 0;
    // The template picture of the open tool back in the view.
    virtual void showOpenTemplatePicture() = 0;
    virtual void stopOfflineTestRun() = 0;
    virtual OfflineImageInfo selectedOfflineImage() const = 0;
    // The end of page's single offline run reaches the host (and through it the test button) once.
    virtual void watchSingleRun(ToolWidget *page) = 0;
};
