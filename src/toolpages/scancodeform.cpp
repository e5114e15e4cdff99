// The code reading page's form: the key tables, loading and writing a record, folds, switches and the checks of the
// count limits, the code types and the two count ranges.
#include "toolpages/scancodeform.h"

#include "tooledit/tooleditworkspace.h"
#include "toolpages/scancode.h"
#include "ui_scancode.h"
#include "widgets/editablenumberwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Ceiling for a typed count limit, applied in clampCountText. load puts a stored count into its
// field as it stands.
const int CountLimitMax = 300;
const int WarningToastMs = 2000;

// A free function has no tr(), so the context is named by hand and must stay "ScanCode" for the
// translations to be found. The lookup happens at the call, so a button keeps its old language
// until showSwitch or retranslateSwitches sets its text again.
QString switchText(bool on)
{
    return on ? QCoreApplication::translate("ScanCode", "开启") : QCoreApplication::translate("ScanCode", "关闭");
}

// A range whose high end fell below its low end gets the edited end back; equal ends are accepted. The editors'
// values then become the accepted range.
void acceptRange(EditableNumberWidget *low, EditableNumberWidget *high, bool lowEdited, int &acceptedLow,
                 int &acceptedHigh)
{
    // With 1 to 5 accepted, typing 8 as the low end gives 5 < 8, so the low editor goes back to 1
    // and the high end stays 5. Typing 5 as the low end passes, since only a strictly smaller high
    // end is refused.
    if (high->value() < low->value()) {
        if (lowEdited)
            low->setValue(acceptedLow);
        else
            high->setValue(acceptedHigh);
    }
    // Read from the editors after any reset, so the accepted pair matches what is on screen. The
    // two references are the form's members, and the next edit falls back to them.
    acceptedLow = low->value();
    acceptedHigh = high->value();
}

} // namespace

// The form's widgets must exist before this runs: their pointers are used in the connections and
// copied into the tables. The class is no QObject, so the page serves as context and the
// connections end with it. The lambdas hold a bare pointer to this form, which therefore has to
// live as long as the editors can signal.
ScanCodeForm::ScanCodeForm(ScanCode &page, Ui::ScanCode &ui)
    : m_page(page)
    , m_ui(ui)
{
    // The judgement range reacts to each signalled change, because the OK tip in the workspace has
    // to follow it.
    QObject::connect(m_ui.widget_countRange1, &EditableNumberWidget::signalValueChanged, &m_page,
                     [this] { judgementRangeChanged(true); });
    QObject::connect(m_ui.widget_countRange2, &EditableNumberWidget::signalValueChanged, &m_page,
                     [this] { judgementRangeChanged(false); });
    // The code-count filter waits for signalValueFinished, so its ends are compared when an edit
    // is complete and not on values in between. No tip depends on this range.
    QObject::connect(m_ui.widget_codeCountMin, &EditableNumberWidget::signalValueFinished, &m_page,
                     [this] { codeCountRangeFinished(true); });
    QObject::connect(m_ui.widget_codeCountMax, &EditableNumberWidget::signalValueFinished, &m_page,
                     [this] { codeCountRangeFinished(false); });
    // load, write, the folds and the switches all walk these tables, so they are filled before any
    // of those can be called.
    buildTables();
}

