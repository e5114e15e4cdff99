// The code reading tool's parameter page: the form, loading a record and the control handlers.
#include "toolpages/scancode.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/edgeroi.h"
#include "toolpages/scancodeform.h"
#include "toolpages/toolpagestyle.h"
#include "ui_scancode.h"
#include "widgets/editablenumberwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// Connects the widgets of the code reading page to a ScanCodeForm, which does the work on the
// controls. The constructor sets limits and validators, then builds the form; updateWindows fills
// it from a record. User actions arrive in slots named after their widgets, which either pass the
// widget to the form or restart the live re-test directly. The slots use m_form without a null
// check, so the form must exist before any of them can run.
ScanCode::ScanCode(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ScanCode)
{
    // Besides creating the widgets, the generated code connects the on_<widget>_<signal> slots by
    // name. Renaming a widget in the form without its slot still compiles, but the slot is no
    // longer called.
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::ScanCode);
    setTraits(ToolTraits().spinWhileRetesting());
    // A starting name from the tool type; updateWindows replaces it with the name in the record.
    tool_name = XEnum::toQString(XEnum::ToolType::ScanCode);
    setTitleLabel(ui->label_title_text, tool_name);
    setToolIcon(ui->label_title_icon_scan_code, tool_type);
    styleToolPageScrollArea(ui->scrollArea_standardSetting);
    styleToolPageScrollArea(ui->scrollArea_extensionSetting);

    // Both limits are set here, before a record is loaded into the form.
    ui->widget_algorithmTimeout->setMinimum(timeout_min_ms);
    ui->widget_algorithmTimeout->setMaximum(timeout_max_ms);
    // These two editors accept 0, unlike the code count pair below, which starts at 1.
    for (EditableNumberWidget *range : { ui->widget_countRange1, ui->widget_countRange2 }) {
        range->setMinimum(0);
        range->setMaximum(20);
    }
    for (EditableNumberWidget *range : { ui->widget_codeCountMin, ui->widget_codeCountMax }) {
        range->setMinimum(1);
        range->setMaximum(200);
    }
    // Empty, or a whole number from 1 to 9999 without a leading zero.
    const QRegularExpression countPattern(QStringLiteral("\\s{0}|^[1-9]|[1-9]\\d|[1-9]\\d\\d|[1-9]\\d\\d\\d$"));
    // Each edit gets a validator of its own and is its parent, so the two are deleted together.
    // The validator restricts what can be typed; clampCountText then handles the finished text.
    for (QLineEdit *edit : { ui->lineEdit_oneCodeMaxCount, ui->lineEdit_twoCodeMaxCount })
        edit->setValidator(new QRegularExpressionValidator(countPattern, edit));
    // Made before the first connection to restartLiveTest, so the timer exists by the time a
    // control can restart it.
    createLiveTestTimer();

    // Connected by hand, whereas most controls on this page reach their handlers through slot
    // names.
    connect(ui->widget_algorithmTimeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    // The image page is looked up each time the signal arrives, and the request is dropped when
    // there is none.
    connect(this, &ScanCode::signalIsShowCodeData, this, [this](bool show) {
        if (IToolImagePage *page = this->imagePage())
            page->setShowCodeData(show);
    });

    // The filter and grading sections stay hidden; their values still travel with the record.
    for (QWidget *hidden :
         { static_cast<QWidget *>(ui->label_filterCondition), static_cast<QWidget *>(ui->pushButton_filterCondition),
           ui->widget_filterCondition, static_cast<QWidget *>(ui->label_codeLevel), ui->widget_codeLevel })
        hidden->hide();
    // Comes last, so the form receives widgets that already have their limits, validators and
    // visibility. Any new set-up that could trigger a slot using m_form belongs after this line.
    m_form = std::make_unique<ScanCodeForm>(*this, *ui);
}

// This body runs before the members are destroyed, so m_form is still alive when ui is deleted.
// The destructor of ScanCodeForm must therefore not use the ui object it was given.
ScanCode::~ScanCode()
{
    delete ui;
}

// --- Loading --------------------------------------------------------------------------------------------------

