// The setting wizard's step captions, step tips and navigation button texts.
#include "wizard/wizardsteptexts.h"

#include "ui_settingmanagepage.h"

#include "model/configdata.h"
#include "model/xenum_project.h"
#include "wizard/graphicaloption.h"
#include "wizard/settingmanagepage.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>

// Supplies the wizard's captions, tips and button texts, looked up at each call so that they
// follow the current language. setCaptions remembers the project kind it last showed, and
// retranslate uses that to repeat the captions before it renews the tip and the buttons. The form,
// the configuration and the indicator list are held by reference, so they must outlive this
// object; indicators added to the list later are seen too. Until setCaptions accepts another kind,
// the captions count as those of a General project.
WizardStepTexts::WizardStepTexts(Ui::SettingManagePage &ui, ConfigData &config,
                                 const QVector<GraphicalOption *> &indicators)
    : ui(ui)
    , m_config(config)
    , m_indicators(indicators)
    , m_captionType(int(XEnum::ProjectType::General))
{ }

QString WizardStepTexts::tip(int step) const
{
    const int type = m_config.currentProjectConfig().Type;
    if (type == int(XEnum::ProjectType::Ai))
        return QString();
    // Only the template and tool steps differ by kind: AutoLoc sets its tools in step 2 and merely
    // edits or deletes them in step 3.
    const bool autoLoc = type == int(XEnum::ProjectType::AutoLoc);
    switch (step) {
    case SettingManagePage::CameraStep:
        return QCoreApplication::translate("SettingManagePage", "第1步：设置图像采集参数及相机触发方式。");
    case SettingManagePage::TemplateStep:
        return autoLoc ? QCoreApplication::translate("SettingManagePage", "第2步：添加基准图像并设置工具。")
                       : QCoreApplication::translate("SettingManagePage", "第2步：添加基准图像。");
    case SettingManagePage::ToolStep:
        return autoLoc ? QCoreApplication::translate("SettingManagePage", "第3步：工具列表，可编辑或删除工具。")
                       : QCoreApplication::translate("SettingManagePage", "第3步：选择模板并添加工具，进行任务设定。");
    case SettingManagePage::OutputStep:
        return QCoreApplication::translate("SettingManagePage", "第4步：配置方案内模板和工具的输出相关参数。");
    default:
        return QString();
    }
}

void WizardStepTexts::setCaptions(int projectType)
{
    QStringList captions;
    if (projectType == int(XEnum::ProjectType::General))
        captions = QStringList { QCoreApplication::translate("SettingManagePage", "相机调试"),
                                 QCoreApplication::translate("SettingManagePage", "模板添加"),
                                 QCoreApplication::translate("SettingManagePage", "工具设定"),
                                 QCoreApplication::translate("SettingManagePage", "输出配置") };
    else if (projectType == int(XEnum::ProjectType::AutoLoc))
        captions = QStringList { QCoreApplication::translate("SettingManagePage", "相机调试"),
                                 QCoreApplication::translate("SettingManagePage", "模板配置"),
                                 QCoreApplication::translate("SettingManagePage", "工具添加"),
                                 QCoreApplication::translate("SettingManagePage", "输出配置") };
    else
        return;
    // Reached only for a kind that has captions. For another kind the early return keeps the old
    // value, so retranslate repeats the captions that are still on screen.
    m_captionType = projectType;
    // Stops at the shorter of the two lists, so a list with fewer than four indicators is not read
    // past its end.
    for (int step = 0; step < m_indicators.size() && step < captions.size(); ++step)
        m_indicators.at(step)->setCaption(captions.at(step));
}

QString WizardStepTexts::nextText(int step) const
{
    // Steps count from 0. With four pages, step 3 gives 3 + 1 == 4 and the finishing text, while
    // step 2 gives the text for going on.
    return step + 1 == ui.stackedWidget_SettingPage->count()
        ? QCoreApplication::translate("SettingManagePage", "完成")
        : QCoreApplication::translate("SettingManagePage", "下一步");
}

// A page may borrow again (or retranslate its texts) while it already borrows.
void WizardStepTexts::showButtonTexts(const BtnReuseBody &borrowed, int step)
{
    // The borrowed texts are shown as handed in, without translation here; after a language change
    // the borrowing page has to supply new ones.
    if (borrowed.isReuse) {
        ui.pushButton_next->setText(borrowed.nextText);
        ui.pushButton_previous->setText(borrowed.previousText);
    } else {
        ui.pushButton_next->setText(nextText(step));
        ui.pushButton_previous->setText(QCoreApplication::translate("SettingManagePage", "上一步"));
    }
}

void WizardStepTexts::retranslate(const BtnReuseBody &borrowed, int step)
{
    // The form's texts are those of step 1; show the current step's again, in the new language.
    setCaptions(m_captionType);
    // The tip follows the working project's present kind, whereas the captions follow the
    // remembered one.
    ui.label_tip->setText(tip(step));
    showButtonTexts(borrowed, step);
}
