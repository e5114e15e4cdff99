// The template list of a project in JSON: templates, their elements, tools and output settings.
#pragma once

#include "model/templatedata.h"

#include <QJsonArray>
#include <QJsonObject>

namespace XStruct {

// One object per template, in list order; every key of every record is written.
QJsonArray templateListToJson(QVector<TemplateData> templates);

// Appends the templates of the project object's "TemplateList" to templates (which is not
// cleared). A template without elements is dropped. Returns whether any value read
// differed from the default of the record it was read into.
bool parseTemplateList(QVector<TemplateData> &templates, QJsonObject project);

// One element object, and one element read from an element object into a fresh record.
QJsonObject elementToJson(const ElementData &element);
ElementData elementFromJson(const QJsonObject &object, bool &changed);

} // namespace XStruct
