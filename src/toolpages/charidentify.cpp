// The character identification page: construction, loading and confirming a tool, the judgement panels, the stack
// pages and the character boxes of the master result edited on the image.
#include "toolpages/charidentify.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "model/xenum.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charjudgmentpanels.h"
#include "toolpages/charrunrecord.h"
#include "toolpages/charsamples.h"
#include "toolpages/charsampletable.h"
#include "toolpages/charstackpages.h"
#include "toolpages/figurepagesresources.h"
#include "toolpages/ocrboxes.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_charidentify.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QLabel>

// Moves a tool record into the page's controls and lets later edits flow out again as live
// re-tests, signals to the image page and, on confirm(), a rewritten record. Character boxes live
// in the view: makeOutputs() reads them, labels come from a result's JSON by position, and
// makeOcrResult() builds the JSON again. currentResult() picks the master or the online result by
// m_testModel, so the same box editing serves both. Judgement panels, sample table, record writing
// and stack pages are delegated to helper objects created in the constructor.
CharIdentify::CharIdentify(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::CharIdentify)
{
    QLOG_DEBUG() << "CharIdentify::CharIdentify";
    tool_type = int(XEnum::ToolType::CharIdentify);
    setTraits(ToolTraits()
                  .retestNewTool()
                  .withOnlinePanel(ToolTraits::OnlinePanel::Characters)
                  .testShownPicture()
                  .stopSensorAlways()
                  .quietOnRetestTimeout()
                  .editAreaOfNewTool()
                  .clearViewAfterEdit());
    tool_name = XEnum::toQString(XEnum::ToolType::CharIdentify);
    initFigurePagesResources();
    // setupUi() creates the widgets used from here on and also connects the
    // on_pushButton_..._clicked slots by name, which is why the area edit, edit confirm and sample
    // buttons have no connect() below; renaming a button or its slot alone breaks that link.
    ui->setupUi(this);
    ui->pushButton_editCancel->hide();
    // Row labels keep their fixed width and wrap where a language's text is longer.
    for (QLabel *label : { ui->label_charType, ui->label_similarity, ui->label_filter_result, ui->label_readLines })
        label->setWordWrap(true);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    initSimilaritySlider();
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    ui->widget_algorithm_timeout->setValue(current_tool_data.ocrData.Timeout);
    ui->stackedWidget_setting->setCurrentIndex(CharStackPages::SettingPage);
    m_judgments = std::make_unique<CharJudgmentPanels>(*this, imagePage, ui->widget_judgment_setting,
                                                       ui->verticalLayout_judgmentSetting);
    m_sampleTable = std::make_unique<CharSampleTable>(ui->tableWidget_registeredSamples, ui->label_sampleLabelCount);
    // m_similaritySlider starts out null and is dereferenced here, so initSimilaritySlider() has
    // to come earlier.
    m_runRecord = std::make_unique<CharRunRecord>(*this, *ui, *m_similaritySlider);
    m_stackPages = std::make_unique<CharStackPages>(*this, ui->stackedWidget_setting);
    setToolIcon(ui->label_title_icon_char_identify, tool_type);

    createLiveTestTimer();
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->comboBox_charType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToolWidget::restartLiveTest);
    connect(ui->comboBox_readLines, &QComboBox::currentTextChanged, this, &CharIdentify::onReadLinesChanged);
    if (ImagePageSignals *relay = imageView() ? imageView()->signalSource() : nullptr)
        connect(relay, &ImagePageSignals::signalCropImage, this, &CharIdentify::onCropImage);
    if (IToolRoiView *view = imagePage ? imagePage->imageView() : nullptr) {
        if (ImagePageSignals *relay = view->signalSource()) {
            connect(relay, &ImagePageSignals::signalUpdateSample, this, &CharIdentify::onUpdateSample);
        }
    }
    if (imagePage) {
        if (ImagePageSignals *relay = imagePage->signalSource())
            connect(relay, &ImagePageSignals::signalGetResult, this, &CharIdentify::slotGetRunResult);
        // What the image page does for the page: the add-box limit, the label size and the next test's kind.
        connect(this, &CharIdentify::signalOcrLinesChanged, this, [this](int lines) {
            if (this->imagePage())
                this->imagePage()->setOcrLines(lines);
        });
        connect(this, &CharIdentify::signalFontSizeChanged, this, [this](int size) {
            if (this->imagePage())
                this->imagePage()->setOcrFontSize(size);
        });
        connect(this, &CharIdentify::signalOnceTestModelChanged, this, [this](int mode) {
            if (this->imagePage())
                this->imagePage()->setOcrOnceTestMode(mode);
        });
    }

    for (QScrollArea *area : { ui->scrollArea_toolSetting, ui->scrollArea_ocrSetting, ui->scrollArea_editSetting })
        styleToolPageScrollArea(area);
}

CharIdentify::~CharIdentify()
{
    // Frees only the struct of widget pointers; the widgets are children of the page and go with
    // it. The unique_ptr members are destroyed after this body, so their destructors must not
    // reach into ui.
    delete ui;
}