// Ties each control to a field of ScanCodeData through a member pointer. load reads the field with
// scan.*key and write sets it the same way, so one new row covers both directions. A control
// without a row needs its own line in load and in write.
void ScanCodeForm::buildTables()
{
    using S = XStruct::ScanCodeData;
    // Checked means folded, and the key stores that state. The filter condition row has no
    // widgets, so setFolded changes only its button, while write still saves the state.
    m_folds = {
        { m_ui.pushButton_scanCodeType,
          { m_ui.widget_oneCodeType, m_ui.widget_twoCodeType },
          &S::ScanCodeTypeCollapse },
        { m_ui.pushButton_algorithmConfiguration,
          { m_ui.widget_oneCodeConfiguration, m_ui.widget_twoCodeConfiguration },
          &S::AlgorithmConfigurationCollapse },
        { m_ui.pushButton_filterCondition, {}, &S::FilterConditionCollapse },
        { m_ui.pushButton_repeatTimeFilter, { m_ui.widget_filterTime }, &S::RepeatTimeFilterCollapse },
        { m_ui.pushButton_repeatQuantityFilter, { m_ui.widget_filterQuantity }, &S::RepeatQuantityFilterCollapse },
        { m_ui.pushButton_codeCountFilter, { m_ui.widget_codeCount }, &S::CodeCountFilterCollapse },
        { m_ui.pushButton_codeLengthLimit, { m_ui.widget_codeLengthLimit }, &S::CodeLengthLimitCollapse },
        { m_ui.pushButton_designationStart, { m_ui.widget_designationStart }, &S::DesignationStartCollapse },
        { m_ui.pushButton_designationEnd, { m_ui.widget_designationEnd }, &S::DesignationEndCollapse },
        { m_ui.pushButton_mustContain, { m_ui.widget_mustContain }, &S::MustContainCollapse },
        { m_ui.pushButton_cannotContain, { m_ui.widget_cannotContain }, &S::CannotContainCollapse },
        { m_ui.pushButton_charFormat, { m_ui.widget_charFormat }, &S::CharFormatCollapse },
    };
    // Three kinds of row share this table. With a fold button, the panel is shown through
    // setFolded; with a panel alone, showSwitch sets its visibility directly; with neither, only
    // the button's check and text change. A panel with a fold button must also stand in that
    // button's row of m_folds, or switching would not show it.
    m_switches = {
        { m_ui.radioButton_repeatTimeFilter, m_ui.widget_filterTime, m_ui.pushButton_repeatTimeFilter,
          &S::RepeatTimeFilter },
        { m_ui.radioButton_repeatQuantityFilter, m_ui.widget_filterQuantity, m_ui.pushButton_repeatQuantityFilter,
          &S::RepeatQuantityFilter },
        { m_ui.radioButton_repeatCodeFilter, nullptr, nullptr, &S::RepeatCodeFilter },
        { m_ui.radioButton_ngEnableFilter, nullptr, nullptr, &S::NGEnableFilter },
        { m_ui.radioButton_codeCountFilter, m_ui.widget_codeCount, m_ui.pushButton_codeCountFilter,
          &S::CodeCountFilter },
        { m_ui.radioButton_codeLengthLimit, m_ui.widget_codeLengthLimit, m_ui.pushButton_codeLengthLimit,
          &S::CodeLengthLimit },
        { m_ui.radioButton_designationStart, m_ui.widget_designationStart, m_ui.pushButton_designationStart,
          &S::DesignationStart },
        { m_ui.radioButton_designationEnd, m_ui.widget_designationEnd, m_ui.pushButton_designationEnd,
          &S::DesignationEnd },
        { m_ui.radioButton_mustContain, m_ui.widget_mustContain, m_ui.pushButton_mustContain, &S::MustContain },
        { m_ui.radioButton_cannotContain, m_ui.widget_cannotContain, m_ui.pushButton_cannotContain, &S::CannotContain },
        { m_ui.radioButton_charFormat, m_ui.widget_charFormat, m_ui.pushButton_charFormat, &S::CharFormat },
        { m_ui.radioButton_oneCodeLevel, m_ui.widget_oneCodeLevelStandard, nullptr, &S::OneCodeLevelEnable },
        { m_ui.radioButton_twoCodeLevel, m_ui.widget_twoCodeLevelStandard, nullptr, &S::TwoCodeLevelEnable },
    };
    // codeTypeClicked also uses this table to keep at least one type checked, so a new code type
    // needs a row here to count towards that rule.
    m_codeTypes = {
        { m_ui.checkBox_CODE128, &S::CODE128 },
        { m_ui.checkBox_CODE39, &S::CODE39 },
        { m_ui.checkBox_CODE93, &S::CODE93 },
        { m_ui.checkBox_Interleaved2Of5, &S::Interleaved2Of5 },
        { m_ui.checkBox_EAN13, &S::EAN13 },
        { m_ui.checkBox_EAN8, &S::EAN8 },
        { m_ui.checkBox_PharmaCode, &S::PharmaCode },
        { m_ui.checkBox_QR, &S::QR },
        { m_ui.checkBox_DM, &S::DM },
    };
    // The record keeps the position of the entry, not its text. Reordering the entries of one of
    // these boxes, or inserting one before the end, changes what stored records mean.
    m_combos = {
        { m_ui.comboBox_oneCodePolarity, &S::OneCodePolarity },
        { m_ui.comboBox_code39Check, &S::Code39Check },
        { m_ui.comboBox_twoCodePolarity, &S::TwoCodePolarity },
        { m_ui.comboBox_mirrorMode, &S::MirrorMode },
        { m_ui.comboBox_qrDistortion, &S::QRDistortion },
        { m_ui.comboBox_qrVersion, &S::QRVersion },
        { m_ui.comboBox_dmCodeType, &S::DMCodeType },
        { m_ui.comboBox_dmVersion, &S::DMVersion },
        { m_ui.comboBox_qrMode, &S::QRMode },
        { m_ui.comboBox_sortOrder, &S::SortOrder },
        { m_ui.comboBox_oneCodeLevelStandard, &S::OneCodeLevelStandard },
        { m_ui.comboBox_twoCodeLevelStandard, &S::TwoCodeLevelStandard },
    };
}

