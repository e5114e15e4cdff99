// The character identification page's sample table and add-sample dialog.
#include "toolpages/charsampletable.h"

#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "toolpages/charidentify.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/sampletable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

// Lays out the two-column sample table, refills it from the library together with its count, and
// hands out the add-sample dialog. The constructor prepares the table once; fill() passes the
// allowed label characters and the cell sizes on to the shared fillSampleTable(). The dialog is
// created on demand and belongs to the page passed in.
const QString CharSampleTable::LabelCharacters
    = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:/");

CharSampleTable::CharSampleTable(QTableWidget *table, QLabel *countLabel)
    : m_table(table)
    , m_countLabel(countLabel)
{
    // The columns must exist before setHeaders() gives them texts and a width.
    m_table->setColumnCount(2);
    setHeaders();
    m_table->horizontalHeader()->setFixedHeight(m_rowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (CommonData::instance().isSmallScreen())
        m_table->setStyleSheet(ScrollBarStyleSheet);
}

// The width is worked out again on each call: a header needing 72 pixels gets 72, one needing 30
// gets the cell's 50.
void CharSampleTable::setHeaders()
{
    m_table->setHorizontalHeaderLabels(
        { QCoreApplication::translate("CharIdentify", "字符"), QCoreApplication::translate("CharIdentify", "样本") });
    // The character column is a sample cell wide, or as wide as its header's text in the language shown.
    m_table->setColumnWidth(0, std::max(m_cellWidth, m_table->horizontalHeader()->sectionSizeHint(0)));
}

void CharSampleTable::fill(const std::vector<CharROI> &samples, const std::function<void(int index)> &onDelete)
{
    fillSampleTable(m_table, samples, LabelCharacters, m_cellWidth, m_rowHeight, onDelete);
    m_countLabel->setText(QStringLiteral("（%1）").arg(samples.size()));
}

OcrAddSample *CharSampleTable::dialogFor(CharIdentify &page)
{
    // The QPointer turns null if the dialog is destroyed, and the next call then makes and
    // connects a new one. While it lives the connection is made only once, so one confirmation
    // reaches the page once.
    if (!m_dialog) {
        m_dialog = new OcrAddSample(&page);
        QObject::connect(m_dialog, &OcrAddSample::signalUpdateSamples, &page, &CharIdentify::slotUpdateSamples);
    }
    return m_dialog;
}
