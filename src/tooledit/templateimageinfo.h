// The record of one template picture that a template tile shows and keeps.
#pragma once

#include "model/tooldata.h"

#include <QString>
#include <QVector>

struct TemplateImageInfo
{
    int index = 0; // the tile number under which the template step keeps the tile; counts from 1
    QString title;
    QString imageData; // Base64 of the raw device pixels: grey one byte, YUYV two bytes per pixel
    QString path; // the picture's file on the device
    QString md5;
    quint32 time = 0; // seconds since 1970-01-01 UTC
    QString templateUuid;
    QVector<XStruct::ToolData> tools; // the tools of the template's first element
};
