// The code reading tool's parameter page: the form, loading a record and the control handlers.
#include "toolpages/scancode.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/edgeroi.h"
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

namespace {

const int CountLimitMax = 300;
const int WarningToastMs = 2000;

} // namespace

ScanCode::ScanCode(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ScanCode)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::ScanCode);
    setTraits(ToolTraits().spinWhileRetesting());
    tool_name = XEnum::toQString(XEnum::ToolType::ScanCode);
    setTitleLabel(ui->label_title_text, tool_name);
    setToolIcon(ui->label_title_icon_scan_code, tool_type);
    styleToolPageScrollArea(ui->scrollArea_standardSetting);
    styleToolPageScrollArea(ui->scrollArea_extensionSetting);

    ui->widget_algorithmTimeout->setMinimum(timeout_min_ms);
    ui->widget_algorithmTimeout->setMaximum(timeout_max_ms);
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
    for (QLineEdit *edit : { ui->lineEdit_oneCodeMaxCount, ui->lineEdit_twoCodeMaxCount })
        edit->setValidator(new QRegularExpressionValidator(countPattern, edit));
    createLiveTestTimer();

    connect(ui->widget_countRange1, &EditableNumberWidget::signalValueChanged, this,
            [this] { judgementRangeChanged(true); });
    connect(ui->widget_countRange2, &EditableNumberWidget::signalValueChanged, this,
            [this] { judgementRangeChanged(false); });
    connect(ui->widget_codeCountMin, &EditableNumberWidget::signalValueFinished, this,
            [this] { codeCountRangeFinished(true); });
    connect(ui->widget_codeCountMax, &EditableNumberWidget::signalValueFinished, this,
            [this] { codeCountRangeFinished(false); });
    connect(ui->widget_algorithmTimeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(this, &ScanCode::signalIsShowCodeData, this, [this](bool show) {
        if (IToolImagePage *page = this->imagePage())
            page->setShowCodeData(show);
    });

    // The filter and grading sections stay hidden; their values still travel with the record.
    for (QWidget *hidden :
         { static_cast<QWidget *>(ui->label_filterCondition), static_cast<QWidget *>(ui->pushButton_filterCondition),
           ui->widget_filterCondition, static_cast<QWidget *>(ui->label_codeLevel), ui->widget_codeLevel })
        hidden->hide();
    buildTables();
}

ScanCode::~ScanCode()
{
    delete ui;
}

