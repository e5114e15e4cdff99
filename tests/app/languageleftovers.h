// What a language switch may leave behind on open windows: every text of the previous language, read from
// the translation files of every library, that the windows still show after the switch.
#pragma once

#include "support/testpaths.h"
#include "support/tsentries.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace kavrin::test {

// The texts one language shows, by source text, read from every library's translation files.
struct LanguageTexts
{
    QMap<QString, QString> zh, en, jp; // source -> shown text; the last context wins, as renderings agree

    const QMap<QString, QString> &of(int language) const { return language == 1 ? en : language == 2 ? jp : zh; }
};

inline LanguageTexts languageTexts()
{
    LanguageTexts texts;
    const QDir src(kavrin::test::sourceDir() + QStringLiteral("/src"));
    for (const QString &lib : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(src.filePath(lib + QStringLiteral("/translations")));
        for (const QString &file : folder.entryList({ QStringLiteral("*.ts") }, QDir::Files)) {
            QMap<QString, QString> &target = file.endsWith(QLatin1String("_en.ts")) ? texts.en : texts.jp;
            for (const TsEntry &e : readTs(folder.filePath(file))) {
                target.insert(e.source, e.translation);
                texts.zh.insert(e.source, e.source);
            }
        }
    }
    return texts;
}

// A toast tells of the moment it came from and goes by itself.
inline bool inToast(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("Toast"))
            return true;
    }
    return false;
}

// Every text a user reads on these windows now: labels, buttons, group titles, table headers.
inline QStringList shownTexts(const QList<QWidget *> &windows)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            texts.append(trimmed);
    };
    for (QWidget *top : windows) {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : widgets) {
            if (!w->isVisible() || inToast(w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                add(label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                add(group->title());
            else if (auto *table = qobject_cast<QTableWidget *>(w)) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (table->horizontalHeaderItem(c) && !table->isColumnHidden(c))
                        add(table->horizontalHeaderItem(c)->text());
                }
            }
        }
    }
    return texts;
}

// The actions of a menu and of its submenus, as the user meets them when opening it.
inline void addMenuTexts(const QMenu *menu, QStringList &texts)
{
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts.append(action->text().trimmed());
        if (action->menu())
            addMenuTexts(action->menu(), texts);
    }
}

// shownTexts, and besides them the table cells, the choices of every shown choice list and the entries of the
// menus the windows keep for their buttons.
inline QStringList everyShownText(const QList<QWidget *> &windows)
{
    QStringList texts = shownTexts(windows);
    for (QWidget *top : windows) {
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (auto *menu = qobject_cast<QMenu *>(w)) {
                addMenuTexts(menu, texts);
                continue;
            }
            if (!w->isVisible() || inToast(w))
                continue;
            if (auto *combo = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    texts.append(combo->itemText(i).trimmed());
            } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
                for (int row = 0; row < table->rowCount(); ++row) {
                    for (int c = 0; c < table->columnCount(); ++c) {
                        if (const QTableWidgetItem *item = table->item(row, c); item && !table->isColumnHidden(c))
                            texts.append(item->text().trimmed());
                    }
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The shown texts that are a rendering of the previous language and not one of the current language's; data
// (tool and project names) and marks that hold no letter (the "-" a picture's name is joined by) are left out.
inline QStringList leftoverTexts(const QStringList &shown, const LanguageTexts &texts, int previous, int language,
                                 const QSet<QString> &data = {})
{
    const QMap<QString, QString> &before = texts.of(previous);
    const QMap<QString, QString> &now = texts.of(language);
    const QSet<QString> nowTexts(now.cbegin(), now.cend());
    QStringList left;
    for (const QString &shownText : shown) {
        const bool mark = std::none_of(shownText.begin(), shownText.end(), [](QChar c) { return c.isLetter(); });
        if (nowTexts.contains(shownText) || data.contains(shownText) || mark)
            continue; // the same word in both languages, a word of this language, the sensor's data or a mark
        // A row named by a word and its number ("逻辑1") is a leftover when its word is.
        QString word = shownText;
        while (!word.isEmpty() && word.back().isDigit())
            word.chop(1);
        word = word.trimmed();
        for (const QString &text : { shownText, word }) {
            if (text.isEmpty() || (text != shownText && nowTexts.contains(text)))
                continue;
            bool found = false;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.value().trimmed() == text && now.value(it.key()).trimmed() != text) {
                    left << QStringLiteral("\"%1\" (source \"%2\")").arg(shownText, it.key());
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    left.removeDuplicates();
    return left;
}

} // namespace kavrin::test
