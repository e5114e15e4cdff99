// The image saving settings dialog: construction, storing, closing and the periodic removal.
#include "results/formsaveimagesetting.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "results/resultsresources.h"
#include "results/savedimages.h"
#include "ui_formsaveimagesetting.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filechooser.h"
#include "widgets/pagecontrol.h"
#include "widgets/qframelesshelper.h"
#include "workspace/deviceworkspace.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLayout>
#include <QRegExpValidator>
#include <QSizePolicy>
#include <QThreadPool>
#include <QTimer>

namespace {

// Edits the picture saving settings held in CommonData and removes expired pictures in the
// background. The constructor fills the controls from CommonData before connecting them; after
// that, path, type and format changes are stored at once, while the interval, count and period
// settings wait for closeIfComplete(). Removal runs as a pool job, started by the hourly timer, by
// the period controls or from outside, and reports back through a queued signal. The destructor
// waits for these jobs, because they use the dialog.
constexpr int ClearingIntervalMs = 3600000;
const char ActiveStyle[]
    = "border:1px solid #006DB2;color:#E3E3E3;background-color:#006DB2;border-radius:5px;height:32px;";
// The transparent border is as wide as the active one, so a button keeps its size when its state
// changes.
const char InactiveStyle[]
    = "border:1px solid transparent;background-color:#121820;border-radius:5px;height:32px;color:#E3E3E3;";

// Both texts are escaped, so markup characters in a translation show as plain text. The
// two-argument arg() fills both places in one pass, so a "%2" inside the first text is not
// replaced.
QString boldRow(const QString &bold, const QString &plain)
{
    return QStringLiteral("<p><span style=\"font-weight:700;\">%1</span>%2</p>")
        .arg(bold.toHtmlEscaped(), plain.toHtmlEscaped());
}

} // namespace

