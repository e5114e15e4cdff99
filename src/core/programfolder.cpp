// The program folder: the executable's folder unless KAVRIN_PROGRAM_DIR names another.
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace core {

QString programFolder()
{
    const QString overridden = qEnvironmentVariable("KAVRIN_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QDir(overridden).absolutePath());
    return QCoreApplication::applicationDirPath();
}

} // namespace core
