// The translation files of every library: each text the sources mark for translation has a finished
// English and Japanese entry, no file keeps unfinished, vanished or stale entries, one text keeps one
// rendering within a library, and renderings known to mislead users stay out.
#include "support/testpaths.h"
#include "support/tsentries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using Entry = kavrin::test::TsEntry;
using kavrin::test::readTs;

QString sourceRoot()
{
    return kavrin::test::sourceDir() + QStringLiteral("/src");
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
    // -I: without the include root lupdate cannot read a class's header, takes "ns::X::f()" for a member of
    // a bare "X" and files its texts under a context Qt never looks up.
    lupdate.start(kavrin::test::lupdateProgram(),
                  { QStringLiteral("-silent"), QStringLiteral("-I"), sourceRoot(), QStringLiteral("-locations"),
                    QStringLiteral("none"), sourceRoot() + QLatin1Char('/') + lib, QStringLiteral("-ts"), out });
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
                << where << ": none; run: lupdate -I src -locations none -no-obsolete src/" << lib.toStdString()
                << " -ts src/" << lib.toStdString() << "/translations/" << lib.toStdString() << "_en.ts src/"
                << lib.toStdString() << "/translations/" << lib.toStdString() << "_jp.ts";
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

// Source texts that keep two words on purpose: a homonym whose word follows its job, or a short
// form where a caption or a narrow bar gives the rest.
struct DeliberateVariant
{
    const char *source;
    const char *language;
    const char *words[2];
    const char *why;
};
const DeliberateVariant deliberateVariants[] = {
    { "关闭", "en", { "Close", "Off" }, "a button closes a dialog; a switch state reads Off" },
    { "关闭", "jp", { "閉じる", "オフ" }, "a button closes a dialog; a switch state reads オフ" },
    { "数据位", "en", { "Data bits", "Digits" }, "the bits of a serial frame; the digits of an output number" },
    { "数据位", "jp", { "データビット", "データ桁" }, "the bits of a serial frame; the digits of an output number" },
    { "缩小", "en", { "Zoom out", "Shrink" }, "zooming the picture out; shrinking blobs in a tool's filter" },
    { "固件升级", "en", { "Update firmware", "Firmware update" }, "a button's verb; a dialog's title" },
    { "通信设置", "en", { "Communication", "Communication settings" }, "the main bar's short button; the page" },
    { "图像坐标", "en", { "Image", "Image coordinates" }, "under the output format's Coordinates caption" },
    { "手眼坐标", "en", { "Hand-eye", "Hand-eye coordinates" }, "under the output format's Coordinates caption" },
    { "物理坐标", "en", { "Physical", "Physical coordinates" }, "under the output format's Coordinates caption" },
};

// The deliberate variant of a source text in one language, or null.
const DeliberateVariant *variantOf(const QString &source, const char *language)
{
    for (const auto &v : deliberateVariants) {
        if (source == QString::fromUtf8(v.source) && qstrcmp(language, v.language) == 0)
            return &v;
    }
    return nullptr;
}

struct Placed
{
    QString where; // "lib [context]" or "[context]"
    QString translation;
};

// Adds every finished entry of one library in one language to bySource, each named by its context after
// the given prefix.
void addPlaced(const QString &lib, const char *language, const QString &prefix, QMap<QString, QList<Placed>> *bySource)
{
    const QMap<QString, QList<Entry>> entries = entriesBySource(lib, language);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        for (const Entry &e : it.value())
            (*bySource)[it.key()].append({ QStringLiteral("%1[%2]").arg(prefix, e.context), e.translation });
    }
}

// Fails for each source text that takes more than one word in one language, unless its words are those
// of a deliberate variant.
void expectOneWordPerText(const QMap<QString, QList<Placed>> &bySource, const char *language, const std::string &scope)
{
    for (auto it = bySource.constBegin(); it != bySource.constEnd(); ++it) {
        QSet<QString> words;
        QStringList renderings;
        for (const Placed &p : it.value()) {
            words.insert(p.translation);
            renderings << QStringLiteral("%1 \"%2\"").arg(p.where, p.translation);
        }
        if (words.size() < 2)
            continue;
        const DeliberateVariant *variant = variantOf(it.key(), language);
        const QSet<QString> allowed = variant
            ? QSet<QString> { QString::fromUtf8(variant->words[0]), QString::fromUtf8(variant->words[1]) }
            : QSet<QString>();
        EXPECT_TRUE(allowed.contains(words))
            << scope << " (" << language << "): \"" << it.key().toStdString() << "\" is rendered "
            << renderings.join(QStringLiteral(", ")).toStdString()
            << (variant ? std::string(" (its two words: ") + variant->why + ")" : std::string());
    }
}

} // namespace