void ScanCode::buildTables()
{
    using S = XStruct::ScanCodeData;
    m_folds = {
        { ui->pushButton_scanCodeType, { ui->widget_oneCodeType, ui->widget_twoCodeType }, &S::ScanCodeTypeCollapse },
        { ui->pushButton_algorithmConfiguration,
          { ui->widget_oneCodeConfiguration, ui->widget_twoCodeConfiguration },
          &S::AlgorithmConfigurationCollapse },
        { ui->pushButton_filterCondition, {}, &S::FilterConditionCollapse },
        { ui->pushButton_repeatTimeFilter, { ui->widget_filterTime }, &S::RepeatTimeFilterCollapse },
        { ui->pushButton_repeatQuantityFilter, { ui->widget_filterQuantity }, &S::RepeatQuantityFilterCollapse },
        { ui->pushButton_codeCountFilter, { ui->widget_codeCount }, &S::CodeCountFilterCollapse },
        { ui->pushButton_codeLengthLimit, { ui->widget_codeLengthLimit }, &S::CodeLengthLimitCollapse },
        { ui->pushButton_designationStart, { ui->widget_designationStart }, &S::DesignationStartCollapse },
        { ui->pushButton_designationEnd, { ui->widget_designationEnd }, &S::DesignationEndCollapse },
        { ui->pushButton_mustContain, { ui->widget_mustContain }, &S::MustContainCollapse },
        { ui->pushButton_cannotContain, { ui->widget_cannotContain }, &S::CannotContainCollapse },
        { ui->pushButton_charFormat, { ui->widget_charFormat }, &S::CharFormatCollapse },
    };
    m_switches = {
        { ui->radioButton_repeatTimeFilter, ui->widget_filterTime, ui->pushButton_repeatTimeFilter,
          &S::RepeatTimeFilter },
        { ui->radioButton_repeatQuantityFilter, ui->widget_filterQuantity, ui->pushButton_repeatQuantityFilter,
          &S::RepeatQuantityFilter },
        { ui->radioButton_repeatCodeFilter, nullptr, nullptr, &S::RepeatCodeFilter },
        { ui->radioButton_ngEnableFilter, nullptr, nullptr, &S::NGEnableFilter },
        { ui->radioButton_codeCountFilter, ui->widget_codeCount, ui->pushButton_codeCountFilter, &S::CodeCountFilter },
        { ui->radioButton_codeLengthLimit, ui->widget_codeLengthLimit, ui->pushButton_codeLengthLimit,
          &S::CodeLengthLimit },
        { ui->radioButton_designationStart, ui->widget_designationStart, ui->pushButton_designationStart,
          &S::DesignationStart },
        { ui->radioButton_designationEnd, ui->widget_designationEnd, ui->pushButton_designationEnd,
          &S::DesignationEnd },
        { ui->radioButton_mustContain, ui->widget_mustContain, ui->pushButton_mustContain, &S::MustContain },
        { ui->radioButton_cannotContain, ui->widget_cannotContain, ui->pushButton_cannotContain, &S::CannotContain },
        { ui->radioButton_charFormat, ui->widget_charFormat, ui->pushButton_charFormat, &S::CharFormat },
        { ui->radioButton_oneCodeLevel, ui->widget_oneCodeLevelStandard, nullptr, &S::OneCodeLevelEnable },
        { ui->radioButton_twoCodeLevel, ui->widget_twoCodeLevelStandard, nullptr, &S::TwoCodeLevelEnable },
    };
    m_codeTypes = {
        { ui->checkBox_CODE128, &S::CODE128 },
        { ui->checkBox_CODE39, &S::CODE39 },
        { ui->checkBox_CODE93, &S::CODE93 },
        { ui->checkBox_Interleaved2Of5, &S::Interleaved2Of5 },
        { ui->checkBox_EAN13, &S::EAN13 },
        { ui->checkBox_EAN8, &S::EAN8 },
        { ui->checkBox_PharmaCode, &S::PharmaCode },
        { ui->checkBox_QR, &S::QR },
        { ui->checkBox_DM, &S::DM },
    };
    m_combos = {
        { ui->comboBox_oneCodePolarity, &S::OneCodePolarity },
        { ui->comboBox_code39Check, &S::Code39Check },
        { ui->comboBox_twoCodePolarity, &S::TwoCodePolarity },
        { ui->comboBox_mirrorMode, &S::MirrorMode },
        { ui->comboBox_qrDistortion, &S::QRDistortion },
        { ui->comboBox_qrVersion, &S::QRVersion },
        { ui->comboBox_dmCodeType, &S::DMCodeType },
        { ui->comboBox_dmVersion, &S::DMVersion },
        { ui->comboBox_qrMode, &S::QRMode },
        { ui->comboBox_sortOrder, &S::SortOrder },
        { ui->comboBox_oneCodeLevelStandard, &S::OneCodeLevelStandard },
        { ui->comboBox_twoCodeLevelStandard, &S::TwoCodeLevelStandard },
    };
}

// --- Loading --------------------------------------------------------------------------------------------------

void ScanCode::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                             bool isNewTool)
{
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    loadSettings(record.scanCodeData);
    widgets_ready = true;
    // The tip of the loaded condition, with the loaded range, once.
    fileOkTip();
    Q_EMIT signalButtonsVisible(true, true);
}

