// The home page's icons: the buttons' faces and the run button's running and idle look.
#include "home/mainpagelook.h"

#include "ui_mainpage.h"
#include "widgets/repolish.h"

#include <QCoreApplication>

namespace {

// Loads the home page's icons from the resource folder and swaps them as the run state or the
// hovered button changes. The constructor fills the icon members, apply() puts the starting faces
// on the form, and showRunButton() and hover() later choose between them. The form is held by
// reference and must outlive this object.
const char *const ImagePrefix = ":/image/resources/image/";

// Joins the folder and the file name: "icon_run_default.svg" gives
// ":/image/resources/image/icon_run_default.svg".
QIcon pageIcon(const char *name)
{
    return QIcon(QString::fromLatin1(ImagePrefix) + QLatin1String(name));
}

} // namespace

MainPageLook::MainPageLook(Ui::MainPage &ui)
    : ui(ui)
    , m_deleteIcon(pageIcon("icon_delete_default.svg"))
    , m_runIcon(pageIcon("icon_run_default.svg"))
    , m_runOnceIcon(pageIcon("icon_run_default.svg"))
    , m_stopIcon(pageIcon("icon_stop_default.svg"))
    , m_editIcon(pageIcon("icon_edit_default.svg"))
    , m_editSelectedIcon(pageIcon("icon_edit_selected.svg"))
    , m_copyIcon(pageIcon("icon_copy_default.svg"))
    , m_copySelectedIcon(pageIcon("icon_copy_selected.svg"))
    , m_adjustIcon(pageIcon("icon_adjust_default.svg"))
    , m_idlePixmap(QString::fromLatin1(ImagePrefix) + QLatin1String("s_idle.png"))
{ }

void MainPageLook::apply()
{
    ui.pushButton_dataClear->setIcon(m_deleteIcon);
    ui.pushButton_run_once->setIcon(m_runOnceIcon);
    // The button carries the stop icon until showRunButton() sets the face that fits the state.
    ui.pushButton_run_or_stop->setIcon(m_stopIcon);
    ui.pushButton_edit_project->setIcon(m_editIcon);
    ui.pushButton_copy_template->setIcon(m_copyIcon);
    ui.pushButton_edit_current_template->setIcon(m_editIcon);
    ui.label_point->setPixmap(m_idlePixmap);
    ui.pushButton_adjustThreshold->setIcon(m_adjustIcon);
}

void MainPageLook::showRunButton(bool running)
{
    ui.pushButton_run_or_stop->setIcon(running ? m_stopIcon : m_runIcon);
    ui.pushButton_run_or_stop->setText(running ? QCoreApplication::translate("MainPage", "停止运行")
                                               : QCoreApplication::translate("MainPage", "开始运行"));
    // Qt does not re-evaluate style sheet rules on a dynamic property when its value changes, so
    // the property is set first and the repolish follows.
    ui.pushButton_run_or_stop->setProperty("isRunning", running);
    repolish(ui.pushButton_run_or_stop);
}

// Matches watched by pointer; an object that is none of these buttons changes nothing. The cast in
// the last branch holds because watched has just been matched to one of two push buttons.
void MainPageLook::hover(QObject *watched, bool enter)
{
    if (watched == ui.pushButton_dataClear)
        ui.pushButton_dataClear->setIcon(enter ? pageIcon("icon_delete_selected.svg") : m_deleteIcon);
    else if (watched == ui.pushButton_copy_template)
        ui.pushButton_copy_template->setIcon(enter ? m_copySelectedIcon : m_copyIcon);
    else if (watched == ui.pushButton_edit_project || watched == ui.pushButton_edit_current_template)
        static_cast<QPushButton *>(watched)->setIcon(enter ? m_editSelectedIcon : m_editIcon);
}
