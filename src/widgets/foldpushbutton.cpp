// Header bar of a collapsible parameter group: a title and a fold arrow.
#include "widgets/foldpushbutton.h"

#include "widgets/kiteditorsresources.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const char *const kFoldUpImage = ":/image/resources/image/SettingPages/fold_image_up.png";
const char *const kFoldDownImage = ":/image/resources/image/SettingPages/fold_image_down.png";
} // namespace

FoldPushButton::FoldPushButton(QWidget *parent)
    : QPushButton(parent)
{
    initKitEditorsResources();
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 12, 0);
    layout->setAlignment(Qt::AlignVCenter);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(16, 16);
    m_arrowLabel->setStyleSheet(
        QStringLiteral("padding-top:8px;padding-right:20px;border-image:url(%1)").arg(QLatin1String(kFoldUpImage)));
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_arrowLabel);

    // The same bar as the sections that do not fold (the style sheet's "sub_title_bar" labels), with its arrow: no
    // button frame, the same height, ground and title.
    setStyleSheet(QStringLiteral("FoldPushButton{min-height:32px;padding:0px;border:none;border-radius:0px;"
                                 "background-color:#152131;}"
                                 "QLabel{padding:0px;background:transparent;color:#F2F6FA;font:bold 16px;}"));
}

void FoldPushButton::setFolded(bool folded)
{
    m_folded = folded;
    m_arrowLabel->setStyleSheet(
        QStringLiteral("padding-top:8px;padding-right:20px;width:16px;height:16px;background-image:url(%1)")
            .arg(QLatin1String(folded ? kFoldDownImage : kFoldUpImage)));
}

void FoldPushButton::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    // The title is a label inside the bar: a screen reader says it as the bar's name.
    setAccessibleName(title);
}
