// One reference template of a project and the project's list of them.
#pragma once

#include "model/elementdata.h"

#include <QString>
#include <QVector>

namespace XStruct {

struct TemplateData
{
    QString Uuid;
    QString Name;
    quint32 Time = 0; // seconds since 1970-01-01 UTC; written as decimal text
    ElementDataList ElementList;
};

using TemplateList = QVector<TemplateData>;

} // namespace XStruct
