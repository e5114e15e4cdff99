// Row widget of the project list: thumbnail, state dot, title, time and the row's two buttons or check box.
#pragma once

#include "model/projectindex.h"

#include <QPixmap>
#include <QWidget>

namespace Ui {
class SchemeItems;
}

class SchemeItems : public QWidget
{
    Q_OBJECT
public:
    explicit SchemeItems(ProjectIndex project, QWidget *parent = nullptr);
    ~SchemeItems() override;

    // Redraws everything from the project copy.
    void updateView();
    void setProjectIndex(const ProjectIndex &project);
    const ProjectIndex &projectIndex() const { return m_project; }

    // Current project: green dot and border, its switch button disabled.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    // Selected row: blue border; clearing it falls back to the current-project look.
    void setHighlighted(bool highlighted);
    // Batch mode shows the check box instead of the buttons.
    void setBatchMode(bool on);
    bool isChecked() const;
    void setChecked(bool checked);

Q_SIGNALS:
    void signalActiveItem(QString uuid);
    void signalSwitchSettingItem(QWidget *widget);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyCurrentLook();

    Ui::SchemeItems *ui;
    ProjectIndex m_project;
    bool m_current = false;
    QPixmap m_emptyPicture;
    QPixmap m_dotInUse;
    QPixmap m_dotIdle;
};
