// The longest text a sensor's record may hold, and the search for a longer one in a message.
#pragma once

#include <QJsonObject>
#include <QString>

namespace XStruct {

// Names, descriptions and the other texts of a record come from the pages, whose line edits take at most their
// default of 32767 characters: a longer text never came from a page, and laying it out would hold the window.
constexpr int MaxRecordTextLength = 32767;
// The code a configuration refused for such a text is given up with, beside the link's own codes.
constexpr int OverlongTextCode = 142;

// The first text of json, searched through its objects and arrays, that is longer than MaxRecordTextLength, as
// "<key> (<length>)"; empty when there is none. Texts are the strings under keys ending in "Name", "String",
// "Text", "Content" or "Description"; pictures and files travel under other keys and are not looked at.
QString overlongRecordText(const QJsonObject &json);

} // namespace XStruct
