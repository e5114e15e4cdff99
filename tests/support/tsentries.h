// Reads the messages of a Qt translation (.ts) file, for tests that compare texts across languages.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace kavrin::test {

struct TsEntry
{
    QString context;
    QString source;
    QString translation;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete" otherwise
};

// Every message of a .ts file; an empty list (and the reason in error) when the file cannot be read.
inline QList<TsEntry> readTs(const QString &path, QString *error = nullptr)
{
    QList<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = TsEntry { context, QString(), QString(), QString() };
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.append(entry);
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return entries;
}

} // namespace kavrin::test
