// The multi-class page's sample library and detection-area editor: the sample table, adding samples through a crop
// and the labelling dialog, deleting them, and the regions with their result JSON.
#include "toolpages/multiclassification.h"

#include "core/logger.h"
#include "core/utils_image.h"
#include "imageview/baseroi.h"
#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/toolpagestyle.h"
#include "ui_multiclassification.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace {

const int QuestionIcon = 2;
const int ConfirmCancelButtons = 1;
const int LargestLabelFont = 32;
const int SmallestLabelFont = 16;

bool isRectangle(const XStruct::RoiData &roi)
{
    return roi.shape == int(XEnum::RoiShape::RotatedRect) || roi.shape == int(XEnum::RoiShape::Rect);
}

double roiAngle(const XStruct::RoiData &roi)
{
    return roi.shape == int(XEnum::RoiShape::RotatedRect) ? roi.shapeParams[4] : 0.0;
}

} // namespace

void MultiClassification::on_pushButton_sampleEdit_clicked()
{
    showSubPage(1);
    refreshSamples(false, false);
    cropOnFirstEdit();
}

void MultiClassification::on_pushButton_closeSample_clicked()
{
    showSubPage(0);
}

void MultiClassification::on_pushButton_areaEdit_clicked()
{
    showRegionResult(m_regionResult, false);
    showSubPage(2);
    cropOnFirstEdit();
}

void MultiClassification::on_pushButton_editConfirm_clicked()
{
    regionsFromView(resultLabels(m_regionResult));
    m_regionResult = regionResultJson();
    showRegionResult(m_regionResult, true);
    if (RoiGraphicsView *view = roiGraphicsView())
        view->setSampleInfo(m_regionResult);
    showSubPage(0);
}

void MultiClassification::cropOnFirstEdit()
{
    if (m_firstEdit)
        return;
    m_firstEdit = true;
    setOnceTestMode(3);
    onceTestHandler();
}

void MultiClassification::showRegionResult(const QJsonObject &result, bool keep)
{
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(result, keep);
}

void MultiClassification::fitLabelFont()
{
    QString labels;
    int budget = 0;
    for (const CharROI &sample : m_samples) {
        labels += QString::fromStdString(sample.label);
        budget += sample.image.cols;
    }
    QFont font = QApplication::font();
    int size = LargestLabelFont;
    for (; size > SmallestLabelFont; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(labels) <= budget)
            break;
    }
    Q_EMIT signalFontSizeChanged(size);
}

void MultiClassification::refreshSamples(bool isAddSample, bool sendRequest)
{
    fitLabelFont();
    QTableWidget *table = ui->tableWidget_registeredSamples;
    table->clearContents();
    table->setRowCount(0);
    // Rows in the order of the character codes: digits, capitals, small letters.
    QString ordered = LabelCharacters;
    std::sort(ordered.begin(), ordered.end());
    for (const QChar label : qAsConst(ordered)) {
        QVector<int> positions;
        for (int i = 0; i < int(m_samples.size()); ++i) {
            if (QString::fromStdString(m_samples[size_t(i)].label) == QString(label))
                positions.append(i);
        }
        if (!positions.isEmpty())
            addSampleRow(label, positions);
    }
    ui->label_sampleLabelCount->setText(QStringLiteral("（%1）").arg(m_samples.size()));
    if (sendRequest)
        sendAddSampleRequest(isAddSample);
}

