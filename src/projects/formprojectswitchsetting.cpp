// Form of one project's switch settings: switching by IO input line or by a communication string.
#include "projects/formprojectswitchsetting.h"

#include "model/configdata.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"

#include "projects/projectpagestyle.h"

#include "ui_formprojectswitchsetting.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace {

// Shows a project's stored switch settings for editing and refuses to close while they are
// unusable. The constructor connects the widgets first and then lets fill() load them, because
// some handlers have to react to the values being set. Edits live only in the widgets until
// switchData() collects them into a new ProjectSwitchData. Closing leads through closeEvent() or
// reject(), which share passesCloseCheck() and use m_closeChecked to run it once per attempt. The
// enum values are also the indexes of the mode combo and of the stacked pages, so their order must
// match the form.
enum SwitchMode { ModeNone = 0, ModeIo = 1, ModeString = 2 };
// The EtherNet/IP status under which the switch string is one of a fixed list of keywords.
constexpr int KeywordListEipStatus = 2;

} // namespace

// The form keeps its own copy of the project, so later changes to the caller's object do not show
// here. config is dereferenced without a test during construction and must not be null.
FormProjectSwitchSetting::FormProjectSwitchSetting(std::shared_ptr<ConfigData> config, ProjectIndex project,
                                                   QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormProjectSwitchSetting)
    , m_config(std::move(config))
    , m_project(std::move(project))
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectDialogStyleSheet));
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pb_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->comboBox_switch_type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormProjectSwitchSetting::onModeChanged);
    // The line edit holds the chosen keyword even while it is hidden, so the close check and
    // switchData() can read it in both display variants.
    connect(ui->comboBox_switch_string, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { ui->lineEdit_switch_string->setText(ui->comboBox_switch_string->currentText()); });
    connect(ui->radioButton_switch_string_hex, &QRadioButton::toggled, this, &FormProjectSwitchSetting::showHexString);
    connect(ui->lineEdit_switch_string, &QLineEdit::inputRejected, this, &FormProjectSwitchSetting::onInputRejected);
    // Has to follow the connections: choosing a keyword in fill() reaches the line edit only
    // through the handler above.
    fill();
}

FormProjectSwitchSetting::~FormProjectSwitchSetting()
{
    // The Ui object is a plain holder and no QObject child, so it is deleted by hand; the widgets
    // themselves belong to the dialog.
    delete ui;
}