void CharIdentify::initSimilaritySlider()
{
    setUpPageSlider(this, m_similaritySlider, ui->widget_similarity, 0, 100, 50);
}

void CharIdentify::showJudgmentPanels(int lines, const QVector<XStruct::OcrJudgmentParam> &rules)
{
    m_judgments->show(lines, rules);
}

QVector<XStruct::OcrJudgmentParam> CharIdentify::getJudgmentParamList() const
{
    // The count comes from the combo's text, not from the visible panels; text that is not a
    // number converts to 0 and gives an empty list.
    return m_judgments->rules(ui->comboBox_readLines->currentText().toInt());
}

QVector<OcrJudgmentSetting *> CharIdentify::judgmentPanels() const
{
    return m_judgments->panels();
}

void CharIdentify::onReadLinesChanged(const QString &text)
{
    // Disarmed while updateWindows() or a language change alters the combo in code; without this
    // guard, loading a tool could rebuild the panels from the old rules and call
    // onceTestHandler().
    if (!m_judgments->readLinesArmed())
        return;
    const int lines = text.toInt();
    // The lines that remain keep the rules on screen; only added lines start from the default rule.
    showJudgmentPanels(lines, m_judgments->rulesOnScreen());
    restartLiveTest();
    Q_EMIT signalOcrLinesChanged(lines);
    // Mode 0 asks for a test of the picture shown; a mode left over from a crop or a device run
    // would otherwise go into this test's flags through sendExtra().
    setOnceTestMode(0);
    onceTestHandler();
    // Has to follow showJudgmentPanels(), which compares rows with the previous count to tell kept
    // lines from added ones.
    m_judgments->setCurrentReadLines(lines);
}

void CharIdentify::slotValueChanged()
{
    restartLiveTest();
}

void CharIdentify::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    QLOG_DEBUG() << "CharIdentify::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    const XStruct::OcrData &ocr = record.ocrData;
    initSimilaritySlider();
    m_similaritySlider->setValue(ocr.Simimarity);
    // Any other stored value leaves both buttons as they are. setChecked() does not emit
    // clicked(), so loading the filter does not call restartLiveTest().
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else if (record.FilterResult == 1)
        ui->pushButton_filter_ok->setChecked(true);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(ocr.Timeout);
    ui->comboBox_charType->setCurrentIndex(ocr.ContentType);

    // A stored count without an item leaves the combo where it is; the panels still follow the stored count.
    m_judgments->setReadLinesArmed(false);
    ui->comboBox_readLines->setCurrentText(QString::number(ocr.ReadLines));
    m_judgments->setReadLinesArmed(true);
    Q_EMIT signalOcrLinesChanged(ocr.ReadLines);
    m_judgments->setCurrentReadLines(ocr.ReadLines);
    showJudgmentPanels(ocr.ReadLines, ocr.JudgmentParamList);

    m_masterEditResult = ocr.OCRResult;
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(m_masterEditResult, true);
    if (IToolRoiView *view = imageView())
        view->setSampleInfo(m_masterEditResult);
    // Runs after the views got the stored result, because makeOutputs() reads the boxes from the
    // view and only the labels come from the JSON.
    m_outputs = makeOutputs(getLabelsFromResult(m_masterEditResult));

    m_samples = samplesFromJson(ocr.RegisteredSamples);
    // The copy that onUpdateSample() puts back on cancel; adding and deleting samples change
    // m_samples alone.
    m_savedSamples = m_samples;
    m_runRecord->setFileList(ocr.FileInfoList);
    widgets_ready = true;
    // Back to the master result: a tool loaded while the online view was open would otherwise edit
    // m_onlineTestResult.
    m_testModel = 0;
}

void CharIdentify::confirm()
{
    QLOG_DEBUG() << "CharIdentify::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return;
    // rois is captured by reference, so the writer may only be called before confirm() returns.
    writeRunRecords(
        [this, &rois](XStruct::ToolData &record) { m_runRecord->write(record, CharRunRecord::Write::Confirm, rois); });
}

void CharIdentify::updateToolData(const XStruct::ToolData &record)
{
    current_tool_data = record;
    slotGetRunResult();
}

void CharIdentify::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
}

void CharIdentify::setRunControlsEnabled(bool enabled)
{
    ui->widget_sampleEdit->setEnabled(enabled);
    ui->widget_read_setting->setEnabled(enabled);
    ui->widget_judgment_setting->setEnabled(enabled);
}

// Ignores roiType and returns true every time; without an image page the ROI is worked out from a
// default QSize, which is invalid.
bool CharIdentify::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = centredQuarterToolRoi(imagePage() ? imagePage()->imageSize() : QSize(),
                                XEnum::toQString(XEnum::ToolType::CharIdentify));
    out.drawnAsSearchArea = true; // drawn as a stored tool ROI, as the host marks a loaded tool's ROIs
    return true;
}

// --- Stack pages and the view's interaction ---------------------------------------------------------------------

void CharIdentify::on_pushButton_areaEdit_clicked()
{
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(currentResult(), false);
    m_stackPages->show(CharStackPages::AreaEditPage, true);
}

