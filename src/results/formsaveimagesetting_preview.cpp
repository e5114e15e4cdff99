// The image saving settings dialog: the preview of saved pictures, page by page.
#include "results/formsaveimagesetting.h"

#include "core/logger.h"
#include "results/formenlargeimage.h"
#include "results/formimagesave.h"
#include "results/savedimages.h"
#include "ui_formsaveimagesetting.h"
#include "widgets/modalexec.h"
#include "widgets/pagecontrol.h"
#include "widgets/waitingspinnerwidget.h"

#include <QDir>
#include <QListWidgetItem>
#include <QTimer>

namespace {

// Pixels taken off the list's width and height before showPage divides the rest among the tiles.
constexpr int TileMargin = 20;

} // namespace

// Returns false when the folder is missing and then leaves m_previewFiles as it was, so callers
// must test the result before they use the list.
bool FormSaveImageSetting::collectPreviewFiles()
{
    if (!QDir(m_previewFolder).exists())
        return false;
    m_previewFiles = SavedImages::collect(m_previewFolder, ui->comboBox_picture_format->currentIndex(),
                                          ui->comboBox_previewPicType->currentIndex());
    return true;
}

void FormSaveImageSetting::reloadPreview()
{
    if (!collectPreviewFiles()) {
        m_pageControl->setData(0, 1, PageSize);
        return;
    }
    if (m_previewFiles.isEmpty()) {
        clearPreviewList();
        m_pageControl->setTotalCount(0);
        return;
    }
    m_pageControl->setTotalCount(m_previewFiles.size());
    m_pageControl->setCurrentPage(1);
    m_currentPage = 1;
    showPage(1);
}

void FormSaveImageSetting::clearPreviewList()
{
    if (!ui)
        return;
    QListWidget *list = ui->listWidget_images;
    // Walks from the last row to the first, so taking a row out does not shift the rows still to
    // be visited.
    for (int row = list->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = list->item(row);
        // The tile is found through its item, so it has to go before the item does. takeItem hands
        // the item over to the caller, which therefore deletes it.
        delete list->itemWidget(item);
        delete list->takeItem(row);
    }
    list->clear();
}

void FormSaveImageSetting::showPage(int page)
{
    if (m_previewFiles.isEmpty() || m_previewFolder.isEmpty() || !QDir(m_previewFolder).exists())
        return;
    QLOG_DEBUG() << m_previewFiles.size() << m_previewFolder;
    clearPreviewList();
    const int files = m_previewFiles.size();
    // Pages count from 1. With a PageSize of 12 and 30 files, 30 / 12 is 2, so pages 1 and 2 get
    // 12 tiles and page 3 gets 30 % 12 = 6.
    const int tiles = page > files / PageSize ? files % PageSize : PageSize;
    QListWidget *list = ui->listWidget_images;
    // Room for four tiles across and three down: a list 1000 wide and 620 high gives (1000 - 20) /
    // 4 - 4 = 241 by (620 - 20) / 3 - 3 = 197. A side of 100 or less falls back to the fixed size.
    const QSize hint(list->width() > 100 ? (list->width() - TileMargin) / 4 - 4 : 312,
                     list->height() > 100 ? (list->height() - TileMargin) / 3 - 3 : 240);
    for (int i = 0; i < tiles; ++i) {
        const int index = (page - 1) * PageSize + i;
        if (index >= files)
            break;
        const QString path = m_previewFiles.at(index);
        auto *item = new QListWidgetItem(list);
        item->setSizeHint(hint);
        auto *tile = new FormImageSave(path);
        list->setItemWidget(item, tile);
        // The path is captured by value because the slot runs long after this loop's variable is
        // gone.
        connect(tile, &FormImageSave::signalEnlargImage, this, [path] {
            FormEnlargeImage view(path);
            ModalExec::exec(&view);
        });
    }
}

void FormSaveImageSetting::on_pushButton_savePicSetting_clicked()
{
    showSettingsPage(ui->page_savePicSetting);
}

void FormSaveImageSetting::on_pushButton_locationPicPreview_clicked()
{
    showSettingsPage(ui->page_locationPicPreview);
    showLoading(tr("加载中"));
    const bool exists = collectPreviewFiles();
    // A missing folder counts as 0 here, since m_previewFiles may still hold an earlier list.
    m_pageControl->setData(exists ? m_previewFiles.size() : 0, 1, PageSize);
    m_currentPage = 1;
    if (exists && !m_previewFiles.isEmpty())
        showPage(1);
    hideLoading();
}

void FormSaveImageSetting::refreshPreviewLater()
{
    ui->listWidget_images->clear();
    clearPreviewList();
    // Starting a running QTimer begins its interval anew, so calls in quick succession push the
    // timeout back.
    m_previewTimer->start();
}

void FormSaveImageSetting::showLoading(const QString &text)
{
    if (!m_loadingMask) {
        m_loadingMask = new QWidget(this);
        // The style sheet selects by this name, so the grey background stays off the mask's
        // children.
        m_loadingMask->setObjectName(QStringLiteral("maskBoard"));
        m_loadingMask->setStyleSheet(QStringLiteral("#maskBoard {background-color:rgba(10, 10, 10,100);}"));
        m_loadingSpinner = new WaitingSpinnerWidget(m_loadingMask, true, true);
        m_loadingSpinner->setRoundness(70);
        m_loadingSpinner->setMinimumTrailOpacity(15);
        m_loadingSpinner->setTrailFadePercentage(70);
        m_loadingSpinner->setNumberOfLines(20);
        m_loadingSpinner->setLineLength(15);
        m_loadingSpinner->setLineWidth(5);
        m_loadingSpinner->setInnerRadius(30);
        m_loadingSpinner->setRevolutionsPerSecond(1);
        m_loadingSpinner->setColor(QColor(255, 255, 255, 255));
    }
    m_loadingSpinner->setText(text);
    m_loadingSpinner->start();
    // Set on each call, as the dialog may have been resized since the mask was last shown.
    m_loadingMask->setGeometry(rect());
    m_loadingMask->show();
    m_loadingMask->raise();
}

void FormSaveImageSetting::hideLoading()
{
    // The spinner is created together with the mask, so this one test covers both.
    if (!m_loadingMask)
        return;
    m_loadingSpinner->stop();
    m_loadingMask->hide();
}
