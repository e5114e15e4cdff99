// Judgement panel of one text line of the character identification tool: character, length or date rule.
#include "toolpages/ocrjudgmentsetting.h"

#include "ui_ocrjudgmentsetting.h"

#include "tooledit/toolimagepage.h"
#include "toolpages/ocrtextlines.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Edits the judgement rule of one text line and converts it to and from an OcrJudgmentParam.
// setJudgmentParam fills the widgets and getJudgmentParam reads them back, so the widgets hold the
// state, apart from the date field positions in m_dateLocation. Those positions exist only for a
// date pattern that passed checkDatePattern or was loaded with the parameters, and any edit of the
// pattern discards them. Character errors show while typing, and the full date check waits until
// editing is finished.
constexpr int LengthLowest = 1;
constexpr int LengthHighest = 20;
constexpr int DateDifferLowest = 0;
constexpr int DateDifferHighest = 59;

const QString CharPatternChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789?$%");
// Built from the constant above and so has to stay below it: within one source file such objects
// are initialised in the order they are written.
const QString DatePatternChars = CharPatternChars + QStringLiteral("()");

// The messages are kept as untranslated source text, so that retranslate can look them up again
// after a language change.
const char *const UnknownCharMessage = QT_TRANSLATE_NOOP("OcrJudgmentSetting", "输入的特殊字符不能识别，请检查内容！");
const char *const BadDateMessage
    = QT_TRANSLATE_NOOP("OcrJudgmentSetting", "匹配内容不正确，或者长度超限，请重新输入！");

// An empty text passes, so clearing a field raises no error about unknown characters.
bool onlyOf(const QString &text, const QString &allowed)
{
    return std::all_of(text.cbegin(), text.cend(), [&allowed](QChar c) { return allowed.contains(c); });
}

// The length of the line a date pattern stands for (its characters without the brackets), or -1 when it has no
// bracket, an odd number of them, or brackets that do not alternate "(" ")" from a "(" (nesting included).
int datePatternLineLength(const QString &pattern)
{
    int brackets = 0;
    for (QChar c : pattern) {
        if (c != QLatin1Char('(') && c != QLatin1Char(')'))
            continue;
        // An even count so far calls for an opening bracket and an odd one for a closing bracket.
        // In "((YYYY))" the second character arrives at count 1, where ")" is due, and the pattern
        // is refused.
        if (c != (brackets % 2 == 0 ? QLatin1Char('(') : QLatin1Char(')')))
            return -1;
        ++brackets;
    }
    if (brackets == 0 || brackets % 2 != 0)
        return -1;
    // Brackets mark the date fields and take up no place in the line: "AB(YYYYMM)" has 10
    // characters, 2 of them brackets, and stands for a line of 8.
    return int(pattern.size()) - brackets;
}

// For each bracket group from the left, and inside it in the order year, month, day, hour, minute, the first and last
// position of the field in the line without brackets. False when the groups, joined, are not a date format.
bool dateLocationOf(const QString &pattern, QString &location)
{
    static const QStringList Formats {
        QStringLiteral("YYYYMM"),       QStringLiteral("MMYYYY"),       QStringLiteral("YYYYMMDD"),
        QStringLiteral("MMDDYYYY"),     QStringLiteral("DDMMYYYY"),     QStringLiteral("YYYYMMDDHH"),
        QStringLiteral("MMDDYYYYHH"),   QStringLiteral("DDMMYYYYHH"),   QStringLiteral("YYYYMMDDHHmm"),
        QStringLiteral("MMDDYYYYHHmm"), QStringLiteral("DDMMYYYYHHmm"),
    };
    // This order decides the order of the output within a group, not the order in the pattern:
    // "(MMYYYY)" yields "2-5-0-1", year first. Case matters, as "MM" is the month and "mm" the
    // minute.
    static const QStringList Codes { QStringLiteral("YYYY"), QStringLiteral("MM"), QStringLiteral("DD"),
                                     QStringLiteral("HH"), QStringLiteral("mm") };
    QStringList positions;
    QString content;
    int open = 0;
    int bracketsBefore = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('(')) {
            open = i;
        } else if (pattern.at(i) == QLatin1Char(')')) {
            const QString group = pattern.mid(open + 1, i - open - 1);
            content += group;
            for (const QString &code : Codes) {
                const int k = group.indexOf(code);
                if (k < 0)
                    continue;
                // The group's text starts at open + 1, and taking off its own bracket leaves open;
                // brackets of earlier groups come off as well. In "AB(YYYY)(MM)" the year has open
                // 2 and gives 2 to 5, and the month has open 8 less 2 earlier brackets and gives 6
                // to 7, so the result is "2-5-6-7".
                const int first = k + open - bracketsBefore;
                positions << QString::number(first) << QString::number(first + code.size() - 1);
            }
            bracketsBefore += 2;
        }
    }
    // The location is filled in even when the format is refused, so a caller has to look at the
    // return value before using it.
    location = positions.join(QLatin1Char('-'));
    return Formats.contains(content);
}

} // namespace

