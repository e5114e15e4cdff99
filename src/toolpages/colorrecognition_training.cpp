// The colour recognition page's sub-pages: colour range and reference colour, trained on the template picture.
#include "toolpages/colorrecognition.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/colourtraining.h"
#include "ui_colorrecognition.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"

#include <QSignalBlocker>

namespace ci = zt_tools::color_identification;

namespace {

QString swatchStyle(int r, int g, int b)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

} // namespace

void ColorRecognition::showSubPage(QWidget *subPage)
{
    ui->scrollArea->hide();
    subPage->show();
    Q_EMIT signalButtonsVisible(false, true);
    if (imagePage())
        imagePage()->setColorPickingActive(true);
}

void ColorRecognition::leaveSubPage(QWidget *subPage)
{
    ui->scrollArea->show();
    subPage->hide();
    Q_EMIT signalButtonsVisible(true, true);
    if (imagePage())
        imagePage()->setColorPickingActive(false);
    restartLiveTest();
}

void ColorRecognition::openColorRangePage()
{
    if (config() && config()->getRunningState() == int(XEnum::RunState::Cycle)) {
        Q_EMIT signalToast([] { return tr("需要停止运行才能设置颜色范围。"); });
        return;
    }
    showSubPage(ui->scrollArea_colorrange_setting);
    m_trainParams.SetSensitivity(ci::Sensitivity(ui->comboBox_color_sensitivity->currentIndex()));
    trainColorRange();
}

void ColorRecognition::changeSensitivity(int index)
{
    m_sensitivityIndex = index;
    m_trainParams.SetSensitivity(ci::Sensitivity(index));
    setRangeSlidersEnabled(index);
    trainColorRange();
}

void ColorRecognition::editColourRange()
{
    m_hsvSliderMoved = true;
    m_trainParams.SetHValue(m_hSlider->minValue(), m_hSlider->maxValue());
    m_trainParams.SetSValue(m_sSlider->minValue(), m_sSlider->maxValue());
    m_trainParams.SetVValue(m_vSlider->minValue(), m_vSlider->maxValue());
    trainColorRange();
}

void ColorRecognition::showUseMainImageLook(bool useMain)
{
    for (EditableNumberWidget *editor : { ui->widget_value_h, ui->widget_value_s, ui->widget_value_v })
        editor->setEnabled(!useMain);
}

ci::hsv ColorRecognition::typedColour() const
{
    return { ui->widget_value_h->value(), ui->widget_value_s->value(), ui->widget_value_v->value() };
}

void ColorRecognition::openReferenceColorPage()
{
    if (config() && config()->getRunningState() == int(XEnum::RunState::Cycle)) {
        Q_EMIT signalToast([] { return tr("需要停止运行才能设置参考色。"); });
        return;
    }
    showSubPage(ui->scrollArea_refrencecolor_setting);
    const bool useMain = ui->pushButton_use_templateimg->isChecked();
    QLOG_DEBUG() << "useImg" << useMain;
    m_trainParams.SetUseMainImage(useMain);
    showUseMainImageLook(useMain);
    if (!useMain) {
        m_colorId = typedColour();
        m_trainParams.SetColorID(m_colorId);
    }
    trainReferenceColor();
}

void ColorRecognition::applyUseMainImage()
{
    const bool useMain = ui->pushButton_use_templateimg->isChecked();
    QLOG_DEBUG() << "useImg" << useMain;
    showUseMainImageLook(useMain);
    m_trainParams.SetUseMainImage(useMain);
    trainReferenceColor();
}

void ColorRecognition::editReferenceColour()
{
    const QObject *editor = sender();
    if (editor == ui->widget_value_h) {
        QLOG_DEBUG() << "set clor id h";
    } else if (editor == ui->widget_value_s) {
        QLOG_DEBUG() << "set clor id s";
    } else {
        QLOG_DEBUG() << "set clor id v";
    }
    m_colorId = typedColour();
    m_trainParams.SetColorID(m_colorId);
    trainReferenceColor();
}

