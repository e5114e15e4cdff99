// Reading one JSON object from bytes or a file, with the reason when there is none.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Utils {

struct JsonObjectRead
{
    enum Failure { None, OpenFailed, ParseFailed, NotAnObject };

    QJsonObject object; // empty unless failure is None
    Failure failure = None;
    QString errorText; // the file's or the parser's error text, for OpenFailed and ParseFailed

    bool ok() const { return failure == None; }
};

// The top-level object of a JSON text. Any thread.
JsonObjectRead parseJsonObject(const QByteArray &data);
// The top-level object of a JSON file. Any thread.
JsonObjectRead readJsonObjectFile(const QString &path);

} // namespace Utils