// Unlike the area edit button, entering this way shows the master result whatever m_testModel
// says.
void CharIdentify::setAreaEditMode(bool on)
{
    if (!on) {
        m_stackPages->show(CharStackPages::SettingPage, false);
        return;
    }
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(m_masterEditResult, false);
    if (IToolRoiView *view = imageView())
        view->setSampleInfo(m_masterEditResult);
    m_stackPages->show(CharStackPages::AreaEditPage, true);
}

// Reads the boxes from the view, pairs them with labels by position and writes the new JSON
// through the reference currentResult() returns, so either the master or the online result is
// replaced, not both.
void CharIdentify::takeBoxesIntoCurrentResult(const QStringList &labels)
{
    m_outputs = makeOutputs(labels);
    currentResult() = makeOcrResult(m_outputs);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(currentResult(), true);
    if (m_testModel == 0) {
        if (IToolRoiView *view = imageView())
            view->setSampleInfo(m_masterEditResult);
    }
}

void CharIdentify::on_pushButton_editConfirm_clicked()
{
    // The labels are pulled out as a list before the call, since the result they come from is
    // overwritten inside it.
    takeBoxesIntoCurrentResult(getLabelsFromResult(currentResult()));
    m_stackPages->show(CharStackPages::SettingPage, true);
}

void CharIdentify::updateOcrItemInteraction()
{
    if (m_stackPages->current() == CharStackPages::SettingPage) {
        // Modes 2 and 3 run the device again or crop pictures; only in mode 0 are the view's boxes
        // taken as if the user had confirmed them.
        if (m_onceTestModel == 0)
            on_pushButton_editConfirm_clicked();
    } else {
        m_stackPages->retell();
    }
}

void CharIdentify::slotOcrCountChanged()
{
    // Labels are matched by position, so they cannot survive a changed count: with A, B, C and the
    // first box removed, the old B would become A. The stored result stays empty while the view
    // gets the unlabelled boxes.
    currentResult() = QJsonObject();
    m_outputs = makeOutputs({});
    const bool keep = imageView() ? imageView()->ocrResultMode() : true;
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(makeOcrResult(m_outputs), keep);
    m_stackPages->retell();
}

// --- Character boxes -----------------------------------------------------------------------------------------------

std::vector<OCRROI> CharIdentify::makeOutputs(const QStringList &labels) const
{
    XStruct::RoiDataList boxes;
    if (IToolRoiView *view = imageView())
        view->getOcrRoiDataList(boxes);
    return ocrBoxesFromRecords(boxes, labels);
}

QStringList CharIdentify::getLabelsFromResult(const QJsonObject &result) const
{
    return ocrResultLabels(result, tool_uuid);
}

QJsonObject CharIdentify::makeOcrResult(const std::vector<OCRROI> &boxes) const
{
    // Written under tool_uuid, the same id getLabelsFromResult() reads with, so the labels can be
    // found again in the rebuilt JSON.
    const QJsonObject result = ocrResultJson(boxes, XEnum::toQString(XEnum::ToolType::CharIdentify), tool_uuid);
    QLOG_DEBUG() << "CharIdentify OCR result:" << result;
    return result;
}

// --- Host hooks ----------------------------------------------------------------------------------------------------

void CharIdentify::setOnceTestMode(int mode)
{
    QLOG_DEBUG() << "CharIdentify once test mode:" << mode;
    // Stays in force until the next call, so callers set it right before onceTestHandler();
    // sendExtra() reads it for the single test's flags.
    m_onceTestModel = mode;
    Q_EMIT signalOnceTestModelChanged(mode);
}

void CharIdentify::setLastResultContent(const QJsonObject &content)
{
    m_onlineTestResult = content;
}

void CharIdentify::setOnlineTestMode(bool on)
{
    m_testModel = on ? 1 : 0;
}

void CharIdentify::setCurrentImage(const cv::Mat &image)
{
    m_runRecord->setTestImage(image);
}

void CharIdentify::restoreTemplateImage()
{
    if (!config())
        return;
    for (const XStruct::TemplateData &templ : config()->currentProjectConfig().TemplateList) {
        if (templ.Uuid != template_uuid || templ.ElementList.isEmpty())
            continue;
        if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr) {
            view->setRawImageData(QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLatin1()));
            view->setResultShowStatus(true);
        }
        // The picture goes into the view before the test starts, since mode 0 tests what is shown.
        setOnceTestMode(0);
        onceTestHandler();
        // Only the first matching template with an element counts; with no match neither the
        // picture nor the test mode changes.
        return;
    }
}

void CharIdentify::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslated combo items must not count as a new line count.
        const bool armed = m_judgments->readLinesArmed();
        m_judgments->setReadLinesArmed(false);
        ui->retranslateUi(this);
        m_judgments->setReadLinesArmed(armed);
        // retranslateUi() puts the form's own text back into the title, so the tool's name is set
        // again.
        setTitleLabel(ui->label_title_text, tool_name);
        m_sampleTable->setHeaders();
    }
}