FormSaveImageSetting::FormSaveImageSetting(QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormSaveImageSetting)
{
    initResultsResources();
    ui->setupUi(this);
    setWindowTitle(ui->label_title_save_pic->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    // Must come before connectWidgets(): setting the combo boxes emits currentIndexChanged, which
    // would store half-filled controls over the saved settings. It also creates m_pageControl,
    // which connectWidgets() needs.
    fillWidgets();
    setupPeriodClearing();
    connectWidgets();
    setMovable(false);
    if (CommonData::instance().isSmallScreen())
        ui->listWidget_images->setStyleSheet(ScrollBarStyleSheet);
}

FormSaveImageSetting::~FormSaveImageSetting()
{
    // Blocks the GUI thread until the running removals are done. It comes first because a job
    // still emits a signal of this object and uses m_removals.
    m_removals.waitForAll();
    clearPreviewList();
    delete ui;
}

void FormSaveImageSetting::fillWidgets()
{
    const CommonData &common = CommonData::instance();
    showSettingsPage(ui->page_savePicSetting);
    // Each pair has its own exclusive group, so checking one button clears only its partner. Id 0
    // is the default or unlimited choice, id 1 the one with a number.
    m_timeGroup = new QButtonGroup(this);
    m_timeGroup->addButton(ui->radioButton_captureImageTimeDefault, 0);
    m_timeGroup->addButton(ui->radioButton_captureImageTime, 1);
    m_countGroup = new QButtonGroup(this);
    m_countGroup->addButton(ui->radioButton_captureImageCountUnlimit, 0);
    m_countGroup->addButton(ui->radioButton_captureImageCount, 1);
    m_previewFolder = common.getSavePath();
    ui->label_path->setTextFormat(Qt::PlainText);
    ui->label_path->setText(m_previewFolder);
    ui->comboBox_savePicType->setCurrentIndex(common.getSaveType());
    ui->comboBox_previewPicType->setCurrentIndex(common.getPreviewType());
    // The stored format, so that closing stores nothing new and the preview looks for the right files.
    ui->comboBox_picture_format->setCurrentIndex(common.getSaveFormat());
    ui->comboBox_savePictureType->setCurrentIndex(common.getSavePictureType());
    (common.getSaveTimeEnable() ? ui->radioButton_captureImageTime : ui->radioButton_captureImageTimeDefault)
        ->setChecked(true);
    ui->lineEdit_time->setText(QString::number(common.getSavingTime()));
    (common.getSaveCountEnable() ? ui->radioButton_captureImageCount : ui->radioButton_captureImageCountUnlimit)
        ->setChecked(true);
    ui->lineEdit_count->setText(QString::number(common.getSavingCount()));
    ui->radioButton_autoSaveImage->setChecked(common.getAutoSaveImage());
    // The validator matches the whole text, so typed input is limited to 1 to 999999 without
    // leading zeros: "250" passes, "0", "007" and "1000000" do not. An empty field is still
    // possible while typing, which is why closeIfComplete() checks for it.
    const QRegExp numbers(
        QStringLiteral("[1-9]|([1-9]\\d)|([1-9]\\d\\d)|([1-9]\\d\\d\\d)|([1-9]\\d\\d\\d\\d)|([1-9]\\d\\d\\d\\d\\d)$"));
    // A line edit does not take ownership of its validator; the parent given here deletes it.
    ui->lineEdit_time->setValidator(new QRegExpValidator(numbers, ui->lineEdit_time));
    ui->lineEdit_count->setValidator(new QRegExpValidator(numbers, ui->lineEdit_count));
    m_pageControl = new PageControl(this);
    ui->horizontalLayout_page_control->addWidget(m_pageControl);
    ui->listWidget_images->setViewMode(QListView::IconMode);
    ui->listWidget_images->setSpacing(2);
    ui->listWidget_images->setMovement(QListView::Static);
    m_pageControl->setFocus();
    setTips();
}

// Any page other than the settings page counts as the preview. The list is emptied on each switch,
// in both directions, before the height is fitted.
void FormSaveImageSetting::showSettingsPage(QWidget *page)
{
    const bool settings = page == ui->page_savePicSetting;
    ui->stackedWidget_saveImage->setCurrentWidget(page);
    ui->pushButton_savePicSetting->setStyleSheet(QLatin1String(settings ? ActiveStyle : InactiveStyle));
    ui->pushButton_locationPicPreview->setStyleSheet(QLatin1String(settings ? InactiveStyle : ActiveStyle));
    clearPreviewList();
    fitToShownPage();
}

void FormSaveImageSetting::fitToShownPage()
{
    QWidget *page = ui->stackedWidget_saveImage->currentWidget();
    // The dialog is as tall as the page it shows: the hidden page gives up its height, both keep their width so
    // the page buttons stay where they are.
    for (QWidget *each : { ui->page_savePicSetting, ui->page_locationPicPreview })
        each->setSizePolicy(QSizePolicy::Preferred, each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // The size policies have just changed, so the cached size hints are dropped from the inner
    // layout outwards; activate() then lays out at once, so that sizeHint() below is up to date.
    ui->stackedWidget_saveImage->layout()->invalidate();
    ui->stackedWidget_saveImage->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    // Taken before the resize, so the dialog can shrink or grow around its middle. With its top at
    // 100 and a height of 600 the centre is at 399; at a new height of 400 the top moves to 199. A
    // hidden dialog is resized but not moved.
    const QPoint centre = geometry().center();
    resize(width(), sizeHint().height());
    if (isVisible())
        move(x(), centre.y() - height() / 2);
}

// These texts are set in code and not by retranslateUi(), so changeEvent() calls this again after
// a language change.
void FormSaveImageSetting::setTips()
{
    ui->label_captureImageTimeTip->setToolTip(
        boldRow(tr("存图时间点"), tr("：连续存储多张图像的过程中，每次存图的时间点"))
        + boldRow(tr("默认"),
                  tr("：如果方案正在运行，指每一次方案结果输出的时候，存一张图；如果方案没有运行，指每一次采图完成的"
                     "时候，存一张图；"))
        + boldRow(tr("固定时间间隔"), tr("：按固定时间间隔，存一张图。")));
    ui->label_captureImageCountTip->setToolTip(
        boldRow(tr("存图数量"), tr("：运行一次连续存图，存储图像的总数"))
        + boldRow(tr("无限制"), tr("：连续存图，不限制数量；"))
        + boldRow(tr("固定数量"), tr("：连续存图，当存储图像累计达到固定数量时，停止存图。")));
    ui->label_2->setToolTip(boldRow(tr("按周期保存："), tr("打开开关后，系统将按照设置的周期时间循环存图。"))
                            + boldRow(tr("过去1小时："), tr("只保留过去1小时内的存图，1小时以前的存图将被自动删除。"))
                            + boldRow(tr("过去1天："), tr("只保留过去1天内的存图，1天以前的存图将被自动删除。"))
                            + boldRow(tr("过去7天："), tr("只保留过去7天内的存图，7天以前的存图将被自动删除。"))
                            + boldRow(tr("过去30天："), tr("只保留过去30天内的存图，30天以前的存图将被自动删除。")));
    ui->label_autoSaveImageTip->setToolTip(tr("方案运行后自动连续存图") + QLatin1Char('\n') + tr("前提条件：")
                                           + QLatin1Char('\n') + tr("1、此软件已启动；") + QLatin1Char('\n')
                                           + tr("2、方案已启动，且正在运行。"));
}

// Restores the switch, the period and the timer from CommonData. Neither activated nor clicked is
// emitted by setting a control from code, so restoring the values starts no removal.
void FormSaveImageSetting::setupPeriodClearing()
{
    const CommonData &common = CommonData::instance();
    ui->periodSaveRadioButton->setChecked(common.getPeriodSaveSwitch());
    ui->savePeriodComboBox->setVisible(ui->periodSaveRadioButton->isChecked());
    ui->savePeriodComboBox->setCurrentIndex(common.getPeriodSaveChoice());
    connect(ui->savePeriodComboBox, QOverload<int>::of(&QComboBox::activated), this, [this] {
        showWorkspaceSpinner(tr("删除过期图像..."), true);
        clearImagesOutOfDate();
    });
    connect(ui->periodSaveRadioButton, &QRadioButton::clicked, this, &FormSaveImageSetting::onPeriodSwitchClicked);
    // The signal is emitted in a pool thread. The queued connection runs the lambda in the
    // dialog's thread, where widgets may be touched.
    connect(
        this, &FormSaveImageSetting::signalOutOfDataImageCleared, this,
        [this] { showWorkspaceSpinner(QString(), false); }, Qt::QueuedConnection);
    m_clearingTimer = new QTimer(this);
    // 3600000 ms is 60 * 60 * 1000, one hour. Starting the timer removes nothing by itself; the
    // first timeout comes an hour later.
    m_clearingTimer->setInterval(ClearingIntervalMs);
    connect(m_clearingTimer, &QTimer::timeout, this, [this] {
        QLOG_DEBUG() << "Clear image out of date timer invoked";
        clearImagesOutOfDate();
    });
    if (ui->periodSaveRadioButton->isChecked()) {
        m_clearingTimer->start();
        QLOG_DEBUG() << "Start clear out-of-data image timer";
    }
}

// Switching on removes expired pictures at once and then every hour. Switching off stops the
// timer, but a job already running goes on to its end. The switch is not stored here;
// closeIfComplete() does that.
void FormSaveImageSetting::onPeriodSwitchClicked(bool checked)
{
    if (checked) {
        showWorkspaceSpinner(tr("删除过期图像..."), true);
        clearImagesOutOfDate();
        m_clearingTimer->start();
        QLOG_DEBUG() << "Start clear out-of-data image timer";
    } else {
        m_clearingTimer->stop();
    }
    ui->savePeriodComboBox->setVisible(checked);
}

void FormSaveImageSetting::connectWidgets()
{
    connect(ui->pb_close, &QPushButton::clicked, this, &FormSaveImageSetting::closeIfComplete);
    connect(ui->comboBox_savePicType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { storeBasicSettings(true, true); });
    // The preview type decides what the preview shows, so the list is reloaded as well. The
    // setting is stored first.
    connect(ui->comboBox_previewPicType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        storeBasicSettings(true, true);
        reloadPreview();
    });
    connect(ui->comboBox_picture_format, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { storeBasicSettings(true, true); });
    // Passes false for the second flag, so the stored automatic saving choice is left as it is.
    connect(ui->comboBox_savePictureType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        storeBasicSettings(true, false);
        reloadPreview();
    });
    connect(ui->pushButton_browse_more, &QPushButton::clicked, this, &FormSaveImageSetting::browse);
    connect(m_pageControl, &PageControl::pageChanged, this, [this](int page) {
        m_currentPage = page;
        showPage(page);
    });
    m_previewTimer = new QTimer(this);
    // Calling start() while the timer is pending begins the 200 ms again, so a burst of starts
    // ends in a single folder scan.
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(200);
    connect(m_previewTimer, &QTimer::timeout, this, [this] {
        const bool exists = collectPreviewFiles();
        // A missing folder counts as no files. With a page size of 12, 25 files need three pages,
        // the last holding one.
        m_pageControl->setData(exists ? m_previewFiles.size() : 0, 1, PageSize);
        m_currentPage = 1;
        if (!m_previewFiles.isEmpty())
            showPage(1);
    });
}

