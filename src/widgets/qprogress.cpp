// Frameless, window-modal progress window for a batch over a known number of items.
#include "widgets/qprogress.h"

#include "ui_qprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Builds a top-level progress window with a title, a bar and a counter, and lets the caller move
// it forward through setProgress(). The bar's range and the check in setProgress() use the same
// maximum, so bar and counter stay in step.
QProgress::QProgress(int maximum, QSize size, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QProgress)
    , m_bar(new QProgressBar(this))
    , m_titleLabel(new QLabel(this))
    , m_counterLabel(new QLabel(this))
    , m_maximum(maximum)
{
    ui->setupUi(this);
    resize(size);
    // The Dialog flag makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);

    m_bar->setRange(0, maximum);
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_counterLabel->setFont(font);
    m_counterLabel->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_titleLabel, 3);
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_counterLabel, 1);
    setLayout(layout);
}

QProgress::~QProgress()
{
    delete ui;
}

void QProgress::setProgress(int value)
{
    // The maximum itself is accepted, so a finished batch of 20 shows 20/20. The counter stays
    // empty until the first accepted value.
    if (value < 0 || value > m_maximum)
        return;
    m_bar->setValue(value);
    m_counterLabel->setText(QStringLiteral("%1/%2").arg(value).arg(m_maximum));
}

void QProgress::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}
