// Keeps the title bar's menu buttons whole at every window width and in every language.
#include "app/titlebarfit.h"

#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

constexpr char BuiltIcon[] = "titleBarFitIcon";
constexpr char BuiltMinimum[] = "titleBarFitMinimumWidth";

// The width the button needs for its text, with or without its icon: the text and icon as the style lays them out
// inside its contents, plus the padding and frame around the contents.
int neededWidth(QPushButton *button, bool withIcon)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 400, qMax(button->height(), 32));
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int frame = option.rect.width() - contents.width();
    int needed = button->fontMetrics().horizontalAdvance(button->text()) + frame + 2;
    if (withIcon)
        needed += button->iconSize().width() + 4;
    return qMax(needed, button->property(BuiltMinimum).toInt());
}

} // namespace

TitleBarFit::TitleBarFit(QWidget *bar, const QList<QPushButton *> &buttons)
    : QObject(bar)
    , m_bar(bar)
    , m_buttons(buttons)
{
    for (QPushButton *button : m_buttons) {
        button->setProperty(BuiltIcon, button->icon());
        button->setProperty(BuiltMinimum, button->minimumWidth());
    }
}

TitleBarFit *TitleBarFit::install(QWidget *bar, const QList<QPushButton *> &buttons)
{
    auto *fit = new TitleBarFit(bar, buttons);
    // The window's width decides what the bar shows, not the other way round: the buttons' widths with their icons
    // must not keep the window from getting narrower.
    QSizePolicy policy = bar->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    bar->setSizePolicy(policy);
    bar->installEventFilter(fit);
    fit->apply();
    return fit;
}

void TitleBarFit::apply()
{
    if (m_applying || !m_bar->layout())
        return;
    m_applying = true;
    QLayout *layout = m_bar->layout();
    const QMargins margins = layout->contentsMargins();
    int others = margins.left() + margins.right();
    int shownItems = 0;
    int buttonsWithIcons = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        auto *button = qobject_cast<QPushButton *>(item->widget());
        if (item->widget() && item->widget()->isHidden())
            continue;
        ++shownItems;
        if (button && m_buttons.contains(button))
            buttonsWithIcons += neededWidth(button, true);
        else
            others += item->minimumSize().width();
    }
    others += layout->spacing() * qMax(0, shownItems - 1);
    const bool icons = others + buttonsWithIcons <= m_bar->width();
    for (QPushButton *button : m_buttons) {
        if (icons != m_iconsShown)
            button->setIcon(icons ? button->property(BuiltIcon).value<QIcon>() : QIcon());
        const int needed = neededWidth(button, icons);
        if (button->minimumWidth() != needed)
            button->setMinimumWidth(needed);
    }
    m_iconsShown = icons;
    m_applying = false;
}

bool TitleBarFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
        apply();
        break;
    case QEvent::LanguageChange:
        // The window sets its new texts while it handles the change: fit them after.
        QTimer::singleShot(0, this, &TitleBarFit::apply);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