void MultiClassification::addSampleRow(QChar label, const QVector<int> &libraryPositions)
{
    QTableWidget *table = ui->tableWidget_registeredSamples;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, m_sampleRowHeight);

    auto *labelCell = new QLabel(QString(label));
    labelCell->setAlignment(Qt::AlignCenter);
    table->setCellWidget(row, 0, labelCell);

    auto *scroll = new QScrollArea;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("widget_sampleStrip"));
    strip->setMinimumWidth(libraryPositions.size() * m_sampleCellWidth);
    const int stripHeight = m_sampleRowHeight;
    for (int k = 0; k < libraryPositions.size(); ++k) {
        const int position = libraryPositions.at(k);
        auto *cell = new QWidget(strip);
        cell->setGeometry(k * m_sampleCellWidth, 0, m_sampleCellWidth, stripHeight);
        auto *picture = new QLabel(cell);
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(0, 10, m_sampleCellWidth, 34);
        const QImage image = Utils::matToQImage(m_samples[size_t(position)].image);
        if (!image.isNull()) {
            picture->setPixmap(
                QPixmap::fromImage(image).scaled(m_sampleCellWidth, 34, Qt::KeepAspectRatio, Qt::FastTransformation));
        }
        auto *remove = new QPushButton(cell);
        remove->setGeometry(30, 0, 20, 20);
        remove->setIcon(QIcon(QStringLiteral(":/image/resources/image/SysMenu/close.png")));
        remove->setProperty("index", position);
        connect(remove, &QPushButton::clicked, this,
                [this, remove] { deleteSample(remove->property("index").toInt()); });
    }
    scroll->setWidget(strip);
    // The strip lies on the table's own background, as the page's scroll areas lie on the host's.
    styleToolPageScrollArea(scroll);
    table->setCellWidget(row, 1, scroll);
}

void MultiClassification::deleteSample(int index)
{
    if (DrvMessageBox::showMessage(this, tr("确定要删除此样本?"), QuestionIcon, ConfirmCancelButtons, QString(), true))
        return;
    if (index < 0 || index >= int(m_samples.size()))
        return;
    m_samples.erase(m_samples.begin() + index);
    // The table drops its cell widgets with deleteLater, so the clicked button outlives this call.
    refreshSamples(false, true);
    setOnceTestMode(1);
    restartLiveTest();
}

void MultiClassification::on_pushButton_deleteAllSample_clicked()
{
    if (DrvMessageBox::showMessage(this, tr("确定要删除所有样本?"), QuestionIcon, ConfirmCancelButtons, QString(),
                                   true))
        return;
    m_samples.clear();
    refreshSamples(false, true);
    regionsFromView({});
    m_regionResult = regionResultJson();
    showRegionResult(m_regionResult, true);
    if (RoiGraphicsView *view = roiGraphicsView())
        view->setSampleInfo(m_regionResult);
    m_lastRunResult = m_regionResult;
    showRegionResult(m_lastRunResult, true);
}

void MultiClassification::on_pushButton_addSample_clicked()
{
    if (readRoiList().isEmpty())
        return;
    regionsFromView(resultLabels(m_regionResult));
    if (!m_addSampleDialog) {
        m_addSampleDialog = new OcrAddSample(this);
        m_addSampleDialog->setTitleText(tr("输入新增标签进行训练"));
        m_addSampleDialog->setInputMode(1);
        connect(m_addSampleDialog, &OcrAddSample::signalUpdateSamples, this, &MultiClassification::slotUpdateSamples);
    }
    m_addSampleDialog->setCharRois(m_samples);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setResultShowStatus(true);
    setOnceTestMode(3);
    onceTestHandler();
    m_addSampleOpen = true;
    ModalExec::exec(m_addSampleDialog);
    m_addSampleOpen = false;
}

void MultiClassification::onCropImageReceived(const QJsonObject &crop)
{
    if (!m_addSampleDialog || !m_addSampleOpen) {
        QLOG_DEBUG() << "MultiClassification: crop reply without an open add-sample dialog dropped";
        return;
    }
    m_addSampleDialog->setSamples(cropSamplesFromJson(crop));
}

void MultiClassification::slotUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList)
{
    Q_UNUSED(inputList)
    m_samples = std::move(ocrCharRois);
    refreshSamples(true, true);
    setOnceTestMode(1);
    QLOG_INFO() << "Update samples";
    restartLiveTest();
}

XStruct::RoiDataList MultiClassification::multiClsRecords() const
{
    XStruct::RoiDataList records;
    if (RoiGraphicsView *view = roiGraphicsView()) {
        for (BaseRoi *item : view->multiClsRoiItems())
            records.append(item->getRoiData());
    }
    return records;
}