void FormProjectSwitchSetting::fill()
{
    const ProjectSwitchData &stored = m_project.ProjectSwitch;
    ui->label_title->setText(m_project.Name + QStringLiteral("--") + ui->label_title->text());
    setWindowTitle(ui->label_title->text());
    // The page is set directly as well, because the combo signals only a change: a stored 0 with
    // the combo already at 0 would not reach onModeChanged(). Out-of-range types are clamped, so
    // -1 becomes 0 and 7 becomes 2.
    ui->stackedWidget_type->setCurrentIndex(qBound(0, stored.Type, 2));
    ui->comboBox_switch_type->setCurrentIndex(qBound(0, stored.Type, 2));
    ui->label_trigger_io_signal->hide();
    ui->comboBox_trigger_io_signal->hide();

    ui->comboBox_trigger_io_channel->clear();
    ui->comboBox_trigger_io_channel->addItems(m_config->getAvailableSwitchIoLines(m_project.Uuid));
    ui->comboBox_trigger_io_signal->setCurrentIndex(stored.Source);
    // stored.Index counts in the full list of input lines, while the combo offers just the
    // available ones, so the line is matched by its text. If it is out of range or not offered,
    // the combo keeps the selection it got when it was filled.
    const QList<QString> &lines = m_config->getIoInputLines();
    if (stored.Index >= 0 && stored.Index < lines.size()) {
        const int offered = ui->comboBox_trigger_io_channel->findText(lines.at(stored.Index));
        if (offered >= 0)
            ui->comboBox_trigger_io_channel->setCurrentIndex(offered);
    }

    // Accepts the printable ASCII characters from space to tilde. An empty text counts as
    // unfinished rather than invalid, so the field can be cleared; passesCloseCheck() deals with
    // that case.
    ui->lineEdit_switch_string->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]+$")), ui->lineEdit_switch_string));
    ui->lineEdit_switch_string->setText(stored.Keyword);
    // findText() gives -1 for a response the combo does not know; the first entry then stands in
    // for it, and the same goes for the fail response below.
    const int success = ui->comboBox_switch_success->findText(stored.SuccessResponse);
    ui->comboBox_switch_success->setCurrentIndex(success >= 0 ? success : 0);
    const int fail = ui->comboBox_switch_fail->findText(stored.FailResponse);
    ui->comboBox_switch_fail->setCurrentIndex(fail >= 0 ? fail : 0);
    ui->lineEdit_switch_string_hex->setText(stored.KeywordHex);
    ui->radioButton_switch_string_hex->setChecked(stored.SwitchUseHex);

    // With the keyword list the combo replaces the free text, and the response and hex rows are
    // hidden. This must come after setChecked() above, whose toggled signal may have shown the hex
    // row through showHexString().
    if (m_config->communication().EtherNetIp.EipStatus == KeywordListEipStatus) {
        ui->comboBox_switch_string->show();
        ui->lineEdit_switch_string->hide();
        for (QWidget *row :
             { static_cast<QWidget *>(ui->label_switch_success_return),
               static_cast<QWidget *>(ui->comboBox_switch_success),
               static_cast<QWidget *>(ui->label_switch_fail_return), static_cast<QWidget *>(ui->comboBox_switch_fail),
               static_cast<QWidget *>(ui->radioButton_switch_string_hex),
               static_cast<QWidget *>(ui->label_switch_string_hex_2),
               static_cast<QWidget *>(ui->label_switch_string_hex),
               static_cast<QWidget *>(ui->lineEdit_switch_string_hex) })
            row->hide();
        const QStringList keywords = m_config->getAvailableSwitchKeywords(m_project.Uuid);
        {
            // Filling an empty combo selects its first entry, and without the blocker that signal
            // would overwrite the stored keyword in the line edit.
            const QSignalBlocker blocker(ui->comboBox_switch_string);
            ui->comboBox_switch_string->clear();
            ui->comboBox_switch_string->addItems(keywords);
            // Back to no selection, so that the setCurrentIndex() below is a real change and its
            // signal copies the keyword into the line edit, even for entry 0.
            ui->comboBox_switch_string->setCurrentIndex(-1);
        }
        // A stored keyword that is no longer offered gives way to the first one. With no keywords
        // at all, the line edit keeps the stored text.
        if (!keywords.isEmpty()) {
            const int offered = keywords.indexOf(stored.Keyword);
            ui->comboBox_switch_string->setCurrentIndex(offered >= 0 ? offered : 0);
        }
        // The label of the plain string stays: it names the keyword combo now.
        ui->label_switch_string->show();
    } else {
        ui->comboBox_switch_string->hide();
        for (QWidget *row :
             { static_cast<QWidget *>(ui->label_switch_success_return),
               static_cast<QWidget *>(ui->comboBox_switch_success),
               static_cast<QWidget *>(ui->label_switch_fail_return), static_cast<QWidget *>(ui->comboBox_switch_fail),
               static_cast<QWidget *>(ui->radioButton_switch_string_hex) })
            row->show();
        // Called directly because the radio button signals only a change, and a stored value equal
        // to its present state would leave the rows as they were.
        showHexString(stored.SwitchUseHex);
    }
}

void FormProjectSwitchSetting::onModeChanged(int index)
{
    ui->stackedWidget_type->setCurrentIndex(index);
    // isVisible() keeps the warning away while fill() sets the mode in the constructor, before the
    // form is on screen.
    if (index == ModeIo && isVisible() && m_config->getAvailableSwitchIoLines(m_project.Uuid).isEmpty())
        warn(tr("IO通道已被占用，IO方案切换暂时不可使用"));
}

