// The character identification page's judgement panels.
#include "toolpages/charjudgmentpanels.h"

#include "toolpages/charidentify.h"
#include "toolpages/ocrjudgmentsetting.h"

#include <QVBoxLayout>

#include <algorithm>

// Creates one panel per possible text line up front; later calls only show, hide and refill them.
// show() applies rules for a line count, rules() reads them back, and an edit in a panel reaches
// the page's slotValueChanged(). Rows at or above m_currentReadLines count as new, so when that
// count is updated decides which rules are kept.
CharJudgmentPanels::CharJudgmentPanels(CharIdentify &page, IToolImagePage *imagePage, QWidget *host,
                                       QVBoxLayout *layout)
{
    for (int line = 1; line <= PanelCount; ++line) {
        auto *panel = new OcrJudgmentSetting(line, imagePage, host);
        QObject::connect(panel, &OcrJudgmentSetting::signalValueChanged, &page, &CharIdentify::slotValueChanged);
        layout->insertWidget(line - 1, panel);
        panel->setVisible(line == 1);
        m_panels.append(panel);
    }
    m_panels.first()->setIndexLabelVisible(false);
}

void CharJudgmentPanels::show(int lines, const QVector<XStruct::OcrJudgmentParam> &rules)
{
    const int shown = std::clamp(lines, 0, int(PanelCount));
    for (int i = 0; i < shown; ++i) {
        OcrJudgmentSetting *panel = m_panels.at(i);
        panel->show();
        panel->setIndexLabelVisible(true);
        // Going from 2 lines to 4, rows 0 and 1 take their given rules and rows 2 and 3 the
        // default; the size check covers a shorter list.
        if (i < m_currentReadLines && i < rules.size())
            panel->setJudgmentParam(rules.at(i));
        else
            panel->setJudgmentParam(XStruct::OcrJudgmentParam());
    }
    for (int i = shown; i < PanelCount; ++i)
        m_panels.at(i)->hide();
    if (lines <= 1)
        m_panels.first()->setIndexLabelVisible(false);
}

QVector<XStruct::OcrJudgmentParam> CharJudgmentPanels::rules(int lines) const
{
    QVector<XStruct::OcrJudgmentParam> rules;
    for (int i = 0; i < std::min(lines, int(PanelCount)); ++i)
        rules.append(m_panels.at(i)->getJudgmentParam());
    return rules;
}
