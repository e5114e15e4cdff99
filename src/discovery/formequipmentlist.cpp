// The discovered-device list page: form, table, rows, state icons, tool tip and column fitting.
#include "discovery/formequipmentlist.h"

#include "devicerecord/devicerecordresources.h"
#include "discovery/equipmentbutton.h"
#include "discovery/equipmentlistwidget.h"
#include "widgets/repolish.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "ui_formequipmentlist.h"

namespace {

const char transparentCell[] = "border-image: url();";

} // namespace

FormEquipmentlist::FormEquipmentlist(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormEquipmentlist)
{
    registerEquipmentInfoMetaTypes();
    initDeviceRecordResources();
    ui->setupUi(this);
    fetchTexts();
    m_pixUsing.load(QStringLiteral(":/image/resources/image/s_using.png"));
    m_pixAbnormal.load(QStringLiteral(":/image/resources/image/s_abnormal.png"));
    m_pixIdle.load(QStringLiteral(":/image/resources/image/s_idle.png"));
    m_pixOccupied.load(QStringLiteral(":/image/resources/image/s_occupt.png"));
    m_pixUnreachable.load(QStringLiteral(":/image/resources/image/s_unreachable.png"));
    m_pixOffline.load(QStringLiteral(":/image/resources/image/s_outline.png"));
    initTable();

    m_ageingTimer = new QTimer(this);
    m_ageingTimer->setInterval(AgeingIntervalMs);
    connect(m_ageingTimer, &QTimer::timeout, this, &FormEquipmentlist::ageDevices);
    m_ageingTimer->start();
}

FormEquipmentlist::~FormEquipmentlist()
{
    delete ui;
}

void FormEquipmentlist::fetchTexts()
{
    m_textInUse = tr("使用中");
    m_textAbnormal = tr("异常");
    m_textIdle = tr("空闲");
    m_textOccupied = tr("已占用");
    m_textUnreachable = tr("不可达");
    m_textLegacy = tr("不可达 ");
    m_textOffline = tr("离线");
    m_textUpgrading = tr("升级中");
    m_textConnect = tr("连接");
    m_textDisconnect = tr("断开");
    m_textReturn = tr("返回");
    m_headerLabels = QStringList { tr("名称"), tr("类型"),    tr("地址"),   tr("状态"), tr("固件版本"),
                                   tr("接口"), tr("Mac地址"), tr("序列号"), tr("连接"), tr("设备操作") };
}

void FormEquipmentlist::initTable()
{
    QTableWidget *table = ui->twDev;
    connect(table, &QTableWidget::cellPressed, this, &FormEquipmentlist::slotHandleCellPressed);
    connect(ui->twDev, &EquipmentListWidget::signalVisibleRowsChanged, this,
            &FormEquipmentlist::buildWidgetsOfVisibleRows);
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(m_headerLabels);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setHidden(true);
    table->setShowGrid(false);
    table->setColumnWidth(ConnectColumn, 160);
    table->setColumnWidth(OperationsColumn, 220);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Sized to its contents by the table's width cache, not by the header re-measuring every row.
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    ui->twDev->setFittedColumns({ 1 });
    header->setSectionResizeMode(ConnectColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(OperationsColumn, QHeaderView::Fixed);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setDefaultSectionSize(50);
    table->selectRow(0);
    table->setAlternatingRowColors(true);
    ui->statusWidget->hide();
    m_connectedIps.clear();
}

QPixmap FormEquipmentlist::statusPixmap(const QString &state) const
{
    if (state == m_textIdle)
        return m_pixIdle;
    if (state == m_textOccupied)
        return m_pixOccupied;
    if (state == m_textUnreachable || state == m_textLegacy)
        return m_pixUnreachable;
    if (state == m_textAbnormal)
        return m_pixAbnormal;
    if (state == m_textOffline)
        return m_pixOffline;
    return m_pixUsing;
}

QWidget *FormEquipmentlist::makeButtonCell(const QList<EquipmentButton *> &buttons)
{
    auto *cell = new QWidget(this);
    cell->setStyleSheet(QLatin1String(transparentCell));
    cell->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QGridLayout(cell);
    layout->setContentsMargins(5, 1, 5, 1);
    for (int i = 0; i < buttons.size(); ++i)
        layout->addWidget(buttons.at(i), 0, i);
    return cell;
}

void FormEquipmentlist::addDeviceRow(int index)
{
    if (index < 0 || index >= m_devices.size() || index >= m_rowTexts.size())
        return;
    QTableWidget *table = ui->twDev;
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < ColumnCount; ++c) {
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        if (c < ConnectColumn && c != StateColumn)
            item->setText(m_margin + m_rowTexts.at(index).at(c) + m_margin);
        table->setItem(row, c, item);
    }
    // Once per event-loop turn, for a burst of new rows.
    if (!m_hideColumnsPending) {
        m_hideColumnsPending = true;
        QTimer::singleShot(0, this, [this] {
            m_hideColumnsPending = false;
            hideColumnsThatDoNotFit();
        });
    }
    if (rowNearView(row))
        buildRowWidgets(row);
    // A new row shows its texts framed by blanks until its first update.
    for (int c = 0; c < ConnectColumn; ++c) {
        if (c != StateColumn)
            table->item(row, c)->setText(m_margin + m_rowTexts.at(index).at(c) + m_margin);
    }
}

