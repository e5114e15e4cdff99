// The character identification page's judgement panels: one rule per text line, as many shown as the tool reads
// lines, and the line count they were last shown for.
#pragma once

#include "model/ocrdata.h"

#include <QVector>

class CharIdentify;
class IToolImagePage;
class OcrJudgmentSetting;
class QVBoxLayout;
class QWidget;

class CharJudgmentPanels
{
public:
    static constexpr int PanelCount = 5;

    // Five panels at the top of the host's layout, line 1 first and only it shown; a changed rule restarts the
    // page's live re-test.
    CharJudgmentPanels(CharIdentify &page, IToolImagePage *imagePage, QWidget *host, QVBoxLayout *layout);

    // Panels for lines shown, at most five; a line below the count last shown with a rule in rules gets it, the
    // others the default rule.
    void show(int lines, const QVector<XStruct::OcrJudgmentParam> &rules);
    // The rules of the first lines panels (at most five), line 1 first.
    QVector<XStruct::OcrJudgmentParam> rules(int lines) const;
    // The rules of the lines now shown.
    QVector<XStruct::OcrJudgmentParam> rulesOnScreen() const { return rules(m_currentReadLines); }

    void setCurrentReadLines(int lines) { m_currentReadLines = lines; }
    // A new line count in the read-lines combo counts only while armed: not while loading or retranslating.
    bool readLinesArmed() const { return m_readLinesArmed; }
    void setReadLinesArmed(bool armed) { m_readLinesArmed = armed; }
    const QVector<OcrJudgmentSetting *> &panels() const { return m_panels; }

private:
    QVector<OcrJudgmentSetting *> m_panels;
    // The line count the panels were last shown for.
    int m_currentReadLines = 1;
    bool m_readLinesArmed = false;
};
