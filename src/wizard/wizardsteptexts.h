// The setting wizard's step captions, step tips and navigation button texts.
#pragma once

#include "model/btnreusebody.h"

#include <QString>
#include <QVector>

class ConfigData;
class GraphicalOption;

namespace Ui {
class SettingManagePage;
}

// Texts in the wizard's translation context, so that a language change shows them again. GUI thread.
class WizardStepTexts
{
public:
    // indicators: the four step indicators, in step order.
    WizardStepTexts(Ui::SettingManagePage &ui, ConfigData &config, const QVector<GraphicalOption *> &indicators);

    // The four indicators' captions for the kind of project; other kinds keep the captions they have.
    void setCaptions(int projectType);
    // The tip of the step for the working project's kind; empty for an AI project.
    QString tip(int step) const;
    // "完成" on the last step, else "下一步".
    QString nextText(int step) const;
    // The borrowing page's texts while it borrows the buttons, else the step's own, in the current language.
    void showButtonTexts(const BtnReuseBody &borrowed, int step);
    // After the form's retranslation: captions, tip and buttons of the step again.
    void retranslate(const BtnReuseBody &borrowed, int step);

private:
    Ui::SettingManagePage &ui;
    ConfigData &m_config;
    const QVector<GraphicalOption *> &m_indicators;
    int m_captionType; // the kind of project the captions were set for
};
