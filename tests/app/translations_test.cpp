// The translation files of every library: each text the sources mark for translation has a finished
// English and Japanese entry, no file keeps unfinished, vanished or stale entries, one text keeps one
// rendering within a library, and renderings known to mislead users stay out.
#include "support/tsentries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

using Entry = kavrin::test::TsEntry;
using kavrin::test::readTs;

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

namespace {

// Every finished entry of one language in one library, by source text.
QMap<QString, QList<Entry>> entriesBySource(const QString &lib, const char *language)
{
    QMap<QString, QList<Entry>> bySource;
    const QDir folder(QStringLiteral("%1/%2/translations").arg(sourceRoot(), lib));
    for (const QString &file :
         folder.entryList({ QStringLiteral("*_%1.ts").arg(QLatin1String(language)) }, QDir::Files, QDir::Name)) {
        for (const Entry &e : readTs(folder.filePath(file)))
            bySource[e.source].append(e);
    }
    return bySource;
}

} // namespace

// A user reads one word for one text on neighbouring screens. The one source text whose word follows
// the control's job: 关闭 closes a dialog on a button ("Close") and names a switch state elsewhere ("Off").
TEST(TranslationFiles, oneSourceTextHasOneTranslationWithinALibrary)
{
    const QSet<QString> wordsByJob { QStringLiteral("关闭") };
    for (const QString &lib : libraries()) {
        for (const char *language : { "en", "jp" }) {
            const QMap<QString, QList<Entry>> bySource = entriesBySource(lib, language);
            for (auto it = bySource.constBegin(); it != bySource.constEnd(); ++it) {
                if (wordsByJob.contains(it.key()))
                    continue;
                QSet<QString> distinct;
                QStringList renderings;
                for (const Entry &e : it.value()) {
                    distinct.insert(e.translation);
                    renderings << QStringLiteral("[%1] \"%2\"").arg(e.context, e.translation);
                }
                EXPECT_EQ(distinct.size(), 1)
                    << lib.toStdString() << " (" << language << "): \"" << it.key().toStdString() << "\" is rendered "
                    << renderings.join(QStringLiteral(", ")).toStdString();
            }
        }
    }
}

// Renderings that read as a different thing to a native user, for the contexts where they were found.
TEST(TranslationFiles, knownMisleadingRenderingsStayOut)
{
    const struct
    {
        const char *lib;
        const char *language;
        const char *context; // empty: every context of the library
        const char *source;
        const char *forbidden;
        const char *why;
    } cases[] = {
        { "discovery", "jp", "FormEquipmentlist", "空闲", "無料", "a device state, not \"free of charge\"" },
        { "discovery", "jp", "FormEquipmentlist", "已占用", "占有率", "a device state, not \"occupancy rate\"" },
        { "discovery", "jp", "FormEquipmentlist", "不可达", "アンリーチャブル", "a transliteration no user reads" },
        { "firmware", "jp", "FormBatchUpgrading", "空闲", "無料", "a device state, not \"free of charge\"" },
        { "firmware", "jp", "FormBatchUpgrading", "已占用", "占有率", "a device state, not \"occupancy rate\"" },
        { "projects", "en", "ImportDetailDialog", "关闭", "Off", "the button closes the dialog" },
        { "projects", "jp", "ImportDetailDialog", "关闭", "オフ", "the button closes the dialog" },
        { "widgets", "en", "MessageBox", "关闭", "Off", "the button closes the box" },
        { "widgets", "jp", "MessageBox", "关闭", "オフ", "the button closes the box" },
        { "widgets", "jp", "DialogSaveN", "确认", "確認", "an OK button reads OK" },
        { "home", "jp", "", "停止运行", "運転停止", "one verb for running: 実行" },
        { "home", "jp", "", "开始运行", "運転開始", "one verb for running: 実行" },
        { "tooledit", "jp", "", "灰度分类", "濃淡分類", "gray is グレー in every tool name" },
        { "toolcards", "jp", "", "颜色识别", "色認識", "color is カラー in every tool name" },
        { "home", "en", "", "导入方案", "Import project", "the dialog imports several projects" },
        { "app", "en", "", "存图设置", "Image saving", "pictures are saved, one word" },
    };
    for (const auto &c : cases) {
        const QMap<QString, QList<Entry>> bySource = entriesBySource(QLatin1String(c.lib), c.language);
        const QList<Entry> entries = bySource.value(QString::fromUtf8(c.source));
        EXPECT_FALSE(entries.isEmpty()) << c.lib << " (" << c.language << ") no longer holds \"" << c.source
                                        << "\": move the case to where the text lives";
        for (const Entry &e : entries) {
            if (*c.context && e.context != QLatin1String(c.context))
                continue;
            EXPECT_NE(e.translation, QString::fromUtf8(c.forbidden))
                << c.lib << " (" << c.language << ") [" << e.context.toStdString() << "] \"" << c.source
                << "\": " << c.why;
        }
    }
}