void ScanCode::loadSettings(const XStruct::ScanCodeData &scan)
{
    if (scan.ScanCodeDefaultSetting == 0 || scan.ScanCodeDefaultSetting == 1)
        showSettingPage(scan.ScanCodeDefaultSetting == 0);
    for (const Fold &fold : qAsConst(m_folds))
        setFolded(fold.button, scan.*fold.key);
    for (const CheckKey &type : qAsConst(m_codeTypes))
        type.box->setChecked(scan.*type.key);
    ui->lineEdit_oneCodeMaxCount->setText(QString::number(scan.OneCodeMaxCount));
    ui->lineEdit_twoCodeMaxCount->setText(QString::number(scan.TwoCodeMaxCount));
    for (const ComboKey &combo : qAsConst(m_combos)) {
        if (combo.combo != ui->comboBox_oneCodeLevelStandard && combo.combo != ui->comboBox_twoCodeLevelStandard)
            combo.combo->setCurrentIndex(scan.*combo.key);
    }
    // The range first, so that the judgement shows the loaded range.
    ui->widget_countRange1->setValue(scan.CodeCountRangeMin);
    ui->widget_countRange2->setValue(scan.CodeCountRangeMax);
    m_acceptedLow = ui->widget_countRange1->value();
    m_acceptedHigh = ui->widget_countRange2->value();
    ui->widget_algorithmTimeout->setValue(scan.Timeout);
    ui->comboBox_judgmentCondition->setCurrentIndex(scan.JudgmentCondition);
    ui->stackedWidget_codeExistsOrCount->setCurrentIndex(ui->comboBox_judgmentCondition->currentIndex() == 1 ? 1 : 0);
    if (scan.CodeExistsOKNG == 0 || scan.CodeExistsOKNG == 1)
        setCodeExists(scan.CodeExistsOKNG == 0);

    for (const Switch &item : qAsConst(m_switches)) {
        if (item.button == ui->radioButton_oneCodeLevel || item.button == ui->radioButton_twoCodeLevel)
            continue;
        showSwitch(item.button, scan.*item.key);
    }
    ui->lineEdit_filterTime->setText(QString::number(scan.FilterTime));
    ui->lineEdit_filterQuantity->setText(QString::number(scan.FilterQuantity));
    ui->widget_codeCountMin->setValue(scan.CodeCountMin);
    ui->widget_codeCountMax->setValue(scan.CodeCountMax);
    m_acceptedCountMin = ui->widget_codeCountMin->value();
    m_acceptedCountMax = ui->widget_codeCountMax->value();
    ui->lineEdit_codeLengthLimit->setText(scan.CodeLength);
    ui->lineEdit_designationStart->setText(scan.DesignationStartStr);
    ui->lineEdit_designationEnd->setText(scan.DesignationEndStr);
    ui->lineEdit_mustContain->setText(scan.MustContainStr);
    ui->lineEdit_cannotContain->setText(scan.CannotContainStr);
    const QList<QRadioButton *> formats { ui->radioButton_allNumber, ui->radioButton_allChar,
                                          ui->radioButton_numberAndChar };
    if (scan.CharFormatIndex >= 0 && scan.CharFormatIndex < formats.size())
        formats.at(scan.CharFormatIndex)->setChecked(true);

    showSwitch(ui->radioButton_oneCodeLevel, scan.OneCodeLevelEnable);
    emitShowCodeData();
    ui->comboBox_oneCodeLevelStandard->setCurrentIndex(scan.OneCodeLevelStandard);
    showSwitch(ui->radioButton_twoCodeLevel, scan.TwoCodeLevelEnable);
    emitShowCodeData();
    ui->comboBox_twoCodeLevelStandard->setCurrentIndex(scan.TwoCodeLevelStandard);
}

// --- Form helpers ---------------------------------------------------------------------------------------------

void ScanCode::setFolded(QPushButton *button, bool folded)
{
    button->setChecked(folded);
    for (const Fold &fold : qAsConst(m_folds)) {
        if (fold.button != button)
            continue;
        for (QWidget *widget : fold.widgets)
            widget->setVisible(!folded);
    }
}

void ScanCode::showSwitch(QRadioButton *button, bool on)
{
    button->setChecked(on);
    button->setText(on ? tr("开启") : tr("关闭"));
    for (const Switch &item : qAsConst(m_switches)) {
        if (item.button != button)
            continue;
        if (item.fold) {
            // A loaded record keeps its own fold state; a click unfolds the panel exactly while on.
            if (widgets_ready)
                setFolded(item.fold, !on);
        } else if (item.panel) {
            item.panel->setVisible(on);
        }
    }
}

void ScanCode::showSettingPage(bool standard)
{
    ui->stackedWidget_setting->setCurrentWidget(standard ? ui->page_standardSetting : ui->page_extensionSetting);
    ui->pushButton_standard->setChecked(standard);
    ui->pushButton_extension->setChecked(!standard);
}

void ScanCode::setCodeExists(bool okWhenFound)
{
    ui->pushButton_codeExistOK->setChecked(okWhenFound);
    ui->pushButton_codeExistNG->setChecked(!okWhenFound);
}

void ScanCode::fileOkTip()
{
    if (!workspace())
        return;
    const QString tip = ui->comboBox_judgmentCondition->currentIndex() == 1
        ? tr("码数量在%1-%2个范围内OK").arg(m_acceptedLow).arg(m_acceptedHigh)
        : tr("码存在OK");
    workspace()->updateMainPageText(tool_uuid, tip);
}

void ScanCode::emitShowCodeData()
{
    Q_EMIT signalIsShowCodeData(ui->radioButton_oneCodeLevel->isChecked() || ui->radioButton_twoCodeLevel->isChecked());
}