bool FormEquipmentlist::rowNearView(int row) const
{
    const EquipmentListWidget *table = ui->twDev;
    // Two rows above and below the visible part count as near. Rows all have the default
    // height; asking the view for a row's position would lay out every row first.
    const int height = table->verticalHeader()->defaultSectionSize();
    const int top = row * height - table->verticalHeader()->offset();
    return top + height >= -2 * height && top <= table->viewport()->height() + 2 * height;
}

void FormEquipmentlist::buildWidgetsOfVisibleRows()
{
    for (int row = 0; row < ui->twDev->rowCount() && row < m_devices.size(); ++row) {
        if (!ui->twDev->cellWidget(row, ConnectColumn) && rowNearView(row))
            buildRowWidgets(row);
    }
}

void FormEquipmentlist::buildRowWidgets(int row)
{
    QTableWidget *table = ui->twDev;
    if (row < 0 || row >= m_devices.size() || row >= table->rowCount() || table->cellWidget(row, ConnectColumn))
        return;
    const int index = row;
    const EquipmentInfo &device = m_devices.at(index);
    const auto makeButton = [this, &device](const QString &text, const char *name,
                                            void (FormEquipmentlist::*handler)(EquipmentButton *)) {
        auto *button = new EquipmentButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setEquipmentInfo(device);
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
        return button;
    };
    EquipmentButton *enter = makeButton(m_textReturn, "enterBtn", &FormEquipmentlist::onEnterClicked);
    EquipmentButton *connectButton
        = makeButton(m_connectTexts.value(index), "connectBtn", &FormEquipmentlist::onConnectClicked);
    EquipmentButton *ipSet = makeButton(tr("IP设定"), "ipSetBtn", &FormEquipmentlist::onIpSetClicked);
    EquipmentButton *upgrade
        = makeButton(tr("固件升级"), "firmwareUpgradeBtn", &FormEquipmentlist::onFirmwareUpgradeClicked);
    EquipmentButton *reset = makeButton(tr("恢复出厂"), "projectResetBtn", &FormEquipmentlist::onProjectResetClicked);
    EquipmentButton *group = makeButton(tr("组网配置"), "groupSetBtn", &FormEquipmentlist::onGroupSetClicked);
    connectButton->setProperty("myPushButton", QStringLiteral("in"));
    connect(connectButton, &EquipmentButton::signalTextChanged, this,
            [this, connectButton] { onConnectTextChanged(connectButton); });
    enter->hide();
    // The grouping button belongs to no cell; it lives with the row's operations cell.
    group->hide();

    auto *stateCell = new QWidget(this);
    stateCell->setStyleSheet(QLatin1String(transparentCell));
    stateCell->setAttribute(Qt::WA_TranslucentBackground);
    auto *stateLayout = new QHBoxLayout(stateCell);
    stateLayout->setContentsMargins(40, 0, 20, 0);
    stateLayout->addStretch();
    auto *image = new QLabel(stateCell);
    image->setObjectName(QStringLiteral("labStatusImg"));
    image->setFixedSize(16, 16);
    image->setScaledContents(true);
    image->setPixmap(statusPixmap(device.statusText()));
    auto *script = new QLabel(device.statusText(), stateCell);
    script->setObjectName(QStringLiteral("labStatusScript"));
    script->setTextFormat(Qt::PlainText);
    script->setAttribute(Qt::WA_TranslucentBackground);
    script->setFixedWidth(80);
    script->setProperty("myFont", QStringLiteral("supportText"));
    repolish(script);
    stateLayout->addWidget(image);
    stateLayout->addWidget(script);
    stateLayout->addStretch();

    table->setCellWidget(row, StateColumn, stateCell);
    table->setCellWidget(row, ConnectColumn, makeButtonCell({ enter, connectButton }));
    QWidget *operations = makeButtonCell({ ipSet, upgrade, reset });
    group->setParent(operations);
    table->setCellWidget(row, OperationsColumn, operations);
    ui->twDev->remeasureRow(row);
    // The texts stay as they are: a row built later keeps its blanks until its next update.
    QVector<QString> shown;
    for (int c = 0; c < ConnectColumn; ++c)
        shown.append(table->item(row, c) ? table->item(row, c)->text() : QString());
    updateDeviceRow(row);
    for (int c = 0; c < ConnectColumn; ++c) {
        if (c != StateColumn && table->item(row, c))
            table->item(row, c)->setText(shown.at(c));
    }
}

