// The sample entry dialog: one row per new picture with a one-character input, its checks and the confirm.
#include "toolpages/ocraddsample.h"

#include "core/utils_image.h"
#include "widgets/controllook.h"
#include "widgets/qframelesshelper.h"

#include "ui_ocraddsample.h"

#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Lets the user give each new sample picture a one-character label and hands the enlarged sample
// library back through signalUpdateSamples. The caller loads the library with setCharRois, which
// also empties the rows, and then the new pictures with setSamples. Picture, given label, typed
// input and edit field share one row index, so their lists have to be rebuilt together. A finished
// input goes through checkRowInput, and a warning that is still showing blocks the confirm button.
const QString AllowedCharacters = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:/");
const char *const IndexProperty = "index";
const QString RowEditName = QStringLiteral("lineEditObjectName");

const QString NormalEditStyle = QStringLiteral(
    "color:#000000;background-color:rgb(190,185,193);border:1px solid rgb(190,185,193);border-radius:0px;"
    "height:24px;padding-left:0px;padding-right:0px;");
const QString ErrorEditStyle
    = QStringLiteral("color:#000000;background-color:rgb(190,185,193);border:1px solid rgb(255,0,0);border-radius:0px;"
                     "height:24px;padding-left:0px;padding-right:0px;");

// The length test is needed because contains() looks for substrings: "abc" and an empty text would
// both be found in the allowed characters.
bool isCountedLabel(const QString &label)
{
    return label.size() == 1 && AllowedCharacters.contains(label);
}

} // namespace

OcrAddSample::OcrAddSample(QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::OcrAddSample)
{
    ui->setupUi(this);
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    ui->listWidget_samples->setViewMode(QListView::IconMode);
    ui->listWidget_samples->setSpacing(6);
    ui->listWidget_samples->setMovement(QListView::Static);
    ui->listWidget_samples->clear();
    ui->label_sampleTip->hide();
    // Closing, cancelling and confirming all end with done(0), so the dialog's result code does
    // not tell them apart; signalUpdateSamples is the sign of a confirmed input.
    connect(ui->pb_close, &QPushButton::clicked, this, [this] { done(0); });
}

OcrAddSample::~OcrAddSample()
{
    delete ui;
}

void OcrAddSample::setCharRois(const std::vector<CharROI> &registered)
{
    m_registered = registered;
    ui->label_sampleTip->hide();
    // The labels are copied out so that checkRowInput can count the library against SampleLimit
    // without converting them each time.
    m_registeredLabels.clear();
    m_inputList.clear();
    clearRows();
    for (const CharROI &sample : m_registered)
        m_registeredLabels.append(QString::fromStdString(sample.label));
}

void OcrAddSample::setSamples(const std::vector<CharROI> &samples)
{
    // A second crop reply while the dialog is open must not leave rows pointing past the new pictures.
    clearRows();
    m_inputList.clear();
    ui->label_sampleTip->hide();
    m_samples = samples;
    m_givenLabels.clear();
    for (const CharROI &sample : m_samples)
        m_givenLabels.push_back(sample.label);
    // Every picture gets an empty input and a row in the same step, which keeps the indexes of
    // m_samples, m_inputList and m_rowEdits equal.
    for (int i = 0; i < int(m_samples.size()); ++i) {
        m_inputList.append(QString());
        addRow(i, m_samples[size_t(i)]);
    }
}

void OcrAddSample::setTitleText(const QString &text)
{
    ui->label_title->setText(text);
    setWindowTitle(text);
}

void OcrAddSample::clearRows()
{
    // The row widgets go now, not at the next event loop pass, so that nothing finds a stale row.
    for (int i = 0; i < ui->listWidget_samples->count(); ++i)
        delete ui->listWidget_samples->itemWidget(ui->listWidget_samples->item(i));
    ui->listWidget_samples->clear();
    // These pointers died with their row widgets. Left in the list, they would be used by the
    // focus step in onRowTextChanged and by the confirm loop.
    m_rowEdits.clear();
}