// --- Handlers -------------------------------------------------------------------------------------------------

void ScanCode::codeTypeClicked(QCheckBox *box)
{
    for (const CheckKey &type : qAsConst(m_codeTypes)) {
        if (type.box->isChecked()) {
            restartLiveTest();
            return;
        }
    }
    box->setChecked(true);
    if (workspace())
        workspace()->showWarningToast(tr("读码类型必须至少选择一种！"), WarningToastMs);
}

void ScanCode::clampCountText(QLineEdit *edit)
{
    const int count = edit->text().toInt();
    if (count <= 0)
        edit->setText(QStringLiteral("1"));
    else if (count > CountLimitMax)
        edit->setText(QString::number(CountLimitMax));
    restartLiveTest();
}

void ScanCode::judgementRangeChanged(bool lowEdited)
{
    if (ui->widget_countRange2->value() < ui->widget_countRange1->value()) {
        if (lowEdited)
            ui->widget_countRange1->setValue(m_acceptedLow);
        else
            ui->widget_countRange2->setValue(m_acceptedHigh);
    }
    m_acceptedLow = ui->widget_countRange1->value();
    m_acceptedHigh = ui->widget_countRange2->value();
    if (workspace())
        workspace()->updateMainPageText(tool_uuid,
                                        tr("码数量在%1-%2个范围内OK").arg(m_acceptedLow).arg(m_acceptedHigh));
    restartLiveTest();
}

void ScanCode::codeCountRangeFinished(bool lowEdited)
{
    if (ui->widget_codeCountMax->value() < ui->widget_codeCountMin->value()) {
        if (lowEdited)
            ui->widget_codeCountMin->setValue(m_acceptedCountMin);
        else
            ui->widget_codeCountMax->setValue(m_acceptedCountMax);
    }
    m_acceptedCountMin = ui->widget_codeCountMin->value();
    m_acceptedCountMax = ui->widget_codeCountMax->value();
    restartLiveTest();
}

void ScanCode::foldClicked(QPushButton *button, bool checked)
{
    setFolded(button, checked);
}

void ScanCode::filterSwitchClicked(QRadioButton *button, bool checked)
{
    showSwitch(button, checked);
    restartLiveTest();
}

void ScanCode::gradingSwitchClicked(QRadioButton *button, bool checked)
{
    showSwitch(button, checked);
    emitShowCodeData();
    restartLiveTest();
}

void ScanCode::on_comboBox_judgmentCondition_currentIndexChanged(int index)
{
    ui->stackedWidget_codeExistsOrCount->setCurrentIndex(index == 1 ? 1 : 0);
    // While loading, the tip waits for the loaded range (filed once at the end).
    if (widgets_ready)
        fileOkTip();
    restartLiveTest();
}

void ScanCode::on_pushButton_standard_clicked()
{
    showSettingPage(true);
}

void ScanCode::on_pushButton_extension_clicked()
{
    showSettingPage(false);
}

void ScanCode::on_pushButton_codeExistOK_clicked()
{
    setCodeExists(true);
    restartLiveTest();
}

void ScanCode::on_pushButton_codeExistNG_clicked()
{
    setCodeExists(false);
    restartLiveTest();
}

void ScanCode::on_pushButton_scanCodeType_clicked(bool checked)
{
    foldClicked(ui->pushButton_scanCodeType, checked);
}

void ScanCode::on_pushButton_algorithmConfiguration_clicked(bool checked)
{
    foldClicked(ui->pushButton_algorithmConfiguration, checked);
}

void ScanCode::on_pushButton_filterCondition_clicked(bool checked)
{
    foldClicked(ui->pushButton_filterCondition, checked);
}

void ScanCode::on_pushButton_repeatTimeFilter_clicked(bool checked)
{
    foldClicked(ui->pushButton_repeatTimeFilter, checked);
}

void ScanCode::on_pushButton_repeatQuantityFilter_clicked(bool checked)
{
    foldClicked(ui->pushButton_repeatQuantityFilter, checked);
}

void ScanCode::on_pushButton_codeCountFilter_clicked(bool checked)
{
    foldClicked(ui->pushButton_codeCountFilter, checked);
}

void ScanCode::on_pushButton_codeLengthLimit_clicked(bool checked)
{
    foldClicked(ui->pushButton_codeLengthLimit, checked);
}

void ScanCode::on_pushButton_designationStart_clicked(bool checked)
{
    foldClicked(ui->pushButton_designationStart, checked);
}