// A user reads one word for one text on neighbouring screens.
TEST(TranslationFiles, oneSourceTextHasOneTranslationWithinALibrary)
{
    for (const QString &lib : libraries()) {
        for (const char *language : { "en", "jp" }) {
            QMap<QString, QList<Placed>> bySource;
            addPlaced(lib, language, QString(), &bySource);
            expectOneWordPerText(bySource, language, lib.toStdString());
        }
    }
}

// A concept keeps its word from one library's page to the next: the output step, the run monitor and
// the tool pages show the same result names.
TEST(TranslationFiles, oneSourceTextHasOneTranslationAcrossLibraries)
{
    for (const char *language : { "en", "jp" }) {
        QMap<QString, QList<Placed>> bySource;
        for (const QString &lib : libraries())
            addPlaced(lib, language, lib + QLatin1Char(' '), &bySource);
        expectOneWordPerText(bySource, language, "all libraries");
        for (const auto &v : deliberateVariants) {
            if (qstrcmp(language, v.language) != 0)
                continue;
            EXPECT_TRUE(bySource.contains(QString::fromUtf8(v.source)))
                << "no library holds \"" << v.source << "\" any more: drop it from the deliberate variants";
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
        { "model", "jp", "", "灰度分类", "濃淡分類", "gray is グレー in every tool name" },
        { "model", "jp", "", "颜色识别", "色認識", "color is カラー in every tool name" },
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

namespace {

// The qualified names of the classes moc wrote meta-objects for in one library's build folder: the
// names tr() looks texts up under ("dravel::om::FormatWidget").
QSet<QString> namespacedClassesOfBuild(const QString &lib)
{
    static const QRegularExpression metaObject(
        QStringLiteral("^(?:QT_INIT_METAOBJECT )?const QMetaObject ([A-Za-z_][A-Za-z0-9_:]*)::staticMetaObject"),
        QRegularExpression::MultilineOption);
    QSet<QString> classes;
    QDirIterator it(kavrin::test::binaryDir() + QStringLiteral("/src/") + lib,
                    { QStringLiteral("moc_*.cpp"), QStringLiteral("*.moc") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = metaObject.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            if (name.contains(QLatin1String("::")))
                classes.insert(name);
        }
    }
    return classes;
}

// The texts of a library's forms by form class: uic translates them under the form's own (bare) name.
QMap<QString, QSet<QString>> formTexts(const QString &lib)
{
    QMap<QString, QSet<QString>> texts;
    QDirIterator it(sourceRoot() + QLatin1Char('/') + lib, { QStringLiteral("*.ui") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString formClass;
        QSet<QString> strings;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("class") && formClass.isEmpty()) {
                formClass = xml.readElementText();
            } else if (xml.name() == QLatin1String("string")
                       && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                strings.insert(xml.readElementText());
            }
        }
        texts[formClass] += strings;
    }
    return texts;
}

} // namespace

// tr() in a class inside a namespace looks its texts up under the qualified name moc gives the class. An
// entry under the bare name is never found, however complete the file looks, unless the text is one of
// the class's form, which uic translates under the form's bare name.
TEST(TranslationFiles, namespacedClassesKeepTheirTextsUnderTheirQualifiedName)
{
    int namespacedClasses = 0;
    for (const QString &lib : libraries()) {
        QMap<QString, QString> qualifiedByBare;
        for (const QString &name : namespacedClassesOfBuild(lib))
            qualifiedByBare.insert(name.section(QLatin1String("::"), -1), name);
        namespacedClasses += qualifiedByBare.size();
        if (qualifiedByBare.isEmpty())
            continue;
        const QMap<QString, QSet<QString>> forms = formTexts(lib);
        const QDir folder(QStringLiteral("%1/%2/translations").arg(sourceRoot(), lib));
        for (const QString &file : folder.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name)) {
            for (const Entry &e : readTs(folder.filePath(file))) {
                const auto qualified = qualifiedByBare.constFind(e.context);
                if (qualified == qualifiedByBare.constEnd())
                    continue;
                EXPECT_TRUE(forms.value(e.context).contains(e.source))
                    << lib.toStdString() << "/translations/" << file.toStdString() << " holds ["
                    << e.context.toStdString() << "] \"" << e.source.toStdString() << "\", which "
                    << qualified->toStdString() << "::tr() never finds: file it under [" << qualified->toStdString()
                    << "]";
            }
        }
    }
    EXPECT_GE(namespacedClasses, 5) << "no moc output of the namespaced output classes under "
                                    << kavrin::test::binaryDir().toStdString() << "/src: build the libraries first";
}

// One concept, one word in every library (the project's glossary): a text holding the Chinese word never
// renders it with the other word of a pair seen side by side.
TEST(TranslationFiles, glossaryWordsHoldInEveryLibrary)
{
    const struct
    {
        const char *language;
        const char *sourceHolds; // empty: every text
        const char *forbidden; // a regular expression over the rendering
        const char *word;
    } cases[] = {
        { "jp", "标定", "校正", "标定 is キャリブレーション" },
        { "jp", "", "トリガ(?!ー)", "トリガー, with the long vowel" },
        { "en", "屏蔽", "(?i)mask", "屏蔽 is \"Exclude area\"" },
        { "jp", "屏蔽", "マスク", "屏蔽 is 除外領域" },
        { "en", "", "(?i)judgement", "American spelling: \"Judgment\"" },
        { "jp", "确定", "確定", "确定 is OK, as on every other page" },
        { "jp", "名称", "名称", "名称 is 名前, as on every other page" },
        { "en", "参数设置", "^Parameters$", "参数设置 is \"Parameter settings\", as on every tool page" },
        { "en", "模板编辑", "^Template edit$", "模板编辑 is \"Template editing\", as on every tool page" },
        { "en", "工具列表", "^Tools$", "工具列表 is \"Tool list\"" },
        { "en", "图片超时", "^Picture capture", "采集图片超时 is \"Capturing the image timed out\"" },
        { "jp", "采集图片超时", "^画像取得", "采集图片超时 is 画像の取得がタイムアウトしました" },
        { "en", "实时模板图像", "(?i)picture", "实时模板图像 is \"live template image\"" },
        { "en", "", "(?i)\\bcentre", "American spelling: \"Center\"" },
        { "en", "", "(?i)recognis", "American spelling: \"recognized\"" },
        { "en", "", "(?i)colour|\\bgrey", "American spelling: \"color\", \"gray\"" },
        { "jp", "跟随", "角度追従", "跟随角度 and 角度跟随 are one word: 追従角度" },
        { "jp", "", "拡張設定", "advanced settings are 詳細設定, as advanced parameters are 詳細パラメータ" },
        { "en", "串口通信", "(?i)^(?!.*serial communication)", "串口通信 is \"Serial communication\"" },
        { "en", "串口模式", "(?i)^(?!.*serial mode)", "串口模式 is \"Serial mode\"" },
        { "en", "兼容模式", "(?i)^(?!.*compatibility mode)", "兼容模式 is \"Compatibility mode\"" },
        { "jp", "串口通信", "^(?!.*シリアル通信)", "串口通信 is シリアル通信" },
        { "jp", "串口模式", "^(?!.*シリアルモード)", "串口模式 is シリアルモード" },
        { "jp", "兼容模式", "^(?!.*互換モード)", "兼容模式 is 互換モード" },
    };
    for (const QString &lib : libraries()) {
        for (const auto &c : cases) {
            const QRegularExpression forbidden(QString::fromUtf8(c.forbidden));
            for (const QList<Entry> &entries : entriesBySource(lib, c.language)) {
                for (const Entry &e : entries) {
                    if (!e.source.contains(QString::fromUtf8(c.sourceHolds)))
                        continue;
                    EXPECT_FALSE(forbidden.match(e.translation).hasMatch())
                        << lib.toStdString() << " (" << c.language << ") [" << e.context.toStdString() << "] \""
                        << e.source.toStdString() << "\" -> \"" << e.translation.toStdString() << "\": " << c.word;
                }
            }
        }
    }
}

// A range reads with one mark in each language, the en dash in English and 「～」 in Japanese: the mark alone between
// two editors ("—", "-" or "一" in the source) and each range a text holds ("%1-%2", "0-255"). Character sets
// ("0-9a-zA-Z") keep their hyphen.
TEST(TranslationFiles, rangesReadWithOneMarkPerLanguage)
{
    const QRegularExpression loneMark(QStringLiteral("^[-—一~～〜–]$"));
    const QRegularExpression range(QStringLiteral("(%\\d|\\d)\\s*([-—~～〜–])\\s*(?=%\\d|\\d)"));
    const QRegularExpression characterSet(QStringLiteral("a-z|A-Z"));
    const struct
    {
        const char *language;
        QString mark;
    } languages[] = { { "en", QStringLiteral("–") }, { "jp", QStringLiteral("～") } };
    int ranges = 0;
    for (const QString &lib : libraries()) {
        for (const auto &language : languages) {
            for (const QList<Entry> &entries : entriesBySource(lib, language.language)) {
                for (const Entry &e : entries) {
                    if (characterSet.match(e.source).hasMatch())
                        continue;
                    const std::string where
                        = QStringLiteral("%1 (%2) [%3] \"%4\" -> \"%5\"")
                              .arg(lib, QLatin1String(language.language), e.context, e.source, e.translation)
                              .toStdString();
                    if (loneMark.match(e.source).hasMatch()) {
                        ++ranges;
                        EXPECT_EQ(e.translation, language.mark) << where;
                        continue;
                    }
                    if (!range.match(e.source).hasMatch())
                        continue;
                    ++ranges;
                    for (auto it = range.globalMatch(e.translation); it.hasNext();)
                        EXPECT_EQ(it.next().captured(2), language.mark) << where;
                }
            }
        }
    }
    EXPECT_GE(ranges, 20) << "the tool pages' ranges are found";
}