OcrJudgmentSetting::OcrJudgmentSetting(int lineNumber, IToolImagePage *imagePage, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OcrJudgmentSetting)
    , m_lineNumber(lineNumber)
    , m_imagePage(imagePage)
{
    ui->setupUi(this);
    ui->label_charMatchTip_error->hide();
    ui->label_dateMatchTip_error->hide();
    // Plain text keeps a stored date from being interpreted as markup.
    ui->label_getMasterDate->setTextFormat(Qt::PlainText);
    ui->pushButton_getMasterDate->hide();
    retranslate();

    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    // The button ids double as the IdentifyType values (0 character, 1 date) and as the page
    // indexes used in setJudgmentParam.
    m_modeGroup->addButton(ui->radioButton_char, 0);
    m_modeGroup->addButton(ui->radioButton_date, 1);
    ui->radioButton_char->setChecked(true);
    ui->stackedWidget_charDate->setCurrentWidget(ui->page_char);

    ui->widget_dateDiffer->setMinimum(DateDifferLowest);
    ui->widget_dateDiffer->setMaximum(DateDifferHighest);
    ui->widget_dateDiffer->setValue(0);

    connect(m_modeGroup, &QButtonGroup::idClicked, this, &OcrJudgmentSetting::onModeClicked);
    connect(ui->widget_lengthRange1, &EditableNumberWidget::signalValueChanged, this,
            &OcrJudgmentSetting::onLengthMinChanged);
    connect(ui->widget_lengthRange2, &EditableNumberWidget::signalValueChanged, this,
            &OcrJudgmentSetting::onLengthMaxChanged);
    connect(ui->rd_content_length_check_enable, &QRadioButton::clicked, this, &OcrJudgmentSetting::applyLengthOnly);
    connect(ui->lineEdit_charMatch, &QLineEdit::textChanged, this, &OcrJudgmentSetting::checkCharPattern);
    // Each change gets the cheap character check, while the structure is checked on
    // editingFinished, since a half-typed pattern would nearly always fail it.
    connect(ui->lineEdit_dateMatch, &QLineEdit::textChanged, this, &OcrJudgmentSetting::onDatePatternEdited);
    connect(ui->lineEdit_dateMatch, &QLineEdit::editingFinished, this, &OcrJudgmentSetting::checkDatePattern);
    connect(ui->radioButton_systemDate, &QRadioButton::clicked, this, &OcrJudgmentSetting::signalValueChanged);
    connect(ui->widget_dateDiffer, &EditableNumberWidget::signalValueFinished, this,
            &OcrJudgmentSetting::signalValueChanged);
}

OcrJudgmentSetting::~OcrJudgmentSetting()
{
    delete ui;
}

