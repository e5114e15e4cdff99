// The program's translations, its own and Qt's, loaded for Chinese, English or Japanese.
#include "app/mainformlanguage.h"

#include "core/programfolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Captions of Qt's file dialog that the program words itself: in Japanese they end with the full-width colon of the
// program's own captions.
[[maybe_unused]] const char *const fileDialogCaptions[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
};

} // namespace

MainFormLanguage::MainFormLanguage(QObject &owner)
    : m_owner(owner)
    , m_folder(QStringLiteral("%1/resource/translations").arg(core::programFolder()))
{ }

QString MainFormLanguage::fileOf(int index) const
{
    const char *name = index == 1 ? "translator_en.qm" : index == 2 ? "translator_jp.qm" : "translator_zh.qm";
    return m_folder + QLatin1Char('/') + QLatin1String(name);
}

bool MainFormLanguage::available(int index) const
{
    return QFileInfo::exists(fileOf(index));
}

void MainFormLanguage::install(int index)
{
    // Qt's first: the translation installed last is asked first, so that the program's own words for Qt's dialogs
    // (the Japanese full-width colons of their captions) stand before Qt's.
    installQtTranslation(index);
    if (!m_translator)
        m_translator = new QTranslator(&m_owner);
    QApplication::removeTranslator(m_translator);
    m_translator->load(fileOf(index));
    QApplication::installTranslator(m_translator);
}

// Qt's own dialogs and buttons (file dialogs, standard buttons) in the window's language; English is
// Qt's own. Without the system's Qt translations they stay English.
void MainFormLanguage::installQtTranslation(int index)
{
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(&m_owner);
    QApplication::removeTranslator(m_qtTranslator);
    const QString name = index == 0 ? QStringLiteral("qtbase_zh_CN")
        : index == 2                ? QStringLiteral("qtbase_ja")
                                    : QString();
    if (!name.isEmpty() && m_qtTranslator->load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(m_qtTranslator);
}
