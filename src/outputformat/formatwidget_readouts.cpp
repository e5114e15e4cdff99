// The read-outs of the sensor's output strings: the output preview, a measurement's run result, the photo position
// coordinates of the compensation page and the number sorting result.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/customwidget.h"

#include "outputmodel/photoposition.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextBrowser>

#include <array>

namespace dravel::om {

// Turns the sensor's strings into what the labels show, each method handling one kind of string.
// The preview is skipped while no part of the page is visible, and empty or unparsable strings
// leave the earlier read-out in place. Photo positions do more than display: they also update the
// compensation items and can mark a run update as pending.
void FormatWidget::showOutputString(QString text)
{
    if (visibleRegion().isEmpty())
        return;
    ui->label_result->show();
    ui->label_result_preview->show();
    ui->label_result_preview->setPlainText(text);
}

void FormatWidget::showRunResultString(QString text)
{
    if (text.isEmpty())
        return;
    const bool status = text.startsWith(QLatin1String("S0"));
    // Drops the two status characters and the one after them: "S0,12.5" shows "12.5" in green, and
    // "S1,7" shows "NG:7" in red.
    const QString rest = text.mid(3);
    // Keeps markup characters in the sensor's text from being read as rich text.
    ui->label_measure_result->setTextFormat(Qt::PlainText);
    if (status) {
        ui->label_measure_result->setText(QCoreApplication::translate("dravel::om::FormatWidget", "运行结果: ") + rest);
        ui->label_measure_result->setStyleSheet(QStringLiteral("color: green;"));
    } else {
        ui->label_measure_result->setText(QStringLiteral("NG:") + rest);
        ui->label_measure_result->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void FormatWidget::showCoordinateOutputString(QString text)
{
    QLOG_DEBUG() << text;
    const auto position = parsePhotoPosition(text);
    if (!position)
        return;
    std::array<double, 3> values = position->values;
    const QString angleFormat = QCoreApplication::translate("dravel::om::FormatWidget", "角度: %1");
    // A transform check only fills its own labels; the template labels, the pending flag and the
    // compensation items stay untouched.
    if (position->transformCheck) {
        ui->label_tranform_x->setText(QStringLiteral("X: %1").arg(values[0], 3, 'f', 3));
        ui->label_tranform_y->setText(QStringLiteral("Y: %1").arg(values[1], 3, 'f', 3));
        ui->label_tranform_angle->setText(angleFormat.arg(values[2], 3, 'f', 1));
        return;
    }
    const std::array<QLabel *, 3> labels { ui->label_template_x, ui->label_template_y, ui->label_template_angle };
    for (size_t i = 0; i < values.size(); ++i) {
        // With s1 set, a value of exactly zero is marked red and sets the pending flag. This
        // method never resets the flag, so a later good reading does not clear it.
        if (position->s1 && values[i] == 0.0) {
            labels[i]->setStyleSheet(QStringLiteral("color: red;"));
            values[i] = 0.0; // minus zero shows as zero
            m_runUpdatePending = true;
        } else {
            labels[i]->setStyleSheet(QStringLiteral("color: green"));
        }
    }
    ui->label_template_x->setText(QStringLiteral("X: %1").arg(values[0], 3, 'f', 3));
    ui->label_template_y->setText(QStringLiteral("Y: %1").arg(values[1], 3, 'f', 3));
    ui->label_template_angle->setText(angleFormat.arg(values[2], 3, 'f', 1));
    // Values are matched by position as X, Y, angle, so they are stored only if there are exactly
    // three items.
    if (m_compensationItems.size() == values.size()) {
        for (size_t i = 0; i < values.size(); ++i)
            m_compensationItems[i].value = values[i];
    }
    if (!m_compensationItems.empty()) {
        QLOG_DEBUG() << m_compensationItems.front().value;
    }
}

void FormatWidget::showNumberSortingOutputString(QString text)
{
    QLOG_DEBUG() << "FormatWidget::showNumberSortingOutputString" << text;
    m_customWidget->showNumberSortingResult(text);
}

} // namespace dravel::om
