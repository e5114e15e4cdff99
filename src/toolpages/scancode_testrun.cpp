// The code reading page's records and test runs: the form into a record, confirm, the orders and the single test.
#include "toolpages/scancode.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"
#include "ui_scancode.h"
#include "widgets/editablenumberwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

void ScanCode::writeSettings(XStruct::ScanCodeData &scan) const
{
    scan.ScanCodeDefaultSetting = ui->pushButton_standard->isChecked() ? 0 : 1;
    for (const Fold &fold : m_folds)
        scan.*fold.key = fold.button->isChecked();
    for (const CheckKey &type : m_codeTypes)
        scan.*type.key = type.box->isChecked();
    for (const Switch &item : m_switches)
        scan.*item.key = item.button->isChecked();
    for (const ComboKey &combo : m_combos)
        scan.*combo.key = combo.combo->currentIndex();
    // A text that is not a number goes out as 0.
    scan.OneCodeMaxCount = ui->lineEdit_oneCodeMaxCount->text().toInt();
    scan.TwoCodeMaxCount = ui->lineEdit_twoCodeMaxCount->text().toInt();
    scan.FilterTime = ui->lineEdit_filterTime->text().toInt();
    scan.FilterQuantity = ui->lineEdit_filterQuantity->text().toInt();
    scan.JudgmentCondition = ui->comboBox_judgmentCondition->currentIndex();
    scan.CodeExistsOKNG = ui->pushButton_codeExistOK->isChecked() ? 0 : 1;
    scan.CodeCountRangeMin = ui->widget_countRange1->value();
    scan.CodeCountRangeMax = ui->widget_countRange2->value();
    scan.Timeout = ui->widget_algorithmTimeout->value();
    scan.CodeCountMin = ui->widget_codeCountMin->value();
    scan.CodeCountMax = ui->widget_codeCountMax->value();
    scan.CodeLength = ui->lineEdit_codeLengthLimit->text();
    scan.DesignationStartStr = ui->lineEdit_designationStart->text();
    scan.DesignationEndStr = ui->lineEdit_designationEnd->text();
    scan.MustContainStr = ui->lineEdit_mustContain->text();
    scan.CannotContainStr = ui->lineEdit_cannotContain->text();
    if (ui->radioButton_allNumber->isChecked())
        scan.CharFormatIndex = 0;
    else if (ui->radioButton_allChar->isChecked())
        scan.CharFormatIndex = 1;
    else if (ui->radioButton_numberAndChar->isChecked())
        scan.CharFormatIndex = 2;
}

void ScanCode::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    writeSettings(record.scanCodeData);
    record.RoiDataList = rois;
}

void ScanCode::confirm()
{
    prepareRunRecords(false,
                      [this](XStruct::ToolData &record, const XStruct::RoiDataList &rois) { writeBack(record, rois); });
}

TestOrder ScanCode::testOrder(TestKind kind) const
{
    TestOrder how
        = familyTestOrder(kind, order(XEnum::OrderKey::AlgorScanCodeOnce), order(XEnum::OrderKey::AlgorScanCodeCycle));
    if (kind == TestKind::Offline)
        how.records = TestRecords::Project;
    return how;
}

void ScanCode::testSent(TestKind kind, int sent)
{
    if (kind == TestKind::Single && sent > 0 && config())
        config()->setIsTrainOK(true);
}
