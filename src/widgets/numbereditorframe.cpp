// The shared look of the number editors: a 120x26 rounded box with a line edit and two arrow buttons.
#include "widgets/numbereditorframe.h"

#include "widgets/kiteditorsresources.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

// Assembles a number editor inside a widget the caller owns and hands back its three parts,
// leaving the signals for the caller to connect. The buttons' object names link the functions
// here: nameNumberEditorButtons finds them again by name, so it needs only the editor. Painting is
// separate and keeps no state, working out mask and background from the editor's current size on
// each call.
NumberEditorParts buildNumberEditor(QWidget *editor)
{
    initKitEditorsResources();
    editor->setFixedSize(120, 26);

    NumberEditorParts parts;
    parts.edit = new QLineEdit(editor);
    parts.edit->setObjectName(QStringLiteral("m_pEdit"));
    parts.edit->setMaxLength(10);
    parts.edit->setAlignment(Qt::AlignCenter);

    parts.add = new QPushButton(editor);
    parts.add->setObjectName(QStringLiteral("pBtnAdd"));
    parts.add->setIcon(QIcon(QStringLiteral(":/image/resources/image/SettingPages/solid_triangle_up.png")));
    // Two buttons of 11 pixels without spacing take 22 of the 26 pixels of height.
    parts.add->setFixedSize(16, 11);

    parts.subtract = new QPushButton(editor);
    parts.subtract->setObjectName(QStringLiteral("pBtnSubtract"));
    parts.subtract->setIcon(QIcon(QStringLiteral(":/image/resources/image/SettingPages/solid_triangle_down.png")));
    parts.subtract->setFixedSize(16, 11);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(parts.add);
    buttons->addWidget(parts.subtract);

    // Constructed on the editor, so it becomes the editor's layout; the column of buttons is
    // nested in it below.
    auto *row = new QHBoxLayout(editor);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(parts.edit);
    row->addLayout(buttons);
    // Comes after the object names are set, since the lookup goes by them.
    nameNumberEditorButtons(editor);
    return parts;
}

void paintNumberEditor(QWidget *editor)
{
    QStyleOption option;
    option.initFrom(editor);
    QPainter painter(editor);
    // A plain QWidget subclass that overrides paintEvent gets its style sheet background only
    // through this call.
    editor->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, editor);

    QBitmap mask(editor->size());
    // A new bitmap's content is undefined; clearing makes every pixel transparent, and the color1
    // shape then marks what stays visible.
    mask.clear();
    {
        // The inner scope ends this painter before the bitmap is used as a mask.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::color1);
        maskPainter.drawRoundedRect(mask.rect(), 10, 10, Qt::AbsoluteSize);
    }
    editor->setMask(mask);

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(editor->rect(), QColor(QStringLiteral("#121820")));
}

void nameNumberEditorButtons(QWidget *editor)
{
    // Direct children only, so a same-named button deeper down is left alone; a missing one is
    // skipped.
    if (auto *add = editor->findChild<QPushButton *>(QStringLiteral("pBtnAdd"), Qt::FindDirectChildrenOnly))
        add->setAccessibleName(QCoreApplication::translate("NumberEditor", "增大"));
    if (auto *subtract = editor->findChild<QPushButton *>(QStringLiteral("pBtnSubtract"), Qt::FindDirectChildrenOnly))
        subtract->setAccessibleName(QCoreApplication::translate("NumberEditor", "减小"));
}