void ScanCode::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                             bool isNewTool)
{
    // Runs before anything is shown, so the common loading state is in place when the controls
    // start to change.
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    // Kept as a member because changeEvent needs it to restore the title after a language change.
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    m_form->load(record.scanCodeData);
    // Set only once the controls hold the record, so the flag does not announce a half-filled
    // page.
    widgets_ready = true;
    // The tip of the loaded condition, with the loaded range, once.
    m_form->fileOkTip();
    Q_EMIT signalButtonsVisible(true, true);
}

// --- Handlers -------------------------------------------------------------------------------------------------

void ScanCode::on_comboBox_judgmentCondition_currentIndexChanged(int index)
{
    // This signal also fires when code changes the index, so loading a record can lead here as
    // well as a user's choice.
    m_form->judgementShown(index);
}

// The two page buttons share one form method: true selects the standard settings and false the
// extension settings.
void ScanCode::on_pushButton_standard_clicked()
{
    m_form->showSettingPage(true);
}

void ScanCode::on_pushButton_extension_clicked()
{
    m_form->showSettingPage(false);
}

// OK and NG are the two answers to one question, so both go to the same method with opposite
// flags.
void ScanCode::on_pushButton_codeExistOK_clicked()
{
    m_form->codeExistsClicked(true);
}

void ScanCode::on_pushButton_codeExistNG_clicked()
{
    m_form->codeExistsClicked(false);
}

// Each fold handler passes its own button along with the new checked state. The pointer tells the
// form which section is meant, so a copied handler must have its button changed too.
void ScanCode::on_pushButton_scanCodeType_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_scanCodeType, checked);
}

void ScanCode::on_pushButton_algorithmConfiguration_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_algorithmConfiguration, checked);
}

void ScanCode::on_pushButton_filterCondition_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_filterCondition, checked);
}

void ScanCode::on_pushButton_repeatTimeFilter_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_repeatTimeFilter, checked);
}

void ScanCode::on_pushButton_repeatQuantityFilter_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_repeatQuantityFilter, checked);
}

void ScanCode::on_pushButton_codeCountFilter_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_codeCountFilter, checked);
}

void ScanCode::on_pushButton_codeLengthLimit_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_codeLengthLimit, checked);
}

void ScanCode::on_pushButton_designationStart_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_designationStart, checked);
}

void ScanCode::on_pushButton_designationEnd_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_designationEnd, checked);
}

void ScanCode::on_pushButton_mustContain_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_mustContain, checked);
}

void ScanCode::on_pushButton_cannotContain_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_cannotContain, checked);
}

void ScanCode::on_pushButton_charFormat_clicked(bool checked)
{
    m_form->foldClicked(ui->pushButton_charFormat, checked);
}

// Switch handlers follow the same pattern, but go to filterSwitchClicked rather than foldClicked:
// opening a section and turning its filter on are separate actions. The clicked signal comes from
// user clicks, not from setChecked, so restoring a switch from a record does not run these.
void ScanCode::on_radioButton_repeatTimeFilter_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_repeatTimeFilter, checked);
}

void ScanCode::on_radioButton_repeatQuantityFilter_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_repeatQuantityFilter, checked);
}

void ScanCode::on_radioButton_repeatCodeFilter_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_repeatCodeFilter, checked);
}

void ScanCode::on_radioButton_ngEnableFilter_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_ngEnableFilter, checked);
}

void ScanCode::on_radioButton_codeCountFilter_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_codeCountFilter, checked);
}

void ScanCode::on_radioButton_codeLengthLimit_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_codeLengthLimit, checked);
}

void ScanCode::on_radioButton_designationStart_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_designationStart, checked);
}

void ScanCode::on_radioButton_designationEnd_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_designationEnd, checked);
}

void ScanCode::on_radioButton_mustContain_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_mustContain, checked);
}

void ScanCode::on_radioButton_cannotContain_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_cannotContain, checked);
}

void ScanCode::on_radioButton_charFormat_clicked(bool checked)
{
    m_form->filterSwitchClicked(ui->radioButton_charFormat, checked);
}

// The two grading switches have a form method of their own and do not pass through the filter
// handling.
void ScanCode::on_radioButton_oneCodeLevel_clicked(bool checked)
{
    m_form->gradingSwitchClicked(ui->radioButton_oneCodeLevel, checked);
}

