// The entry libFuzzer calls once before the first input, for targets that need widgets: an
// application on the offscreen platform, so that no display is needed.
#include "support/fuzz_support.h"

#include <QApplication>

namespace kavrin::fuzz {

void setUpWidgets()
{
    static QApplication *application = nullptr;
    if (application)
        return;
    silence();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(argumentCount(), arguments());
}

} // namespace kavrin::fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kavrin::fuzz::setUpWidgets();
    return 0;
}
