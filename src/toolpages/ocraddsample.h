// The modal dialog in which the user labels new sample pictures cropped by the sensor.
#pragma once

#include "toolpages/charroi.h"
#include "widgets/qframelessdialog.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QLineEdit;

namespace Ui {
class OcrAddSample;
}

class OcrAddSample : public QFramelessDialog
{
    Q_OBJECT

public:
    explicit OcrAddSample(QWidget *parent = nullptr);
    ~OcrAddSample() override;

    // The tool's sample library; resets the inputs and removes every row.
    void setCharRois(const std::vector<CharROI> &registered);
    // One row per new picture; rows of an earlier call are removed first.
    void setSamples(const std::vector<CharROI> &samples);
    void setTitleText(const QString &text);
    // 1: row inputs take digits only; applies to rows built afterwards.
    void setInputMode(int mode) { m_inputMode = mode; }

    QStringList inputList() const { return m_inputList; }

    static constexpr int SampleLimit = 248;

Q_SIGNALS:
    void signalUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_cancel_clicked();
    void on_pushButton_confirm_clicked();

private:
    void addRow(int index, const CharROI &sample);
    void clearRows();
    void onRowTextChanged(QLineEdit *edit, const QString &text);
    void checkRowInput(QLineEdit *edit);
    void showWarning(QLineEdit *edit, const QString &text);

    Ui::OcrAddSample *ui;
    std::vector<CharROI> m_registered;
    std::vector<CharROI> m_samples;
    // The label each new picture was handed in with, given back when its row's input is refused.
    std::vector<std::string> m_givenLabels;
    QStringList m_registeredLabels;
    QStringList m_inputList;
    QVector<QLineEdit *> m_rowEdits; // by row index
    int m_inputMode = 0;
};