void FormProjectSwitchSetting::showHexString(bool hex)
{
    ui->label_switch_string_hex->setVisible(hex);
    ui->lineEdit_switch_string_hex->setVisible(hex);
    ui->label_switch_string->setVisible(!hex);
    ui->lineEdit_switch_string->setVisible(!hex);
}

// QLineEdit also rejects input beyond its maximum length. The text is then still acceptable, and a
// tip about wrong characters would mislead, so it is hidden. validate() takes its arguments by
// reference, hence the local copies.
void FormProjectSwitchSetting::onInputRejected()
{
    QLineEdit *edit = ui->lineEdit_switch_string;
    QString text = edit->text();
    int position = edit->cursorPosition();
    if (edit->validator()->validate(text, position) == QValidator::Acceptable)
        QToolTip::hideText();
    else
        QToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), tr("无效的输入，不支持中文字符、控制字符"), edit);
}

bool FormProjectSwitchSetting::passesCloseCheck()
{
    const bool hex = ui->radioButton_switch_string_hex->isChecked();
    // Only the string form selected by the radio button is checked; the other one is still
    // returned by switchData().
    const QString key = hex ? ui->lineEdit_switch_string_hex->text() : ui->lineEdit_switch_string->text();
    const int mode = ui->comboBox_switch_type->currentIndex();
    if (mode == ModeString && key.isEmpty()) {
        warn(tr("方案切换字符串不能为空！"));
        return false;
    }
    if (mode == ModeIo && ui->comboBox_trigger_io_channel->currentText().isEmpty()) {
        warn(tr("IO通道已被占用，IO方案切换暂时不可使用"));
        // Falls back to no switching, so the next attempt to close is not stopped by the missing
        // line again.
        ui->comboBox_switch_type->setCurrentIndex(ModeNone);
        return false;
    }
    // Reached in every mode: a string left in the field is checked for a clash even when switching
    // by IO or not at all.
    if (key.isEmpty())
        return true;
    QString clash;
    if (m_config->checkSwitchString(key, m_project.Uuid, clash) != 0) {
        warn(clash);
        return false;
    }
    return true;
}

void FormProjectSwitchSetting::closeEvent(QCloseEvent *event)
{
    if (!m_closeChecked && !passesCloseCheck()) {
        event->ignore();
        return;
    }
    // QDialog's close runs reject(), which must not check a second time.
    m_closeChecked = true;
    QFramelessDialog::closeEvent(event);
    m_closeChecked = false;
}

void FormProjectSwitchSetting::reject()
{
    // Escape arrives here directly and is checked now; a close that came through closeEvent() has
    // already passed.
    if (m_closeChecked || passesCloseCheck())
        QFramelessDialog::reject();
}

void FormProjectSwitchSetting::warn(const QString &text)
{
    DrvMessageBox::showMessage(this, text, 1, 0);
}

ProjectSwitchData FormProjectSwitchSetting::switchData() const
{
    ProjectSwitchData data;
    data.Type = ui->comboBox_switch_type->currentIndex();
    // Turns the text back into a position in the full list, the counterpart of the lookup in
    // fill(). With input lines A, B, C and only A and C offered, choosing C stores 2, not the
    // combo's 1. Without a selected line the result is -1, which fill() skips.
    data.Index = m_config->getIoInputLines().indexOf(ui->comboBox_trigger_io_channel->currentText());
    data.Source = ui->comboBox_trigger_io_signal->currentIndex();
    data.Keyword = ui->lineEdit_switch_string->text();
    data.SuccessResponse = ui->comboBox_switch_success->currentText();
    data.FailResponse = ui->comboBox_switch_fail->currentText();
    data.KeywordHex = ui->lineEdit_switch_string_hex->text();
    data.SwitchUseHex = ui->radioButton_switch_string_hex->isChecked();
    return data;
}
