// The read-only table of decoded codes on the image page.
#include "results/codedatatablewidget.h"

#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "model/showntext.h"

#include <QEvent>
#include <QHeaderView>

namespace {

constexpr int MaxContentWidth = 480;
constexpr int DecodabilityColumn = 7;

} // namespace

CodeDataTableWidget::CodeDataTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    qRegisterMetaType<XStruct::CodeDataInfoList>("XStruct::CodeDataInfoList");
    qRegisterMetaType<XStruct::CodeDataInfoList>("XStruct::CodeDataInfoList &");
    setHeaders();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The decoded text is what the user reads: its column is as wide as the longest text, up to a limit, and the
    // grades share the rest; with equal columns a 13-digit code was cut on a 1366 pixel wide screen.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setMaximumSectionSize(MaxContentWidth);
    // The longest caption, "1D-decodability", is wider than an equal share of a 1366 pixel wide screen's picture
    // column.
    horizontalHeader()->setSectionResizeMode(DecodabilityColumn, QHeaderView::ResizeToContents);
    // Every caption is two lines, the grade over its name in the standard: the style's section height is one line's.
    horizontalHeader()->ensurePolished();
    horizontalHeader()->setMinimumHeight(2 * horizontalHeader()->fontMetrics().lineSpacing() + 6);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->setDefaultSectionSize(30);
    selectRow(0);
    setAlternatingRowColors(true);
    if (CommonData::instance().isSmallScreen())
        setStyleSheet(ScrollBarStyleSheet);
}

void CodeDataTableWidget::setHeaders()
{
    m_headers = QStringList { tr("解码内容"),
                              tr("码类型"),
                              tr("评级"),
                              tr("边缘确认度\n1D-ecmin"),
                              tr("符号对比度\n1D-sc"),
                              tr("最小反射率\n1D-rmin"),
                              tr("模块均匀度\n1D-mod"),
                              tr("可译码性\n1D-decodability"),
                              tr("缺陷度\n1D-defect") };
    setColumnCount(m_headers.size());
    setHorizontalHeaderLabels(m_headers);
}

void CodeDataTableWidget::updateCodeData(const XStruct::CodeDataInfoList &codes)
{
    while (rowCount() > 0)
        removeRow(0);
    for (int i = 0; i < codes.size(); ++i) {
        const XStruct::CodeDataInfo &code = codes[i];
        const QStringList texts { code.StrCode,   code.ICodeType, code.StrCodeLevel,      code.Str1Decmin, code.Str1Dsc,
                                  code.Str1Drmin, code.Str1Dmod,  code.Str1Ddecodability, code.Str1Ddefect };
        insertRow(i);
        for (int j = 0; j < m_headers.size(); ++j) {
            // The content column is as wide as its text: a decoded text is shown cut, whole in its tip.
            auto *item = new QTableWidgetItem(XStruct::shownText(texts.value(j), XStruct::MaxReadoutTextLength));
            item->setToolTip(XStruct::cutTextTip(texts.value(j), XStruct::MaxReadoutTextLength));
            item->setTextAlignment(Qt::AlignCenter);
            setItem(i, j, item);
        }
    }
}

void CodeDataTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setHeaders();
    QTableWidget::changeEvent(event);
}
