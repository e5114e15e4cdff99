// The program's translations: its own texts and Qt's, in Chinese, English or Japanese.
#pragma once

#include <QString>

class QObject;
class QTranslator;

// The translators are children of owner. GUI thread.
class MainFormLanguage
{
public:
    explicit MainFormLanguage(QObject &owner);

    // 0 Chinese, 1 English, 2 Japanese; false when the program's translation file of index is missing.
    bool available(int index) const;
    // Replaces the installed translations with those of index.
    void install(int index);

private:
    QString fileOf(int index) const;
    void installQtTranslation(int index);

    QObject &m_owner;
    QString m_folder;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr; // Qt's own texts in the chosen language
};
