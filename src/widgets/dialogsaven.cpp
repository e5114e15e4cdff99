// Notice for a saved picture: status picture, one-line tip, "open folder" and "close" buttons.
#include "widgets/dialogsaven.h"

#include "ui_dialogsaven.h"
#include "widgets/kitdialogsresources.h"
#include "widgets/qframelesshelper.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTimer>
#include <QUrl>

DialogSaveN::DialogSaveN(QWidget *parent)
    // Without the painted shadow: its translucent window would leave the body unpainted, white on a dark theme.
    : QFramelessDialog(parent, false, false, true)
    , ui(new Ui::DialogSaveN)
    , m_closeTimer(new QTimer(this))
{
    initKitDialogsResources();
    m_failurePixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_error_default(1).png"));
    m_successPixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_success_default(1).png"));
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(3000);

    ui->setupUi(this);
    framelessHelper()->setTitleBar(ui->framless_titleBar);

    connect(ui->pb_close, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pbOK, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pbCheck, &QPushButton::clicked, this,
            [this]() { QDesktopServices::openUrl(QUrl::fromLocalFile(m_folderPath)); });
    connect(m_closeTimer, &QTimer::timeout, this, &QDialog::close);
}

DialogSaveN::~DialogSaveN()
{
    delete ui;
}

void DialogSaveN::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFramelessDialog::changeEvent(event);
}