EquipmentButton *FormEquipmentlist::rowButton(int row, int column, const QString &name) const
{
    QWidget *cell = ui->twDev->cellWidget(row, column);
    return cell ? cell->findChild<EquipmentButton *>(name) : nullptr;
}

void FormEquipmentlist::updateDeviceRow(int index)
{
    QTableWidget *table = ui->twDev;
    if (index < 0 || index >= m_connectTexts.size() || index >= table->rowCount() || index >= m_rowTexts.size()
        || index >= m_devices.size())
        return;
    for (int c = 0; c < ConnectColumn; ++c) {
        if (c != StateColumn && table->item(index, c))
            table->item(index, c)->setText(m_rowTexts.at(index).at(c));
    }
    const EquipmentInfo &device = m_devices.at(index);
    const QString state = device.statusText();
    if (QWidget *stateCell = table->cellWidget(index, StateColumn)) {
        if (auto *image = stateCell->findChild<QLabel *>(QStringLiteral("labStatusImg")))
            image->setPixmap(statusPixmap(state));
        if (auto *script = stateCell->findChild<QLabel *>(QStringLiteral("labStatusScript")))
            script->setText(state);
    }

    const QString connectText = m_connectTexts.at(index);
    if (EquipmentButton *connectButton = rowButton(index, ConnectColumn, QStringLiteral("connectBtn"))) {
        connectButton->setEquipmentInfo(device);
        connectButton->setEnabled(state != m_textOffline && state != m_textUpgrading);
        connectButton->setText(connectText);
        connectButton->setProperty("myPushButton",
                                   connectText == m_textConnect ? QStringLiteral("in") : QStringLiteral("out"));
        repolish(connectButton);
    }
    if (EquipmentButton *enter = rowButton(index, ConnectColumn, QStringLiteral("enterBtn"))) {
        enter->setEquipmentInfo(device);
        enter->setEnabled(state != m_textOffline);
        enter->setVisible(connectText != m_textConnect);
        repolish(enter);
    }
    if (index < m_operableFlags.size()) {
        const bool enabled = !device.isGroupHost() && m_operableFlags.at(index);
        for (const char *name : { "ipSetBtn", "firmwareUpgradeBtn" }) {
            if (EquipmentButton *button = rowButton(index, OperationsColumn, QLatin1String(name))) {
                button->setEquipmentInfo(device);
                button->setEnabled(enabled);
            }
        }
    }
    if (index < m_abnormalFlags.size()) {
        if (EquipmentButton *reset = rowButton(index, OperationsColumn, QStringLiteral("projectResetBtn"))) {
            reset->setEquipmentInfo(device);
            reset->setEnabled(m_abnormalFlags.at(index));
        }
    }
    update();
}

int FormEquipmentlist::firstColumnThatDoesNotFit() const
{
    // Text columns count with the width their header and cells need, not the width they have now:
    // a hidden column has width 0 and a stretched one only what is left, and fitting by either
    // flips columns on and off from one resize to the next.
    const EquipmentListWidget *table = ui->twDev;
    int sum = table->columnWidth(OperationsColumn) + table->columnWidth(ConnectColumn);
    for (int k = 0; k < ConnectColumn; ++k) {
        sum += table->naturalColumnWidth(k);
        if (sum >= m_availableWidth)
            return k;
    }
    return -1;
}