void ColorRecognition::slotRoiDataChanged()
{
    QLOG_DEBUG() << "ColorRecognition::slotRoiDataChanged";
    if (is_new_tool) {
        m_trainParams.SetUseMainImage(m_defaultUseMainImage);
        m_trainParams.SetSensitivity(ci::Sensitivity(m_defaultSensitivity));
    }
    trainColorRange();
    trainReferenceColor();
    if (!ui->scrollArea->isHidden())
        Q_EMIT signalRequestTrainOnce();
}

bool ColorRecognition::trainingInput(kbase::XImage &picture, kbase::Roi &roi) const
{
    if (!config())
        return false;
    const DeviceInfo device = config()->deviceInfo();
    const cv::Mat bgr = colourTrainingPicture(config()->currentProjectConfig(), device.img_width, device.img_height);
    if (bgr.empty()) {
        QLOG_WARN() << "ColorRecognition: no template picture of" << device.img_width << "x" << device.img_height
                    << "to train on";
        return false;
    }
    roi = colourTrainingRoi(readRoiList());
    if (roi.IsEmpty())
        return false;
    picture = kbase::XImage(bgr, cv::Mat::eye(3, 3, CV_64F), 0);
    return true;
}

void ColorRecognition::trainColorRange()
{
    kbase::XImage picture;
    kbase::Roi roi;
    if (!trainingInput(picture, roi))
        return;
    ci::ColorIdentificationTrain(picture, m_trainParams, roi);
    m_trainParams.GetHSVRange(m_hsvRange);
    {
        const QSignalBlocker blockH(m_hSlider);
        const QSignalBlocker blockS(m_sSlider);
        const QSignalBlocker blockV(m_vSlider);
        m_hSlider->setMinValue(m_hsvRange.hLow);
        m_hSlider->setMaxValue(m_hsvRange.hHigh);
        m_sSlider->setMinValue(m_hsvRange.sLow);
        m_sSlider->setMaxValue(m_hsvRange.sHigh);
        m_vSlider->setMinValue(m_hsvRange.vLow);
        m_vSlider->setMaxValue(m_hsvRange.vHigh);
    }
    int r = 255;
    int g = 255;
    int b = 255;
    m_trainParams.GetmeanColorID(m_colorId, r, g, b);
    QLOG_DEBUG() << "isHSVSliderMove:" << m_hsvSliderMoved << "rgb:" << r << g << b << "hsv:" << m_colorId.h
                 << m_colorId.s << m_colorId.v << "m_hsvRange:" << m_hsvRange.hLow << m_hsvRange.hHigh
                 << m_hsvRange.sLow << m_hsvRange.sHigh << m_hsvRange.vLow << m_hsvRange.vHigh;
    ui->label_color_sensitivity_pix->setStyleSheet(swatchStyle(r, g, b));
    ui->label_colorsensitivity_h->setText(QStringLiteral("H = %1").arg(m_colorId.h));
    ui->label_colorsensitivity_s->setText(QStringLiteral("S = %1").arg(m_colorId.s));
    ui->label_colorsensitivity_v->setText(QStringLiteral("V = %1").arg(m_colorId.v));
}

void ColorRecognition::trainReferenceColor()
{
    kbase::XImage picture;
    kbase::Roi roi;
    if (!trainingInput(picture, roi))
        return;
    ci::ColorIdentificationTrain(picture, m_trainParams, roi);
    int r = 0;
    int g = 0;
    int b = 0;
    m_trainParams.GetColorID(m_colorId, r, g, b);
    QLOG_DEBUG() << "rgb:" << r << g << b << "hsv:" << m_colorId.h << m_colorId.s << m_colorId.v;
    ui->label_reference_color_pix->setStyleSheet(swatchStyle(r, g, b));
    // Typed values stay as typed; only a colour taken from the picture fills the editors.
    if (!ui->pushButton_use_templateimg->isChecked())
        return;
    const QSignalBlocker blockH(ui->widget_value_h);
    const QSignalBlocker blockS(ui->widget_value_s);
    const QSignalBlocker blockV(ui->widget_value_v);
    ui->widget_value_h->setValue(m_colorId.h);
    ui->widget_value_s->setValue(m_colorId.s);
    ui->widget_value_v->setValue(m_colorId.v);
}