void OcrJudgmentSetting::setJudgmentParam(const XStruct::OcrJudgmentParam &param)
{
    // The limits are set before the values, so the stored lengths meet the range 1 to 20 and not
    // whatever range the widgets had before.
    for (EditableNumberWidget *length : { ui->widget_lengthRange1, ui->widget_lengthRange2 }) {
        length->setMinimum(LengthLowest);
        length->setMaximum(LengthHighest);
    }
    ui->widget_lengthRange1->setValue(param.ContentLengthMin);
    ui->widget_lengthRange2->setValue(param.ContentLengthMax);

    ui->rd_content_length_check_enable->setChecked(param.ContentLengthCheckEnable);
    // Called directly because setChecked does not emit clicked, the signal that drives
    // applyLengthOnly when the user operates the button.
    applyLengthOnly(param.ContentLengthCheckEnable);
    ui->lineEdit_charMatch->setText(param.ContentRex);

    // The check also guards the lookup below, as button() returns null for an id the group does
    // not know. Any other type leaves the current mode selected.
    if (param.IdentifyType == 0 || param.IdentifyType == 1) {
        m_modeGroup->button(param.IdentifyType)->setChecked(true);
        ui->stackedWidget_charDate->setCurrentIndex(param.IdentifyType);
    }

    // The pattern's text change empties the master date, so the stored one is shown only after it.
    ui->lineEdit_dateMatch->setText(param.DateMatch);
    ui->label_getMasterDate->setText(param.MasterDate);
    ui->radioButton_systemDate->setChecked(param.UseSystemDate);
    ui->widget_dateDiffer->setValue(param.DateDiffer);

    // Like the master date, this has to follow the setText on the pattern, whose change handler
    // empties it.
    m_dateLocation = param.DateLocation;
    // Filling in the patterns above may have raised an error tip; freshly loaded parameters start
    // without one.
    ui->label_charMatchTip_error->hide();
    ui->label_dateMatchTip_error->hide();
}

XStruct::OcrJudgmentParam OcrJudgmentSetting::getJudgmentParam() const
{
    XStruct::OcrJudgmentParam param;
    param.ContentLengthCheckEnable = ui->rd_content_length_check_enable->isChecked();
    param.ContentLengthMin = ui->widget_lengthRange1->value();
    // The result's maximum is not below its minimum, even when the widgets disagree: 8 and 5 are
    // returned as 8 and 8.
    param.ContentLengthMax = std::max(ui->widget_lengthRange1->value(), ui->widget_lengthRange2->value());
    param.ContentRex = ui->lineEdit_charMatch->text();
    param.IdentifyType = ui->radioButton_char->isChecked() ? 0 : 1;
    param.DateMatch = ui->lineEdit_dateMatch->text();
    // The label itself is the storage for the master date, so changing its text changes the
    // returned parameters.
    param.MasterDate = ui->label_getMasterDate->text();
    param.UseSystemDate = ui->radioButton_systemDate->isChecked();
    param.DateDiffer = ui->widget_dateDiffer->value();
    param.DateLocation = m_dateLocation;
    return param;
}

void OcrJudgmentSetting::setIndexLabelVisible(bool visible)
{
    ui->label_judgmentIndex->setVisible(visible);
}

void OcrJudgmentSetting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the labels to the form's texts, so the line number and the last
        // error messages have to be put in again afterwards.
        retranslate();
    }
}

void OcrJudgmentSetting::retranslate()
{
    ui->label_judgmentIndex->setText(tr("第%1行 判决设置").arg(m_lineNumber));
    if (m_charError)
        ui->label_charMatchTip_error->setText(tr(m_charError));
    if (m_dateError)
        ui->label_dateMatchTip_error->setText(tr(m_dateError));
}

void OcrJudgmentSetting::onModeClicked(int id)
{
    ui->stackedWidget_charDate->setCurrentIndex(id == 1 ? 1 : 0);
}

// The edited side gives way: with a maximum of 10, a minimum of 12 is pulled back to 10 and the
// maximum stays. onLengthMaxChanged mirrors this, so with a minimum of 8, a maximum of 5 is raised
// to 8.
void OcrJudgmentSetting::onLengthMinChanged()
{
    if (ui->widget_lengthRange1->value() < LengthLowest)
        ui->widget_lengthRange1->setValue(LengthLowest);
    if (ui->widget_lengthRange2->value() < ui->widget_lengthRange1->value())
        ui->widget_lengthRange1->setValue(ui->widget_lengthRange2->value());
    Q_EMIT signalValueChanged();
}

