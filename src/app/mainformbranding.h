// The main window's branding: title and logo from the settings, the version file, and the clean-up
// of old files that goes with the start-up.
#pragma once

#include <QString>

class QImage;
class QLabel;
class QWidget;

// GUI thread.
class MainFormBranding
{
public:
    MainFormBranding(QWidget &window, QLabel &title, QLabel &logo);

    // Shows the logo at the label's height with the image's proportions; returns the scale factor.
    double showLogo(const QImage &image);
    // The title and logo the settings name; empties the recycle folder and keeps the newest crash dumps.
    void applyAndCleanUp();
    void readVersionFile();

    QString versionText() const { return m_versionText; }
    QString versionDate() const { return m_versionDate; }

private:
    QWidget &m_window;
    QLabel &m_title;
    QLabel &m_logo;
    QString m_versionText;
    QString m_versionDate;
};