// Puts a record into the controls. The order counts: folds come before switches, and each grading
// switch is followed by its signal and then its level box. Calls that depend on widgets_ready,
// such as folding from showSwitch, hold back while the page has that flag unset.
void ScanCodeForm::load(const XStruct::ScanCodeData &scan)
{
    // 0 selects the standard page and 1 the extension page. Any other number leaves the page that
    // is showing.
    if (scan.ScanCodeDefaultSetting == 0 || scan.ScanCodeDefaultSetting == 1)
        showSettingPage(scan.ScanCodeDefaultSetting == 0);
    for (const Fold &fold : qAsConst(m_folds))
        setFolded(fold.button, scan.*fold.key);
    for (const CheckKey &type : qAsConst(m_codeTypes))
        type.box->setChecked(scan.*type.key);
    m_ui.lineEdit_oneCodeMaxCount->setText(QString::number(scan.OneCodeMaxCount));
    m_ui.lineEdit_twoCodeMaxCount->setText(QString::number(scan.TwoCodeMaxCount));
    for (const ComboKey &combo : qAsConst(m_combos)) {
        // The two grading level boxes are left out here and set at the end, after their switches
        // and the signal that goes with them.
        if (combo.combo != m_ui.comboBox_oneCodeLevelStandard && combo.combo != m_ui.comboBox_twoCodeLevelStandard)
            combo.combo->setCurrentIndex(scan.*combo.key);
    }
    // The range first, so that the judgement shows the loaded range.
    m_ui.widget_countRange1->setValue(scan.CodeCountRangeMin);
    m_ui.widget_countRange2->setValue(scan.CodeCountRangeMax);
    // Taken back from the editors instead of the record, so that a later refused edit returns to a
    // value the editor really showed. Without this the fallback would still be the range of the
    // tool loaded before.
    m_acceptedLow = m_ui.widget_countRange1->value();
    m_acceptedHigh = m_ui.widget_countRange2->value();
    m_ui.widget_algorithmTimeout->setValue(scan.Timeout);
    m_ui.comboBox_judgmentCondition->setCurrentIndex(scan.JudgmentCondition);
    // Follows the index the box ended up with, not the stored number. Index 1 shows the count
    // page; everything else, including -1 for no selection, shows the code-exists page.
    m_ui.stackedWidget_codeExistsOrCount->setCurrentIndex(m_ui.comboBox_judgmentCondition->currentIndex() == 1 ? 1 : 0);
    if (scan.CodeExistsOKNG == 0 || scan.CodeExistsOKNG == 1)
        setCodeExists(scan.CodeExistsOKNG == 0);

    for (const Switch &item : qAsConst(m_switches)) {
        // The grading switches wait until the end of load, where each one is followed by
        // emitShowCodeData.
        if (item.button == m_ui.radioButton_oneCodeLevel || item.button == m_ui.radioButton_twoCodeLevel)
            continue;
        showSwitch(item.button, scan.*item.key);
    }
    m_ui.lineEdit_filterTime->setText(QString::number(scan.FilterTime));
    m_ui.lineEdit_filterQuantity->setText(QString::number(scan.FilterQuantity));
    m_ui.widget_codeCountMin->setValue(scan.CodeCountMin);
    m_ui.widget_codeCountMax->setValue(scan.CodeCountMax);
    // The filter range has its own accepted pair, apart from the judgement range, so a refused
    // edit in one never falls back to the other's numbers.
    m_acceptedCountMin = m_ui.widget_codeCountMin->value();
    m_acceptedCountMax = m_ui.widget_codeCountMax->value();
    m_ui.lineEdit_codeLengthLimit->setText(scan.CodeLength);
    m_ui.lineEdit_designationStart->setText(scan.DesignationStartStr);
    m_ui.lineEdit_designationEnd->setText(scan.DesignationEndStr);
    m_ui.lineEdit_mustContain->setText(scan.MustContainStr);
    m_ui.lineEdit_cannotContain->setText(scan.CannotContainStr);
    // The position in this list is the stored CharFormatIndex, and the if chain in write must keep
    // the same order: 0 for numbers, 1 for characters, 2 for both.
    const QList<QRadioButton *> formats { m_ui.radioButton_allNumber, m_ui.radioButton_allChar,
                                          m_ui.radioButton_numberAndChar };
    // An index such as 3 or -1 checks nothing and leaves the buttons as the previous tool set
    // them.
    if (scan.CharFormatIndex >= 0 && scan.CharFormatIndex < formats.size())
        formats.at(scan.CharFormatIndex)->setChecked(true);

    // emitShowCodeData reads both grading buttons, so after this first call the second button may
    // still show the previous tool's state. The second call below sends the value that holds for
    // this record.
    showSwitch(m_ui.radioButton_oneCodeLevel, scan.OneCodeLevelEnable);
    emitShowCodeData();
    m_ui.comboBox_oneCodeLevelStandard->setCurrentIndex(scan.OneCodeLevelStandard);
    showSwitch(m_ui.radioButton_twoCodeLevel, scan.TwoCodeLevelEnable);
    emitShowCodeData();
    m_ui.comboBox_twoCodeLevelStandard->setCurrentIndex(scan.TwoCodeLevelStandard);
}

