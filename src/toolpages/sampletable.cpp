// The sample table of the sample library pages and the label point size that fits the library.
#include "toolpages/sampletable.h"

#include "core/utils_image.h"
#include "model/sharedconstants.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/controllook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVector>

#include <algorithm>

namespace {

// Point sizes tried for the labels, largest first. The smallest is a fallback that is returned
// without being measured.
const int LargestLabelFont = 32;
const int SmallestLabelFont = 16;
// Together with the height below, the picture ends 44 pixels down the cell, so a lower row cuts it
// off.
const int PictureTop = 10;
const int PictureHeight = 34;
// Fixed, whatever the cell width: the button spans x 30 to 50, so cells need at least 50 pixels to
// show all of it. It also covers the picture's top 10 pixels there.
const int DeleteButtonX = 30;
const int DeleteButtonSize = 20;

void addSampleRow(QTableWidget *table, const std::vector<CharROI> &samples, QChar label,
                  const QVector<int> &libraryPositions, int cellWidth, int rowHeight,
                  const std::function<void(int)> &onDelete)
{
    // The count before the insertion is the index of the appended row.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, rowHeight);

    auto *labelCell = new QLabel(QString(label));
    labelCell->setAlignment(Qt::AlignCenter);
    table->setCellWidget(row, 0, labelCell);

    auto *scroll = new QScrollArea;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("widget_sampleStrip"));
    // The cells are placed by hand without a layout, so this minimum is what makes the scroll area
    // scroll. Five samples in cells of 60 need 300 pixels; a narrower column gets a scroll bar.
    strip->setMinimumWidth(libraryPositions.size() * cellWidth);
    for (int k = 0; k < libraryPositions.size(); ++k) {
        const int position = libraryPositions.at(k);
        auto *cell = new QWidget(strip);
        cell->setGeometry(k * cellWidth, 0, cellWidth, rowHeight);
        auto *picture = new QLabel(cell);
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(0, PictureTop, cellWidth, PictureHeight);
        const QImage image = Utils::matToQImage(samples[size_t(position)].image);
        // A sample without a usable picture still gets its cell and button, so it can be deleted.
        if (!image.isNull()) {
            // Scales by the tighter side: a 100x50 picture in a cell 60 wide becomes 60x30.
            picture->setPixmap(QPixmap::fromImage(image).scaled(cellWidth, PictureHeight, Qt::KeepAspectRatio,
                                                                Qt::FastTransformation));
        }
        // Created after the picture label, so it is stacked above it and receives the clicks where
        // they overlap.
        auto *remove = new QPushButton(cell);
        remove->setGeometry(DeleteButtonX, 0, DeleteButtonSize, DeleteButtonSize);
        remove->setIcon(QIcon(QStringLiteral(":/image/resources/image/SysMenu/close.png")));
        // The cross shows only its icon: a screen reader says which sample it deletes.
        controllook::keepName(remove, [label, k] {
            return QCoreApplication::translate("SampleTable", "删除%1的第%2个样本").arg(label).arg(k + 1);
        });
        // This is the position in the library, not in the row. If a label's samples sit at 2 and
        // 5, the second button is announced as 2 but carries 5. The value is fixed at filling
        // time, so the table must be refilled once the library changes.
        remove->setProperty("index", position);
        // The table drops its cell widgets with deleteLater, so the clicked button outlives the handler.
        QObject::connect(remove, &QPushButton::clicked, table,
                         [onDelete, remove] { onDelete(remove->property("index").toInt()); });
    }
    // The scroll area takes ownership of the strip, and the table of the scroll area, so removing
    // the row frees all of it.
    scroll->setWidget(strip);
    // The strip lies on the table's own background, as the page's scroll areas lie on the host's.
    styleToolPageScrollArea(scroll);
    table->setCellWidget(row, 1, scroll);
}

} // namespace

int sampleLabelFontSize(const std::vector<CharROI> &samples)
{
    QString labels;
    int room = 0;
    for (const CharROI &sample : samples) {
        labels += QString::fromStdString(sample.label);
        room += sample.image.cols;
    }
    QFont font = QApplication::font();
    int size = LargestLabelFont;
    // Stops at the first size that fits. If the labels took 10 pixels per point and room were 250,
    // sizes 32 to 26 would fail and 25 be returned. An empty library compares 0 with 0 and stops
    // at 32.
    for (; size > SmallestLabelFont; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(labels) <= room)
            break;
    }
    return size;
}

void fillSampleTable(QTableWidget *table, const std::vector<CharROI> &samples, const QString &characters, int cellWidth,
                     int rowHeight, const std::function<void(int index)> &onDelete)
{
    table->clearContents();
    table->setRowCount(0);
    // Rows in the order of the character codes, not of the character set.
    QString ordered = characters;
    // Sorting by code puts digits before capitals and capitals before small letters: "aB1" becomes
    // "1Ba". A character listed twice would give two identical rows.
    std::sort(ordered.begin(), ordered.end());
    for (const QChar label : qAsConst(ordered)) {
        QVector<int> positions;
        // Scanning upwards keeps each strip in library order. The whole label is compared, so a
        // sample labelled "AB" matches neither A nor B.
        for (int i = 0; i < int(samples.size()); ++i) {
            if (QString::fromStdString(samples[size_t(i)].label) == QString(label))
                positions.append(i);
        }
        if (!positions.isEmpty())
            addSampleRow(table, samples, label, positions, cellWidth, rowHeight, onDelete);
    }
}
