// The translation files of every library: each text the sources mark for translation has a finished
// English and Japanese entry, and no file keeps unfinished, vanished or stale entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString translation;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete" otherwise
};

// Every message of a .ts file; an empty list when the file cannot be read.
QList<Entry> readTs(const QString &path, QString *error = nullptr)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry { context, QString(), QString(), QString() };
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

QString sourceRoot()
{
    return QStringLiteral(KAVRIN_SOURCE_DIR "/src");
}

QStringList libraries()
{
    return QDir(sourceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList translationFiles()
{
    QStringList files;
    for (const QString &lib : libraries()) {
        const QDir folder(sourceRoot() + QLatin1Char('/') + lib + QStringLiteral("/translations"));
        for (const QString &name : folder.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name))
            files << folder.filePath(name);
    }
    return files;
}

using Key = QPair<QString, QString>; // context, source text

// The texts that lupdate finds in one library's sources now.
QSet<Key> textsInSources(const QString &lib, const QTemporaryDir &scratch)
{
    const QString out = scratch.filePath(lib + QStringLiteral("_scan.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(KAVRIN_LUPDATE),
                  { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                    sourceRoot() + QLatin1Char('/') + lib, QStringLiteral("-ts"), out });
    EXPECT_TRUE(lupdate.waitForFinished(60000)) << lib.toStdString();
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QSet<Key> keys;
    if (!QFileInfo::exists(out))
        return keys;
    for (const Entry &e : readTs(out))
        keys.insert({ e.context, e.source });
    return keys;
}

} // namespace

TEST(TranslationFiles, everyEntryUnderSrcIsFinished)
{
    const QStringList files = translationFiles();
    ASSERT_FALSE(files.isEmpty()) << "no .ts file under " << sourceRoot().toStdString();
    for (const QString &path : files) {
        QString error;
        const QList<Entry> entries = readTs(path, &error);
        EXPECT_TRUE(error.isEmpty()) << path.toStdString() << ": " << error.toStdString();
        for (const Entry &e : entries) {
            const std::string where = QStringLiteral("%1 [%2] \"%3\"").arg(path, e.context, e.source).toStdString();
            EXPECT_TRUE(e.type.isEmpty())
                << where << " is " << e.type.toStdString() << " (fill it in, or run lupdate with -no-obsolete)";
            EXPECT_FALSE(e.translation.isEmpty()) << where << " has no translation";
        }
    }
}

// A library whose sources mark texts for translation holds exactly those texts in its English and in
// its Japanese .ts files (<lib>_en.ts and <lib>_jp.ts, or several <name>_en.ts and <name>_jp.ts).
TEST(TranslationFiles, everyMarkedTextHasEnglishAndJapanese)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    int librariesWithTexts = 0;
    for (const QString &lib : libraries()) {
        const QSet<Key> wanted = textsInSources(lib, scratch);
        if (wanted.isEmpty())
            continue;
        ++librariesWithTexts;
        const QDir folder(QStringLiteral("%1/%2/translations").arg(sourceRoot(), lib));
        for (const char *language : { "en", "jp" }) {
            const QStringList files
                = folder.entryList({ QStringLiteral("*_%1.ts").arg(QLatin1String(language)) }, QDir::Files, QDir::Name);
            const std::string where
                = QStringLiteral("%1/*_%2.ts").arg(folder.path(), QLatin1String(language)).toStdString();
            ASSERT_FALSE(files.isEmpty())
                << where << ": none; run: lupdate -locations none -no-obsolete src/" << lib.toStdString() << " -ts src/"
                << lib.toStdString() << "/translations/" << lib.toStdString() << "_en.ts src/" << lib.toStdString()
                << "/translations/" << lib.toStdString() << "_jp.ts";
            QMap<Key, Entry> held;
            for (const QString &file : files) {
                for (const Entry &e : readTs(folder.filePath(file))) {
                    const Key key { e.context, e.source };
                    if (!held.contains(key) || e.type.isEmpty())
                        held.insert(key, e);
                }
            }
            for (const Key &key : wanted) {
                const auto it = held.constFind(key);
                EXPECT_TRUE(it != held.constEnd() && it->type.isEmpty() && !it->translation.isEmpty())
                    << where << " lack a finished entry for [" << key.first.toStdString() << "] \""
                    << key.second.toStdString() << "\"";
            }
            for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
                EXPECT_TRUE(wanted.contains(it.key()))
                    << where << " keep [" << it.key().first.toStdString() << "] \"" << it.key().second.toStdString()
                    << "\", which the sources no longer hold";
            }
        }
    }
    EXPECT_GE(librariesWithTexts, 4) << "app, discovery, model and widgets all have texts";
}