void ScanCode::on_pushButton_designationEnd_clicked(bool checked)
{
    foldClicked(ui->pushButton_designationEnd, checked);
}

void ScanCode::on_pushButton_mustContain_clicked(bool checked)
{
    foldClicked(ui->pushButton_mustContain, checked);
}

void ScanCode::on_pushButton_cannotContain_clicked(bool checked)
{
    foldClicked(ui->pushButton_cannotContain, checked);
}

void ScanCode::on_pushButton_charFormat_clicked(bool checked)
{
    foldClicked(ui->pushButton_charFormat, checked);
}

void ScanCode::on_radioButton_repeatTimeFilter_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_repeatTimeFilter, checked);
}

void ScanCode::on_radioButton_repeatQuantityFilter_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_repeatQuantityFilter, checked);
}

void ScanCode::on_radioButton_repeatCodeFilter_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_repeatCodeFilter, checked);
}

void ScanCode::on_radioButton_ngEnableFilter_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_ngEnableFilter, checked);
}

void ScanCode::on_radioButton_codeCountFilter_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_codeCountFilter, checked);
}

void ScanCode::on_radioButton_codeLengthLimit_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_codeLengthLimit, checked);
}

void ScanCode::on_radioButton_designationStart_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_designationStart, checked);
}

void ScanCode::on_radioButton_designationEnd_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_designationEnd, checked);
}

void ScanCode::on_radioButton_mustContain_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_mustContain, checked);
}

void ScanCode::on_radioButton_cannotContain_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_cannotContain, checked);
}

void ScanCode::on_radioButton_charFormat_clicked(bool checked)
{
    filterSwitchClicked(ui->radioButton_charFormat, checked);
}

void ScanCode::on_radioButton_oneCodeLevel_clicked(bool checked)
{
    gradingSwitchClicked(ui->radioButton_oneCodeLevel, checked);
}

void ScanCode::on_radioButton_twoCodeLevel_clicked(bool checked)
{
    gradingSwitchClicked(ui->radioButton_twoCodeLevel, checked);
}

void ScanCode::on_checkBox_CODE128_clicked()
{
    codeTypeClicked(ui->checkBox_CODE128);
}

void ScanCode::on_checkBox_CODE39_clicked()
{
    codeTypeClicked(ui->checkBox_CODE39);
}

void ScanCode::on_checkBox_CODE93_clicked()
{
    codeTypeClicked(ui->checkBox_CODE93);
}

void ScanCode::on_checkBox_Interleaved2Of5_clicked()
{
    codeTypeClicked(ui->checkBox_Interleaved2Of5);
}

void ScanCode::on_checkBox_EAN13_clicked()
{
    codeTypeClicked(ui->checkBox_EAN13);
}

void ScanCode::on_checkBox_EAN8_clicked()
{
    codeTypeClicked(ui->checkBox_EAN8);
}

void ScanCode::on_checkBox_PharmaCode_clicked()
{
    codeTypeClicked(ui->checkBox_PharmaCode);
}

void ScanCode::on_checkBox_QR_clicked()
{
    codeTypeClicked(ui->checkBox_QR);
}

void ScanCode::on_checkBox_DM_clicked()
{
    codeTypeClicked(ui->checkBox_DM);
}

void ScanCode::on_lineEdit_oneCodeMaxCount_editingFinished()
{
    clampCountText(ui->lineEdit_oneCodeMaxCount);
}

void ScanCode::on_lineEdit_twoCodeMaxCount_editingFinished()
{
    clampCountText(ui->lineEdit_twoCodeMaxCount);
}

// The remaining controls are read when a test or confirm runs; a change only restarts the live re-test.
void ScanCode::on_comboBox_oneCodePolarity_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_code39Check_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_twoCodePolarity_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_mirrorMode_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_qrDistortion_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_qrVersion_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_dmCodeType_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_dmVersion_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_qrMode_currentIndexChanged(int)
{
    restartLiveTest();
}

void ScanCode::on_comboBox_sortOrder_currentIndexChanged(int)
{
    restartLiveTest();
}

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
    edit_enabled = enabled;
    config()->setIsTrainOK(true);
}

void ScanCode::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

bool ScanCode::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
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
        ui->retranslateUi(this);
        setTitleLabel(ui->label_title_text, tool_name);
        // The form's texts read "off"; a switch that is on says so again.
        for (const Switch &item : qAsConst(m_switches))
            item.button->setText(item.button->isChecked() ? tr("开启") : tr("关闭"));
    }
    ToolWidget::changeEvent(event);
}