// Writes the shown values without comparing them and saves at once. The flags leave out the
// picture type or the automatic saving choice. Interval, count and period are not touched, and no
// change signal is sent.
void FormSaveImageSetting::storeBasicSettings(bool withPictureType, bool withAutoSave)
{
    CommonData &common = CommonData::instance();
    common.setSavePath(ui->label_path->text());
    common.setSaveType(ui->comboBox_savePicType->currentIndex());
    common.setPreviewType(ui->comboBox_previewPicType->currentIndex());
    common.setSaveFormat(ui->comboBox_picture_format->currentIndex());
    if (withAutoSave)
        common.setAutoSaveImage(ui->radioButton_autoSaveImage->isChecked());
    if (withPictureType)
        common.setSavePictureType(ui->comboBox_savePictureType->currentIndex());
    common.save();
}

void FormSaveImageSetting::browse()
{
    const QString folder = FileChooser::getExistingDirectory(this, tr("Open Directory"), ui->label_path->text());
    // An empty result leaves the path, the stored settings and the preview as they were.
    if (folder.isEmpty())
        return;
    // showEvent() fills the label from this member, so both must change together. The label has to
    // be set before storeBasicSettings(), which reads the path from it.
    m_previewFolder = folder;
    ui->label_path->setText(folder);
    storeBasicSettings(true, true);
    reloadPreview();
}

