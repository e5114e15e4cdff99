// The program's run: one instance, crash dumps, branding file, splash, main window, event loop.
#include "app/mainprogram.h"

#include "app/appresources.h"
#include "app/csingleapplication.h"
#include "app/kavrinpages.h"
#include "app/mainform.h"
#include "app/startup.h"
#include "model/commondata.h"
#include "model/drawroiparam.h"
#include "model/projectindex.h"
#include "model/roidata.h"
#include "platform/crash/qbreakpadhandler.h"
#include "widgets/controllook.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesswidget.h"
#include "widgets/scrollareaaccessible.h"

#include <QtGlobal>

#include <cstdio>
#include <memory>

namespace program {
namespace {

// Test runs of the program set KAVRIN_TEST_MODAL_ANSWERS=1: every modal box is answered at once
// and its text is written to standard output, so a test can read what the user would have seen.
void installTestAnswersWhenAsked()
{
    if (qEnvironmentVariable("KAVRIN_TEST_MODAL_ANSWERS") != QLatin1String("1"))
        return;
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &request) {
        std::printf("modal %s: %s\n", qPrintable(request.kind), request.text.toUtf8().constData());
        std::fflush(stdout);
        return 1;
    });
}

} // namespace

int run(int argc, char *argv[], const Started &started)
{
    registerProjectMetaTypes();
    XStruct::registerRoiDataMetaTypes();
    XStruct::registerDrawRoiParamMetaType();
    // The program draws nothing with OpenGL. On X11 Qt would load the GL stack with the first window, the splash,
    // and hold the splash up by about a tenth of a second; a choice of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    CSingleApplication app(argc, argv);
    // Before any widget, the first box included: Qt keeps the accessible interface it first makes for a widget, so an
    // area asked for by an accessibility client keeps the checked one, and every control says what it is.
    ScrollAreaAccessible::install();
    controllook::install(app);
    initAppResources();
    installTestAnswersWhenAsked();

    QBreakpadHandler::instance()->setDumpPath(startup::crashDumpFolder());

    if (app.isRunning()) {
        startup::showStartMessage(QObject::tr("Kavrin正在运行中，请勿重复打开！"));
        return 0;
    }
    if (!startup::loadConfigFile())
        return 0;

    installKavrinPages();
    QFramelessWidget::setSmallScreenCheck([] { return CommonData::instance().isSmallScreen(); });
    std::unique_ptr<MainForm> window;
    startup::initUi(app, [&window] {
        window = std::make_unique<MainForm>();
        return window.get();
    });
    if (started && window)
        started(*window);
    return app.exec();
}

} // namespace program
