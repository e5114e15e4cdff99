// Judgement panel of one text line of the character identification tool: character, length or date rule.
#pragma once

#include "model/ocrdata.h"

#include <QString>
#include <QWidget>

class IToolImagePage;
class QButtonGroup;

namespace Ui {
class OcrJudgmentSetting;
}

// Edits one XStruct::OcrJudgmentParam. The checks of the two patterns only show a message in the page's error line and
// never block: getJudgmentParam returns what the controls hold. The one value the panel computes is DateLocation, set
// only by a date pattern that passes every check and cleared by every edit of that pattern. GUI thread only.
class OcrJudgmentSetting : public QWidget
{
    Q_OBJECT

public:
    // lineNumber counts from 1. The image page is borrowed (null: the date check skips the line count).
    OcrJudgmentSetting(int lineNumber, IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~OcrJudgmentSetting() override;

    int lineNumber() const { return m_lineNumber; }

    // Loads a record without emitting signalValueChanged; both error lines end hidden.
    void setJudgmentParam(const XStruct::OcrJudgmentParam &param);
    XStruct::OcrJudgmentParam getJudgmentParam() const;
    // The owner hides the "line N" title when the tool reads a single line.
    void setIndexLabelVisible(bool visible);

Q_SIGNALS:
    // A length, the system-calendar switch or the allowed error changed; mode switches and pattern edits stay silent.
    void signalValueChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onModeClicked(int id);
    void onLengthMinChanged();
    void onLengthMaxChanged();
    void checkCharPattern(const QString &text);
    void onDatePatternEdited(const QString &text);
    void checkDatePattern();
    void applyLengthOnly(bool lengthOnly);
    void showCharError(const char *message);
    void showDateError(const char *message);
    void retranslate();

    Ui::OcrJudgmentSetting *ui;
    int m_lineNumber;
    IToolImagePage *m_imagePage;
    QButtonGroup *m_modeGroup = nullptr;
    QString m_dateLocation;
    // Source texts of the messages now in the two error lines, kept for a language change.
    const char *m_charError = nullptr;
    const char *m_dateError = nullptr;
};