// Overwrites the fields that have a control here and leaves the rest of the record alone. It
// changes no widget and does no range check; the handlers have already dealt with the entries.
void ScanCodeForm::write(XStruct::ScanCodeData &scan) const
{
    // Only one of the two buttons is asked, since showSettingPage sets them as opposites. The
    // code-exists pair further down works alike.
    scan.ScanCodeDefaultSetting = m_ui.pushButton_standard->isChecked() ? 0 : 1;
    for (const Fold &fold : m_folds)
        scan.*fold.key = fold.button->isChecked();
    for (const CheckKey &type : m_codeTypes)
        scan.*type.key = type.box->isChecked();
    for (const Switch &item : m_switches)
        scan.*item.key = item.button->isChecked();
    // Covers the two grading level boxes as well, which load treats apart. A box with no selection
    // is stored as -1.
    for (const ComboKey &combo : m_combos)
        scan.*combo.key = combo.combo->currentIndex();
    // A text that is not a number goes out as 0.
    scan.OneCodeMaxCount = m_ui.lineEdit_oneCodeMaxCount->text().toInt();
    scan.TwoCodeMaxCount = m_ui.lineEdit_twoCodeMaxCount->text().toInt();
    scan.FilterTime = m_ui.lineEdit_filterTime->text().toInt();
    scan.FilterQuantity = m_ui.lineEdit_filterQuantity->text().toInt();
    scan.JudgmentCondition = m_ui.comboBox_judgmentCondition->currentIndex();
    scan.CodeExistsOKNG = m_ui.pushButton_codeExistOK->isChecked() ? 0 : 1;
    scan.CodeCountRangeMin = m_ui.widget_countRange1->value();
    scan.CodeCountRangeMax = m_ui.widget_countRange2->value();
    scan.Timeout = m_ui.widget_algorithmTimeout->value();
    scan.CodeCountMin = m_ui.widget_codeCountMin->value();
    scan.CodeCountMax = m_ui.widget_codeCountMax->value();
    scan.CodeLength = m_ui.lineEdit_codeLengthLimit->text();
    scan.DesignationStartStr = m_ui.lineEdit_designationStart->text();
    scan.DesignationEndStr = m_ui.lineEdit_designationEnd->text();
    scan.MustContainStr = m_ui.lineEdit_mustContain->text();
    scan.CannotContainStr = m_ui.lineEdit_cannotContain->text();
    // If none of the three buttons is checked, CharFormatIndex keeps the value the record came
    // with.
    if (m_ui.radioButton_allNumber->isChecked())
        scan.CharFormatIndex = 0;
    else if (m_ui.radioButton_allChar->isChecked())
        scan.CharFormatIndex = 1;
    else if (m_ui.radioButton_numberAndChar->isChecked())
        scan.CharFormatIndex = 2;
}

