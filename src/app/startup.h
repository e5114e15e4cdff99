// The start-up steps: the warnings of the start, branding file, look and window placement.
#pragma once

#include <functional>

#include <QSize>
#include <QString>

class QApplication;
class QWidget;

namespace startup {

// The product name that selects the built-in pictures, texts and stylesheet.
inline QString builtInName()
{
    return QStringLiteral("Kavrin");
}

// A warning of the start, before the window shows (another instance runs, the branding file fails), in the
// program's built-in font and stylesheet when no look is applied yet. GUI thread.
void showStartMessage(const QString &text);

// "<program folder>/resource".
QString resourceFolder();

// "<program folder>/crashes": where the crash handler writes its dumps and where the oldest are removed at start.
QString crashDumpFolder();

// The development copy of the branding file that the build made, or an empty text when this
// build has none. An absolute path; never taken relative to the working folder.
QString developmentBrandingFile();

// Reads, checks and applies the encrypted branding file; on failure shows its message and
// returns false. GUI thread.
bool loadConfigFile();

// The main window's size on a desktop of this many physical pixels.
QSize windowSizeFor(const QSize &desktop);

// The stylesheet resource that the branding selects.
QString stylesheetResource(const QString &name, const QString &style);

// Font, branding, stylesheet, splash, size and position; then shows the window. GUI thread.
void initUi(QApplication &application, QWidget &window);
// The same, with the window made by makeWindow once the splash shows (at once without a splash), so that what the
// window's making costs is spent behind the splash, under the stylesheet already in place. Returns the window.
QWidget *initUi(QApplication &application, const std::function<QWidget *()> &makeWindow);

// How long the splash picture stays at least; tests shorten it.
int splashMilliseconds();
void setSplashMillisecondsForTesting(int ms);

} // namespace startup
