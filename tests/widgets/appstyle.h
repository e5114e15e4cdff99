// The application's real style sheet and translations, for the tests and galleries that look at
// the kit as the program shows it. Programs that include this link kavrin_app for its pictures.
#pragma once

#include "app/appresources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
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
    if (!current->load(QStringLiteral(KAVRIN_TRANSLATIONS_DIR "/translator_%1.qm").arg(language)))
        return false;
    QApplication::installTranslator(current);
    return true;
}

// Shows the widget and saves its picture as folder/name.png; false when the file cannot be written.
inline bool saveGrab(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget->window()))
        return false;
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kittest