void ScanCode::on_radioButton_twoCodeLevel_clicked(bool checked)
{
    m_form->gradingSwitchClicked(ui->radioButton_twoCodeLevel, checked);
}

// The code type handlers pass only the box. Its checked state has already changed when clicked is
// emitted, so the form can read it from the pointer.
void ScanCode::on_checkBox_CODE128_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_CODE128);
}

void ScanCode::on_checkBox_CODE39_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_CODE39);
}

void ScanCode::on_checkBox_CODE93_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_CODE93);
}

void ScanCode::on_checkBox_Interleaved2Of5_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_Interleaved2Of5);
}

void ScanCode::on_checkBox_EAN13_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_EAN13);
}

void ScanCode::on_checkBox_EAN8_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_EAN8);
}

void ScanCode::on_checkBox_PharmaCode_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_PharmaCode);
}

void ScanCode::on_checkBox_QR_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_QR);
}

void ScanCode::on_checkBox_DM_clicked()
{
    m_form->codeTypeClicked(ui->checkBox_DM);
}

// Editing finishes on Return or when the edit loses focus, so a half-typed number is not clamped.
void ScanCode::on_lineEdit_oneCodeMaxCount_editingFinished()
{
    m_form->clampCountText(ui->lineEdit_oneCodeMaxCount);
}

void ScanCode::on_lineEdit_twoCodeMaxCount_editingFinished()
{
    m_form->clampCountText(ui->lineEdit_twoCodeMaxCount);
}

// The remaining controls are read when a test or confirm runs; a change only restarts the live re-test.
void ScanCode::on_comboBox_oneCodePolarity_currentIndexChanged(int index)
{
    // The new index is not needed here, since nothing is stored at this point. As these signals
    // also follow changes made by code, filling the combo boxes can restart the test too.
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_code39Check_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_twoCodePolarity_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_mirrorMode_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_qrDistortion_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_qrVersion_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_dmCodeType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_dmVersion_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_qrMode_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

void ScanCode::on_comboBox_sortOrder_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    restartLiveTest();
}

// Restarting when editing finishes, rather than on each keystroke, keeps partly typed values from
// starting tests.
void ScanCode::on_lineEdit_filterTime_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_filterQuantity_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_codeLengthLimit_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_designationStart_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_designationEnd_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_mustContain_editingFinished()
{
    restartLiveTest();
}

void ScanCode::on_lineEdit_cannotContain_editingFinished()
{
    restartLiveTest();
}

// The three character format choices share one reaction. Only the clicked button reports, so one
// choice restarts the test once.
void ScanCode::on_radioButton_allNumber_clicked()
{
    restartLiveTest();
}

void ScanCode::on_radioButton_allChar_clicked()
{
    restartLiveTest();
}

void ScanCode::on_radioButton_numberAndChar_clicked()
{
    restartLiveTest();
}

// --- Page operations ------------------------------------------------------------------------------------------

void ScanCode::setEditEnabled(bool enabled)
{
    // Only stores the flag; no control is enabled or disabled here.
    edit_enabled = enabled;
    // Marks training as done whichever way editing is switched, in line with isTrainRequired
    // returning false.
    config()->setIsTrainOK(true);
}

void ScanCode::showJudgeResult(int score)
{
    // The score is not used on this page; the arrival of a result just completes the single
    // offline test.
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

bool ScanCode::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // Every requested type gets the same region, and the call always reports success. Without an
    // image page the size passed on is an invalid QSize, so centredQuarterRoi has to cope with
    // that.
    Q_UNUSED(roiType)
    out = centredQuarterRoi(imagePage() ? imagePage()->imageSize() : QSize(), 0.0,
                            XEnum::toQString(XEnum::ToolType::ScanCode));
    return true;
}

void ScanCode::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void ScanCode::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Rewrites all texts defined in the form, including the title, so the two calls after it
        // must stay after it.
        ui->retranslateUi(this);
        // Puts the tool's name back over the form's own title text. The name itself is not
        // translated again.
        setTitleLabel(ui->label_title_text, tool_name);
        m_form->retranslateSwitches();
    }
    // Called for every event, including the language change handled above, so the base class can
    // still react to it.
    ToolWidget::changeEvent(event);
}
