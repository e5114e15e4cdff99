// What a project name may hold: it also names files, so the characters files cannot carry are refused.
#include "projects/projectnamerules.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

QValidator *createProjectNameValidator(QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|]*")), parent);
}
