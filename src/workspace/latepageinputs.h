// What a workspace gave its setting wizard and project dialog before either was made.
#pragma once

#include "model/offlineimageinfo.h"

#include <QString>
#include <QVector>

#include <optional>

class IProjectManager;
class ISettingWizard;

// The wizard and the project dialog are made when first asked for; each is handed what the workspace gave it
// meanwhile, so that it starts as one made at once would. GUI thread only.
class LatePageInputs
{
public:
    // True the first time only: each page is made once, however it turned out.
    bool firstWizardAsk();
    bool wizardAsked() const { return m_wizardAsked; }
    bool firstProjectManagerAsk();

    void templateReadyGiven() { m_templateReadyGiven = true; }
    void setLocked(bool locked) { m_locked = locked; }
    void wizardRefreshMissed() { m_wizardRefreshMissed = true; }
    // True while the wizard is still to be made and will be refreshed as it is made.
    bool wizardRefreshedWhenMade() const { return !m_wizardAsked && m_wizardRefreshMissed; }
    void setOutputString(const QString &text) { m_outputString = text; }
    void setProjectContentEnabled(bool enabled) { m_projectContentEnabled = enabled; }
    void projectListLoaded() { m_projectListLoaded = true; }
    // The offline pictures last given by the image page.
    void setOfflineImages(QVector<OfflineImageInfo> images) { m_offlineImages = std::move(images); }
    const QVector<OfflineImageInfo> &offlineImages() const { return m_offlineImages; }

    // hasTemplateImage: the workspace's flag, given when the template state was set at least once.
    void handTo(ISettingWizard &wizard, bool hasTemplateImage) const;
    void handTo(IProjectManager &projects) const;

private:
    bool m_wizardAsked = false;
    bool m_projectManagerAsked = false;
    bool m_templateReadyGiven = false;
    bool m_locked = false;
    bool m_wizardRefreshMissed = false;
    std::optional<QString> m_outputString;
    std::optional<bool> m_projectContentEnabled;
    bool m_projectListLoaded = false; // the model has read a configuration with the project list
    QVector<OfflineImageInfo> m_offlineImages;
};