// Checks the input, writes the values that differ to CommonData, saves, tells listeners if needed
// and closes. When a required number is missing it shows a message and returns with the dialog
// open and nothing stored.
void FormSaveImageSetting::closeIfComplete()
{
    // A number is required only when its option is chosen; with the unlimited count selected, an
    // empty count field does not stop the closing.
    if ((ui->radioButton_captureImageTime->isChecked() && ui->lineEdit_time->text().isEmpty())
        || (ui->radioButton_captureImageCount->isChecked() && ui->lineEdit_count->text().isEmpty())) {
        DrvMessageBox::showMessage(this, tr("参数不能为空"), 1, 0, QString(), true);
        return;
    }
    CommonData &common = CommonData::instance();
    // Set by changes to the interval, count, automatic saving and period settings, not by path,
    // type or format. Changing the interval from 5 to 8 sets it; changing only the picture format
    // is stored but leaves it false.
    bool runSettingChanged = false;
    // Generic, so one comparison serves the text, number and switch values below.
    auto changed = [](auto stored, auto shown) { return stored != shown; };
    if (changed(common.getSavePath(), ui->label_path->text()))
        common.setSavePath(ui->label_path->text());
    if (changed(common.getSaveType(), ui->comboBox_savePicType->currentIndex()))
        common.setSaveType(ui->comboBox_savePicType->currentIndex());
    if (changed(common.getPreviewType(), ui->comboBox_previewPicType->currentIndex()))
        common.setPreviewType(ui->comboBox_previewPicType->currentIndex());
    if (changed(common.getSaveFormat(), ui->comboBox_picture_format->currentIndex()))
        common.setSaveFormat(ui->comboBox_picture_format->currentIndex());
    const bool timeEnable = ui->radioButton_captureImageTime->isChecked();
    if (changed(common.getSaveTimeEnable(), timeEnable)) {
        common.setSaveTimeEnable(timeEnable);
        runSettingChanged = true;
    }
    const int time = ui->lineEdit_time->text().toInt();
    if (changed(common.getSavingTime(), time)) {
        common.setSavingTime(time);
        runSettingChanged = true;
    }
    const bool countEnable = ui->radioButton_captureImageCount->isChecked();
    if (changed(common.getSaveCountEnable(), countEnable)) {
        common.setSaveCountEnable(countEnable);
        runSettingChanged = true;
    }
    const int count = ui->lineEdit_count->text().toInt();
    if (changed(common.getSavingCount(), count)) {
        common.setSavingCount(count);
        runSettingChanged = true;
    }
    const bool autoSave = ui->radioButton_autoSaveImage->isChecked();
    if (changed(common.getAutoSaveImage(), autoSave)) {
        common.setAutoSaveImage(autoSave);
        runSettingChanged = true;
    }
    const bool period = ui->periodSaveRadioButton->isChecked();
    if (changed(common.getPeriodSaveSwitch(), period)) {
        common.setPeriodSaveSwitch(period);
        runSettingChanged = true;
    }
    const int choice = ui->savePeriodComboBox->currentIndex();
    if (changed(common.getPeriodSaveChoice(), choice)) {
        common.setPeriodSaveChoice(choice);
        runSettingChanged = true;
    }
    if (changed(common.getSavePictureType(), ui->comboBox_savePictureType->currentIndex()))
        common.setSavePictureType(ui->comboBox_savePictureType->currentIndex());
    common.save();
    // Sent after save(), so a directly connected listener finds the new values in CommonData. It
    // also needs an earlier slotUpdateImageSaving() call, which sets m_imageSavingUpdated.
    if (runSettingChanged && m_imageSavingUpdated)
        Q_EMIT signalSettingIsChanged();
    close();
}