void OcrAddSample::addRow(int index, const CharROI &sample)
{
    auto *container = new QWidget;
    auto *layout = new QVBoxLayout(container);
    auto *picture = new QLabel(container);
    picture->setAlignment(Qt::AlignCenter);
    const QImage image = Utils::matToQImage(sample.image);
    // A picture that cannot be converted leaves its label blank, but the row is still built so
    // that later rows keep their index.
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image).scaled(30, 50, Qt::KeepAspectRatio, Qt::FastTransformation));
    auto *edit = new QLineEdit(container);
    edit->setObjectName(RowEditName);
    // The property is the link from an edit field back to its sample; checkRowInput and
    // onRowTextChanged both read it.
    edit->setProperty(IndexProperty, index);
    edit->setMaxLength(1);
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(NormalEditStyle);
    if (m_inputMode == 1)
        edit->setValidator(new QIntValidator(edit));
    layout->addWidget(picture);
    layout->addWidget(edit);
    m_rowEdits.append(edit);
    // A row shows a picture and a one-letter field: a screen reader says which sample each is.
    controllook::keepName(container, [index] { return tr("样本%1").arg(index + 1); });
    controllook::keepName(edit, [index] { return tr("样本%1的字符").arg(index + 1); });

    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(50, 100));
    ui->listWidget_samples->addItem(item);
    // The container was created without a parent; here the list widget takes it over.
    ui->listWidget_samples->setItemWidget(item, container);

    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) { onRowTextChanged(edit, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { checkRowInput(edit); });
}

// Typing a character moves the focus to the next row, and losing focus makes the field just left
// emit editingFinished, which runs checkRowInput on it. With three rows, input at index 1 moves on
// to 2, while input at index 2 finds no row 3 and stays until the user presses Return or leaves
// the field. Emptying a field does not move the focus.
void OcrAddSample::onRowTextChanged(QLineEdit *edit, const QString &text)
{
    ui->label_sampleTip->hide();
    edit->setStyleSheet(NormalEditStyle);
    if (text.isEmpty())
        return;
    const int next = edit->property(IndexProperty).toInt() + 1;
    if (next < m_rowEdits.size())
        m_rowEdits.at(next)->setFocus(Qt::OtherFocusReason);
}

void OcrAddSample::showWarning(QLineEdit *edit, const QString &text)
{
    ui->label_sampleTip->setText(text);
    ui->label_sampleTip->show();
    edit->setStyleSheet(ErrorEditStyle);
}

void OcrAddSample::checkRowInput(QLineEdit *edit)
{
    const int index = edit->property(IndexProperty).toInt();
    if (index < 0 || index >= int(m_samples.size()) || index >= m_inputList.size())
        return;
    const QString text = edit->text();
    // An empty text passes this test, since every string contains it. It is stored as an empty
    // input, and the confirm step then leaves that row out.
    if (!AllowedCharacters.contains(text)) {
        // A refused input leaves nothing behind: the row returns no sample.
        m_inputList[index] = QString();
        m_samples[size_t(index)].label = m_givenLabels[size_t(index)];
        // Clearing fires textChanged, and onRowTextChanged then hides the tip and restores the
        // normal style. The warning therefore has to come after it, or it would vanish at once.
        edit->clear();
        showWarning(edit, tr("输入仅支持英文0-9a-zA-Z.-:/！"));
        return;
    }
    m_inputList[index] = text;
    m_samples[size_t(index)].label = text.toStdString();

    // Library labels and typed inputs count together. With 246 counted labels in the library, a
    // third valid input makes 249, which exceeds 248 and brings up the warning. That input stays
    // stored, but the visible tip holds back the confirm button.
    int count = 0;
    for (const QString &label : qAsConst(m_registeredLabels))
        count += isCountedLabel(label) ? 1 : 0;
    for (const QString &label : qAsConst(m_inputList))
        count += isCountedLabel(label) ? 1 : 0;
    if (count > SampleLimit)
        showWarning(edit, tr("已超过最大字符限制%1！").arg(SampleLimit));
}

void OcrAddSample::on_pushButton_confirm_clicked()
{
    bool anyInput = false;
    for (QLineEdit *edit : qAsConst(m_rowEdits))
        anyInput = anyInput || !edit->text().isEmpty();
    // With every field empty, confirming acts like cancelling: no signal is sent and the caller's
    // library stays as it was.
    if (!anyInput) {
        done(0);
        return;
    }
    // A visible tip means an unresolved warning. Editing any row hides it again and so reopens the
    // way to confirm.
    if (!ui->label_sampleTip->isHidden())
        return;
    // The result starts with the whole library and adds the labelled pictures, so a receiver can
    // replace its list with it. The inputs sent alongside still hold an empty entry for each row
    // left blank.
    std::vector<CharROI> result = m_registered;
    for (int i = 0; i < int(m_samples.size()) && i < m_inputList.size(); ++i) {
        if (!m_inputList.at(i).isEmpty())
            result.push_back(m_samples[size_t(i)]);
    }
    Q_EMIT signalUpdateSamples(result, m_inputList);
    done(0);
}

void OcrAddSample::on_pushButton_cancel_clicked()
{
    done(0);
}

void OcrAddSample::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Read before retranslateUi, which puts the form's own text back into the label.
        const QString title = ui->label_title->text();
        ui->retranslateUi(this);
        // The caller's title (the multi-class page sets its own) outlives a language change, as the window's name.
        ui->label_title->setText(title);
        setWindowTitle(title);
    }
}