void MultiClassification::regionsFromView(const QStringList &labels)
{
    m_regions.clear();
    const XStruct::RoiDataList records = multiClsRecords();
    for (int i = 0; i < records.size(); ++i) {
        const XStruct::RoiData &roi = records.at(i);
        OCRROI region;
        region.width = roi.shapeParams[2];
        region.height = roi.shapeParams[3];
        region.centerX = float(roi.shapeParams[0] + region.width / 2);
        region.centerY = float(roi.shapeParams[1] + region.height / 2);
        region.angle = roiAngle(roi) * M_PI / 180.0;
        region.label = i < labels.size() ? labels.at(i).toStdString() : std::string();
        region.score = 0.0;
        m_regions.push_back(region);
    }
}

QJsonObject MultiClassification::regionResultJson() const
{
    QJsonArray entries;
    for (const OCRROI &region : m_regions) {
        entries.append(QJsonObject { { QStringLiteral("Score"), region.score },
                                     { QStringLiteral("Label"), QString::fromStdString(region.label) },
                                     { QStringLiteral("RoiLeftTopX"), region.centerX - region.width / 2 },
                                     { QStringLiteral("RoiLeftTopY"), region.centerY - region.height / 2 },
                                     { QStringLiteral("RoiWidth"), region.width },
                                     { QStringLiteral("RoiHeight"), region.height },
                                     { QStringLiteral("AngleDegree"), region.angle * 180.0 / M_PI } });
    }
    const QString typeName = XEnum::toQString(XEnum::ToolType::MultiClassification);
    const QJsonObject tool { { QStringLiteral("AlgType"), typeName },
                             { QStringLiteral("ToolType"), typeName },
                             { QStringLiteral("Success"), QString() },
                             { QStringLiteral("ResultList"), entries },
                             { QStringLiteral("ToolUuid"), tool_uuid } };
    QLOG_DEBUG() << "MultiClassification region result:" << tool;
    return QJsonObject { { QStringLiteral("ResultList"), QJsonArray { tool } } };
}

QStringList MultiClassification::resultLabels(const QJsonObject &result) const
{
    QStringList labels;
    for (const QJsonValue &toolValue : result.value(QStringLiteral("ResultList")).toArray()) {
        const QJsonObject tool = toolValue.toObject();
        if (tool.value(QStringLiteral("ToolUuid")).toString() != tool_uuid
            || !tool.contains(QStringLiteral("ResultList")))
            continue;
        for (const QJsonValue &entry : tool.value(QStringLiteral("ResultList")).toArray()) {
            const QJsonObject object = entry.toObject();
            if (object.contains(QStringLiteral("Label")))
                labels.append(object.value(QStringLiteral("Label")).toString());
        }
    }
    return labels;
}

QJsonObject MultiClassification::sampleRoisJson() const
{
    QJsonArray regions;
    for (const XStruct::RoiData &roi : multiClsRecords()) {
        if (!isRectangle(roi))
            continue;
        const double angle = roiAngle(roi) * M_PI / 180.0;
        QLOG_DEBUG() << "Multicls roi:" << roi.shapeParams[0] << roi.shapeParams[1] << roi.shapeParams[2]
                     << roi.shapeParams[3] << angle;
        regions.append(QJsonObject { { QStringLiteral("leftTopX"), roi.shapeParams[0] },
                                     { QStringLiteral("leftTopY"), roi.shapeParams[1] },
                                     { QStringLiteral("Width"), roi.shapeParams[2] },
                                     { QStringLiteral("Height"), roi.shapeParams[3] },
                                     { QStringLiteral("rotateAngle"), angle } });
    }
    return QJsonObject { { QStringLiteral("MultiClsRois"), regions } };
}

void MultiClassification::slotOcrCountChanged()
{
    m_regionResult = QJsonObject();
    regionsFromView({});
    if (RoiGraphicsView *view = roiGraphicsView())
        showRegionResult(regionResultJson(), view->ocrResultMode());
    const int page = ui->stackedWidget_setting->currentIndex();
    if (page == 2)
        setInteraction(true, true, true);
    else if (page == 1)
        setInteraction(false, true, false);
}
