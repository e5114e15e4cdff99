// The application's real style sheet and translations, for the tests and galleries that look at
// the kit as the program shows it. Programs that include this link kavrin_app for its pictures.
#pragma once

#include "app/appresources.h"
#include "support/facecontrast.h"
#include "support/testpaths.h"
#include "widgets/controllook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QTest>

namespace kittest {

// Makes the program's built-in style sheet the application's; false when it cannot be read.
inline bool applyAppStyleSheet()
{
    initAppResources();
    QFile file(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    controllook::install(*qApp);
    return true;
}

// Installs the build's combined translation of a language ("zh", "en" or "jp"), replacing the one
// installed before; false when the file does not load.
inline bool installTranslation(const QString &language)
{
    static QPointer<QTranslator> current;
    if (current) {
        QApplication::removeTranslator(current);
        delete current;
    }
    current = new QTranslator(qApp);
    if (!current->load(QString(kavrin::test::translationsDir() + QStringLiteral("/translator_%1.qm")).arg(language)))
        return false;
    QApplication::installTranslator(current);
    return true;
}

// The folder a gallery writes its pictures to: KAVRIN_GALLERY_DIR when it is set, else the temporary folder, so that
// the gallery's checks run in every test run.
inline QString galleryRoot(const QTemporaryDir &fallback)
{
    return qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                           : fallback.path();
}

// Shows the widget and saves its picture as folder/name.png, failing the running test for every control text the
// picture shows unreadable; false when the file cannot be written.
inline bool saveGrab(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget->window()))
        return false;
    return kavrin::test::saveReadableGrab(widget, QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kittest