void OcrJudgmentSetting::onLengthMaxChanged()
{
    if (ui->widget_lengthRange2->value() > LengthHighest)
        ui->widget_lengthRange2->setValue(LengthHighest);
    if (ui->widget_lengthRange2->value() < ui->widget_lengthRange1->value())
        ui->widget_lengthRange2->setValue(ui->widget_lengthRange1->value());
    Q_EMIT signalValueChanged();
}

// Length check and character pattern exclude each other: one side's fields are enabled while the
// other's are disabled. The disabled values remain and are still returned by getJudgmentParam.
void OcrJudgmentSetting::applyLengthOnly(bool lengthOnly)
{
    ui->widget_lengthRange1->setEnabled(lengthOnly);
    ui->widget_lengthRange2->setEnabled(lengthOnly);
    ui->lineEdit_charMatch->setEnabled(!lengthOnly);
}

void OcrJudgmentSetting::checkCharPattern(const QString &text)
{
    ui->label_charMatchTip_error->hide();
    if (!onlyOf(text, CharPatternChars))
        showCharError(UnknownCharMessage);
}

void OcrJudgmentSetting::onDatePatternEdited(const QString &text)
{
    ui->label_dateMatchTip_error->hide();
    // The master date belonged to the earlier pattern, so it goes as soon as the text changes.
    ui->label_getMasterDate->clear();
    // Positions computed for the earlier text no longer describe this one.
    m_dateLocation.clear();
    if (!onlyOf(text, DatePatternChars))
        showDateError(UnknownCharMessage);
}

// Checks in three steps: the brackets, the number of character boxes in the line, and the date
// format. The stored positions are cleared first and set again at the very end, so a failure at
// any step leaves them empty.
void OcrJudgmentSetting::checkDatePattern()
{
    const QString pattern = ui->lineEdit_dateMatch->text();
    m_dateLocation.clear();
    const int lineLength = datePatternLineLength(pattern);
    if (lineLength < 0) {
        showDateError(BadDateMessage);
        return;
    }

    // The pattern must have one character per box of this panel's line in the tool's region, when there is one.
    XStruct::RoiDataList rois;
    // Without an image page or a view the list stays empty, no region is found, and the box count
    // check is skipped.
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr)
        view->getRoiDataList(rois);
    // The first entry that is not a character box serves as the tool's region; the character boxes
    // are then sorted into lines within it.
    const auto region
        = std::find_if(rois.cbegin(), rois.cend(), [](const XStruct::RoiData &roi) { return !roi.isOcrResult; });
    if (region != rois.cend()) {
        std::vector<CharBox> boxes;
        for (const XStruct::RoiData &roi : rois)
            if (roi.isOcrResult)
                boxes.push_back(charBoxOf(roi));
        const std::vector<std::vector<CharBox>> lines = getTextLines(charBoxOf(*region), boxes);
        // Line numbers start at 1, hence the index less one, and the first two tests keep that
        // index in range. For panel 2 with "AB(YYYYMM)", there must be at least two lines and the
        // second must have exactly 8 boxes.
        if (m_lineNumber < 1 || int(lines.size()) < m_lineNumber
            || int(lines[size_t(m_lineNumber - 1)].size()) != lineLength) {
            showDateError(BadDateMessage);
            return;
        }
    }

    QString location;
    if (!dateLocationOf(pattern, location)) {
        showDateError(BadDateMessage);
        return;
    }
    m_dateLocation = location;
}

void OcrJudgmentSetting::showCharError(const char *message)
{
    // The pointer is stored, not a copy, so the message must outlive the panel, as the string
    // constants at the top do. The same holds for showDateError.
    m_charError = message;
    ui->label_charMatchTip_error->setText(tr(message));
    ui->label_charMatchTip_error->show();
}

void OcrJudgmentSetting::showDateError(const char *message)
{
    m_dateError = message;
    ui->label_dateMatchTip_error->setText(tr(message));
    ui->label_dateMatchTip_error->show();
}
