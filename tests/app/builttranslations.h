// Puts the build's combined translation files into the test's program folder, where the language menu
// looks for them, until it goes out of scope.
#pragma once

#include "core/programfolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace kavrin::test {

class BuiltTranslations
{
public:
    BuiltTranslations()
    {
        QDir().mkpath(folder());
        for (const char *language : { "zh", "en", "jp" }) {
            const QString name = QStringLiteral("translator_%1.qm").arg(QLatin1String(language));
            QFile::remove(folder() + "/" + name);
            EXPECT_TRUE(QFile::copy(kavrin::test::translationsDir() + "/" + name, folder() + "/" + name))
                << name.toStdString();
        }
    }
    ~BuiltTranslations() { QDir(folder()).removeRecursively(); }
    BuiltTranslations(const BuiltTranslations &) = delete;
    BuiltTranslations &operator=(const BuiltTranslations &) = delete;

private:
    static QString folder() { return core::programFolder() + "/resource/translations"; }
};

} // namespace kavrin::test
