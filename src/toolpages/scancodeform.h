// The code reading page's form: which control holds which key of the record, loading and writing them, the fold
// buttons and switches, and the reactions of the controls that check what the user entered.
#pragma once

#include "model/scancodedata.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ScanCode;

namespace Ui {
class ScanCode;
}

class ScanCodeForm
{
public:
    // The page's form, built; the page is told of every accepted change (live re-test), tip and warning.
    ScanCodeForm(ScanCode &page, Ui::ScanCode &ui);

    void load(const XStruct::ScanCodeData &scan);
    // The form's values into a code reading record; the hidden filter and grading values are written too.
    void write(XStruct::ScanCodeData &scan) const;

    // Files the OK tip of the judgement shown, when the page has its workspace.
    void fileOkTip();
    // A switch's text again after the form's texts were set anew.
    void retranslateSwitches();

    // The control reactions.
    void foldClicked(QPushButton *button, bool checked);
    void filterSwitchClicked(QRadioButton *button, bool checked);
    void gradingSwitchClicked(QRadioButton *button, bool checked);
    void showSettingPage(bool standard);
    void codeExistsClicked(bool okWhenFound);
    void codeTypeClicked(QCheckBox *box);
    void clampCountText(QLineEdit *edit);
    void judgementShown(int index);

private:
    // A fold button, the widgets it hides while checked and the key of its state.
    struct Fold
    {
        QPushButton *button = nullptr;
        QList<QWidget *> widgets;
        bool XStruct::ScanCodeData::*key = nullptr;
    };
    // An on/off switch, the panel it shows while on (with the fold button that panel has) and its key.
    struct Switch
    {
        QRadioButton *button = nullptr;
        QWidget *panel = nullptr;
        QPushButton *fold = nullptr;
        bool XStruct::ScanCodeData::*key = nullptr;
    };
    struct CheckKey
    {
        QCheckBox *box = nullptr;
        bool XStruct::ScanCodeData::*key = nullptr;
    };
    struct ComboKey
    {
        QComboBox *combo = nullptr;
        qint32 XStruct::ScanCodeData::*key = nullptr;
    };

    void buildTables();
    void setFolded(QPushButton *button, bool folded);
    void showSwitch(QRadioButton *button, bool on);
    void setCodeExists(bool okWhenFound);
    void judgementRangeChanged(bool lowEdited);
    void codeCountRangeFinished(bool lowEdited);
    void emitShowCodeData();

    ScanCode &m_page;
    Ui::ScanCode &m_ui;
    QList<Fold> m_folds;
    QList<Switch> m_switches;
    QList<CheckKey> m_codeTypes;
    QList<ComboKey> m_combos;
    // The last accepted judgement range and code-count filter range, which the range editors fall back to.
    int m_acceptedLow = 1;
    int m_acceptedHigh = 5;
    int m_acceptedCountMin = 1;
    int m_acceptedCountMax = 200;
};
