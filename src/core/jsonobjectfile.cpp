// Reading one JSON object from bytes or a file, with the reason when there is none.
#include "core/jsonobjectfile.h"

#include "core/jsonparse.h"

#include <QFile>
#include <QJsonDocument>

Utils::JsonObjectRead Utils::parseJsonObject(const QByteArray &data)
{
    JsonObjectRead read;
    QString error;
    const QJsonDocument document = core::parseJson(data, &error);
    if (document.isNull()) {
        read.failure = JsonObjectRead::ParseFailed;
        read.errorText = error;
    } else if (!document.isObject()) {
        read.failure = JsonObjectRead::NotAnObject;
    } else {
        read.object = document.object();
    }
    return read;
}

Utils::JsonObjectRead Utils::readJsonObjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        JsonObjectRead read;
        read.failure = JsonObjectRead::OpenFailed;
        read.errorText = file.errorString();
        return read;
    }
    return parseJsonObject(file.readAll());
}
