// The character identification page's sample page: the table of registered samples with its count, and the
// add-sample dialog, made the first time samples are added and kept for the page's life.
#pragma once

#include "toolpages/charroi.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class CharIdentify;
class OcrAddSample;
class QLabel;
class QTableWidget;

class CharSampleTable
{
public:
    // The characters a sample label may be, and the sample table groups by.
    static const QString LabelCharacters;

    CharSampleTable(QTableWidget *table, QLabel *countLabel);

    // The header texts in the language shown.
    void setHeaders();
    // The rows and the count of the library; onDelete gets the library index of a clicked delete button.
    void fill(const std::vector<CharROI> &samples, const std::function<void(int index)> &onDelete);
    // The dialog, made on first use with its confirmation connected to the page.
    OcrAddSample *dialogFor(CharIdentify &page);
    // Null until samples are first added.
    OcrAddSample *dialog() const { return m_dialog; }

private:
    QTableWidget *m_table;
    QLabel *m_countLabel;
    QPointer<OcrAddSample> m_dialog;
    int m_cellWidth = 50;
    int m_rowHeight = 50;
};