void FormEquipmentlist::hideColumnsThatDoNotFit()
{
    const int first = firstColumnThatDoesNotFit();
    if (first < 0)
        return;
    for (int c = qMax(first, 1); c < ConnectColumn; ++c)
        ui->twDev->hideColumn(c);
}

void FormEquipmentlist::adjustColumns(int width)
{
    m_availableWidth = width - m_sideMargin;
    const int first = firstColumnThatDoesNotFit();
    for (int c = 0; c < ConnectColumn; ++c)
        ui->twDev->setColumnHidden(c, first >= 0 && c >= qMax(first, 1));
}

void FormEquipmentlist::applyNarrowScreenColumns()
{
    QTableWidget *table = ui->twDev;
    table->setMouseTracking(true);
    table->setColumnWidth(ConnectColumn, 160);
    table->setColumnWidth(OperationsColumn, 220);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    QVector<int> fitted;
    for (int c = 0; c < ConnectColumn; ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        fitted.append(c);
    }
    ui->twDev->setFittedColumns(fitted);
    header->setSectionResizeMode(ConnectColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(OperationsColumn, QHeaderView::Fixed);
}

void FormEquipmentlist::slotHandleCellPressed(int row, int column)
{
    QTableWidgetItem *item = ui->twDev->item(row, column);
    if (!item || row < 0 || row >= m_rowTexts.size())
        return;
    const QVector<QString> &texts = m_rowTexts.at(row);
    QString tip;
    for (int k = 0; k < m_headerLabels.size() && k < texts.size(); ++k) {
        QString value = texts.at(k).toHtmlEscaped();
        if (k == StateColumn) {
            const QString state = texts.at(k);
            const auto is = [&state](std::initializer_list<const char *> names) {
                for (const char *name : names) {
                    if (state == QString::fromUtf8(name))
                        return true;
                }
                return false;
            };
            QString colour;
            if (is({ "使用中", "In use" }))
                colour = QStringLiteral("green");
            else if (is({ "异常", "異常", "Exception" }))
                colour = QStringLiteral("orange");
            else if (is({ "空闲", "無料", "Idle" }))
                colour = QStringLiteral("blue");
            else if (is({ "已占用", "占有率", "Occupied" }))
                colour = QStringLiteral("red");
            else if (is({ "不可达", "アンリーチャブル", "Unreachable" }))
                colour = QStringLiteral("yellow");
            if (!colour.isEmpty())
                value = QStringLiteral("<font color='%1'>%2</font>").arg(colour, value);
        }
        tip += m_headerLabels.at(k).toHtmlEscaped() + QLatin1Char(':') + value + QStringLiteral("<br>");
    }
    if (row < m_devices.size()) {
        const QString detail = m_devices.at(row).modelDetail();
        tip += tr("型号:%1").arg(detail.isEmpty() ? tr("未定义") : detail.toHtmlEscaped());
    }
    const QRect rect = ui->twDev->visualItemRect(item);
    const QPoint local = ui->twDev->viewport()->mapTo(this, QPoint(rect.right() + 40, rect.bottom()));
    QToolTip::showText(mapToGlobal(local), tip, this);
}

void FormEquipmentlist::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    fetchTexts();
    ui->twDev->setHorizontalHeaderLabels(m_headerLabels);
    for (int row = 0; row < ui->twDev->rowCount() && row < m_devices.size(); ++row) {
        QWidget *stateCell = ui->twDev->cellWidget(row, StateColumn);
        QLabel *script = stateCell ? stateCell->findChild<QLabel *>(QStringLiteral("labStatusScript")) : nullptr;
        if (!script)
            continue;
        const QString state = m_devices.at(row).statusText();
        const auto is = [&state](std::initializer_list<const char *> names) {
            for (const char *name : names) {
                if (state == QString::fromUtf8(name))
                    return true;
            }
            return false;
        };
        if (is({ "使用中", "In use" }))
            script->setText(tr("使用中"));
        else if (is({ "异常", "異常", "Exception" }))
            script->setText(tr("异常"));
        else if (is({ "空闲", "無料", "Idle" }))
            script->setText(tr("空闲"));
        else if (is({ "已占用", "占有率", "Occupied" }))
            script->setText(tr("已占用"));
        else if (is({ "不可达", "アンリーチャブル", "Unreachable" }))
            script->setText(tr("不可达"));
    }
    ui->retranslateUi(this);
}