// Sets the button's check along with the widgets, because write reads the fold state from the
// button. It serves clicks, loading and switches that open or close their panel.
void ScanCodeForm::setFolded(QPushButton *button, bool folded)
{
    button->setChecked(folded);
    for (const Fold &fold : qAsConst(m_folds)) {
        if (fold.button != button)
            continue;
        for (QWidget *widget : fold.widgets)
            widget->setVisible(!folded);
    }
}

// Shows a switch's state in its check, its text and its panel. It restarts no live test and sends
// no signal, so load can use it too; the click handlers add those steps.
void ScanCodeForm::showSwitch(QRadioButton *button, bool on)
{
    button->setChecked(on);
    button->setText(switchText(on));
    for (const Switch &item : qAsConst(m_switches)) {
        if (item.button != button)
            continue;
        if (item.fold) {
            // A loaded record keeps its own fold state; a click unfolds the panel exactly while on.
            if (m_page.widgets_ready)
                setFolded(item.fold, !on);
        } else if (item.panel) {
            // Reached by the grading switches, which have a panel but no fold button. This does
            // not depend on widgets_ready, so loading shows or hides their level panel as well.
            item.panel->setVisible(on);
        }
    }
}

// Sets both buttons explicitly, so one is checked and the other not, whichever was clicked.
void ScanCodeForm::showSettingPage(bool standard)
{
    m_ui.stackedWidget_setting->setCurrentWidget(standard ? m_ui.page_standardSetting : m_ui.page_extensionSetting);
    m_ui.pushButton_standard->setChecked(standard);
    m_ui.pushButton_extension->setChecked(!standard);
}

void ScanCodeForm::setCodeExists(bool okWhenFound)
{
    m_ui.pushButton_codeExistOK->setChecked(okWhenFound);
    m_ui.pushButton_codeExistNG->setChecked(!okWhenFound);
}

// Uses the accepted range and not the editors' present values, so a range with its ends crossed
// cannot reach the tip.
void ScanCodeForm::fileOkTip()
{
    if (!m_page.workspace())
        return;
    // Index 1 asks for a count within the range, and any other index for a code being found. The
    // range is passed in both cases.
    const int mode = m_ui.comboBox_judgmentCondition->currentIndex() == 1 ? CodePassCondition::CountInRange
                                                                          : CodePassCondition::CodeFound;
    m_page.workspace()->updateCodePass(m_page.tool_uuid, CodePassCondition { mode, m_acceptedLow, m_acceptedHigh });
}

// Touches only the texts. Calling showSwitch here would also set the folds by the switches and
// lose a panel the user had folded.
void ScanCodeForm::retranslateSwitches()
{
    // The form's texts read "off"; a switch that is on says so again.
    for (const Switch &item : qAsConst(m_switches))
        item.button->setText(switchText(item.button->isChecked()));
}

