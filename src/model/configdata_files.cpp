// Reading and writing the JSON configure files of project export and import.
#include "model/configdata.h"

#include "core/jsonobjectfile.h"
#include "core/logger.h"
#include "model/secretredaction.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace {

// Larger documents than this cannot be parsed by the JSON reader anyway.
constexpr qint64 MaxConfigureFileBytes = qint64(256) * 1024 * 1024;

} // namespace

int ConfigData::readConfigureFile(QJsonObject &out, const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG_DEBUG() << "readConfigureFile打开文件失败: not this file" << m_deviceConfigPath;
        return -1;
    }
    if (file.size() > MaxConfigureFileBytes) {
        QLOG_DEBUG() << "readConfigureFile读取json文件出错，错误码:"
                     << "file too large"
                     << "路径：" << m_deviceConfigPath;
        return -1;
    }
    const QByteArray data = file.readAll();
    const Utils::JsonObjectRead read = Utils::parseJsonObject(data);
    if (read.failure == Utils::JsonObjectRead::ParseFailed) {
        QLOG_DEBUG() << "readConfigureFile读取json文件出错，错误码:" << read.errorText << "路径："
                     << m_deviceConfigPath;
        return -1;
    }
    out = read.object; // an array document gives an empty object
    return 0;
}

int ConfigData::writeConfigureFile(const QJsonObject &object, const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QLOG_DEBUG() << "writeConfigureFile写文件失败A: open this file error,返回." << redactedJsonText(object);
        return -1;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        QLOG_ERROR() << "writeConfigureFile: writing failed:" << file.errorString();
        return -1;
    }
    return 0;
}