void FormSaveImageSetting::setSettingsEnabled(bool enabled)
{
    // The casts give the braced list a single element type; the labels, buttons, combo boxes and
    // line edits differ.
    for (QWidget *widget :
         { static_cast<QWidget *>(ui->label_path), static_cast<QWidget *>(ui->pushButton_browse_more),
           static_cast<QWidget *>(ui->comboBox_picture_format), static_cast<QWidget *>(ui->comboBox_savePictureType),
           static_cast<QWidget *>(ui->lineEdit_time), static_cast<QWidget *>(ui->lineEdit_count),
           static_cast<QWidget *>(ui->savePeriodComboBox) })
        widget->setEnabled(enabled);
    for (QWidget *radio : { ui->radioButton_captureImageTimeDefault, ui->radioButton_captureImageTime,
                            ui->radioButton_captureImageCountUnlimit, ui->radioButton_captureImageCount,
                            ui->radioButton_autoSaveImage, ui->periodSaveRadioButton }) {
        // The radio buttons are not disabled but made deaf to the mouse and kept out of the focus
        // order, so they keep their normal look. They can still be checked from code.
        radio->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
        radio->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Besides allowing the change signal in closeIfComplete(), this sets the page control to zero
// entries.
void FormSaveImageSetting::slotUpdateImageSaving()
{
    m_imageSavingUpdated = true;
    m_pageControl->setData(0, 1, PageSize);
}

// Goes by the stored switch, not by the button on screen, while clearImagesOutOfDate() takes the
// period from the combo box.
void FormSaveImageSetting::slotClearImagesOutOfDate()
{
    if (CommonData::instance().getPeriodSaveSwitch())
        clearImagesOutOfDate();
}

void FormSaveImageSetting::clearImagesOutOfDate()
{
    // Read here because widgets belong to the GUI thread; the job gets the number as a copy.
    const qint64 limit = SavedImages::periodSeconds(ui->savePeriodComboBox->currentIndex());
    // The destructor waits for these jobs, so the job may use the dialog to the end.
    m_removals.begin();
    // The job is counted before it is queued, so one still waiting for a thread is waited for too.
    // Path and current time are read when the job runs. end() must stay the last statement: after
    // it the destructor may go on, and the dialog may be gone.
    QThreadPool::globalInstance()->start([this, limit] {
        SavedImages::removeOutOfDate(CommonData::instance().getSavePath(), limit, QDateTime::currentDateTime());
        Q_EMIT signalOutOfDataImageCleared();
        m_removals.end();
    });
}

void FormSaveImageSetting::showWorkspaceSpinner(const QString &text, bool show)
{
    // The cast gives null without a parent or with one of another type, and then no spinner is
    // shown.
    if (auto *workspace = qobject_cast<DeviceWorkspace *>(parentWidget()))
        workspace->slotShowWaittingSpin(text, show);
}

void FormSaveImageSetting::showEvent(QShowEvent *event)
{
    // Puts back the folder last taken from the settings or from browse().
    ui->label_path->setText(m_previewFolder);
    // Fitted again once the style sheet has polished the controls: their sizes change with it.
    ensurePolished();
    fitToShownPage();
    QFramelessDialog::showEvent(event);
}

void FormSaveImageSetting::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    // Other change events need nothing beyond the base class handling.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setTips();
    }
}