// True while at least one grading is on: switching off the one-dimensional grading still sends
// true if the two-dimensional one stays on.
void ScanCodeForm::emitShowCodeData()
{
    Q_EMIT m_page.signalIsShowCodeData(m_ui.radioButton_oneCodeLevel->isChecked()
                                       || m_ui.radioButton_twoCodeLevel->isChecked());
}

// --- Handlers -------------------------------------------------------------------------------------------------

void ScanCodeForm::codeTypeClicked(QCheckBox *box)
{
    // The click has already changed the box, so one checked type anywhere in the table means the
    // new selection is valid.
    for (const CheckKey &type : qAsConst(m_codeTypes)) {
        if (type.box->isChecked()) {
            m_page.restartLiveTest();
            return;
        }
    }
    // No type was left, so the box just cleared is checked again. The selection is then the same
    // as before the click, and no live test is started.
    box->setChecked(true);
    if (m_page.workspace())
        m_page.workspace()->showWarningToast(
            [] { return QCoreApplication::translate("ScanCode", "读码类型必须至少选择一种！"); }, WarningToastMs);
}

void ScanCodeForm::clampCountText(QLineEdit *edit)
{
    // toInt gives 0 for an empty text, for letters and for a number too large for an int, so all
    // of these become "1", as do 0 and negative numbers. 301 becomes "300", while 1 to 300 stay as
    // typed.
    const int count = edit->text().toInt();
    if (count <= 0)
        edit->setText(QStringLiteral("1"));
    else if (count > CountLimitMax)
        edit->setText(QString::number(CountLimitMax));
    m_page.restartLiveTest();
}

void ScanCodeForm::judgementRangeChanged(bool lowEdited)
{
    // Must come before the tip, which reads the accepted pair this call updates.
    acceptRange(m_ui.widget_countRange1, m_ui.widget_countRange2, lowEdited, m_acceptedLow, m_acceptedHigh);
    // Files the count condition directly instead of asking the judgement box as fileOkTip does,
    // because the edit came from the range editors.
    if (m_page.workspace())
        m_page.workspace()->updateCodePass(
            m_page.tool_uuid, CodePassCondition { CodePassCondition::CountInRange, m_acceptedLow, m_acceptedHigh });
    m_page.restartLiveTest();
}

void ScanCodeForm::codeCountRangeFinished(bool lowEdited)
{
    // With 1 to 200 accepted, a minimum of 250 goes back to 1, and a maximum of 0 goes back to
    // 200.
    acceptRange(m_ui.widget_codeCountMin, m_ui.widget_codeCountMax, lowEdited, m_acceptedCountMin, m_acceptedCountMax);
    m_page.restartLiveTest();
}

void ScanCodeForm::foldClicked(QPushButton *button, bool checked)
{
    // Folding changes only what is visible, so no live test is restarted.
    setFolded(button, checked);
}

void ScanCodeForm::filterSwitchClicked(QRadioButton *button, bool checked)
{
    // The panel is updated first; since a click arrives with the page ready, this also folds or
    // unfolds it.
    showSwitch(button, checked);
    m_page.restartLiveTest();
}

void ScanCodeForm::gradingSwitchClicked(QRadioButton *button, bool checked)
{
    showSwitch(button, checked);
    // After showSwitch, because the signal's value is read from the buttons. This signal is what
    // sets a grading switch apart from a filter switch.
    emitShowCodeData();
    m_page.restartLiveTest();
}

void ScanCodeForm::codeExistsClicked(bool okWhenFound)
{
    setCodeExists(okWhenFound);
    m_page.restartLiveTest();
}

void ScanCodeForm::judgementShown(int index)
{
    // Same rule as in load: index 1 shows the range editors' page, any other index the code-exists
    // page.
    m_ui.stackedWidget_codeExistsOrCount->setCurrentIndex(index == 1 ? 1 : 0);
    // While loading, the tip waits for the loaded range (filed once at the end).
    if (m_page.widgets_ready)
        fileOkTip();
    m_page.restartLiveTest();
}
