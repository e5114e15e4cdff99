// One decoded-code row of a code-reading result, as the decoded-code table shows it.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace XStruct {

struct CodeDataInfo
{
    QString StrCode; // decoded content
    QString ICodeType; // code type
    QString StrCodeLevel; // grade
    // One-dimensional grading values
    QString Str1Decmin;
    QString Str1Dsc;
    QString Str1Drmin;
    QString Str1Dmod;
    QString Str1Ddecodability;
    QString Str1Ddefect;
};

using CodeDataInfoList = QVector<CodeDataInfo>;

} // namespace XStruct

Q_DECLARE_METATYPE(XStruct::CodeDataInfoList)
