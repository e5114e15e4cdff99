// The output format page's IO area: the three output lines, their conditions, levels, trigger texts and times.
#include "outputformat/iolinescontroller.h"

#include "ui_formatwidget.h"

#include "outputformat/installutils.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "widgets/editablenumberwidget.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dravel::om {

namespace {

// Bounds each index into the record's line array; isLine checks a stored index against it before
// use.
constexpr int ioLineCount = 3;

// The condition whose output is triggered by a text on the communication link.
QString communicationTrigger()
{
    return QStringLiteral("通讯触发");
}

// A line's condition or level in the interface language. The configuration stores these words, and the sensor reads
// them; "OFF" and the state ids show as they are stored.
QString shownIoChoice(const QString &stored)
{
    if (stored == communicationTrigger())
        return IoLinesController::tr("通讯触发");
    if (stored == QStringLiteral("方案运行"))
        return IoLinesController::tr("方案运行");
    if (stored == QStringLiteral("高电平"))
        return IoLinesController::tr("高电平");
    if (stored == QStringLiteral("低电平"))
        return IoLinesController::tr("低电平");
    // State ids and "OFF" pass unchanged, which lets removeStateCondition select "OFF" by its
    // shown text.
    return stored;
}

bool isLine(int index)
{
    return index >= 0 && index < ioLineCount;
}

// A stored line index outside the three lines shows the first line; the record keeps its index.
const IOLineData &shownLine(const IOItem &item)
{
    return item.data[static_cast<size_t>(isLine(item.curIndex) ? item.curIndex : 0)];
}

// Moves the box without a signal, so showing a line does not count as a choice by the user. An
// index out of range, such as -1, leaves the box where it was.
void setIndexIfValid(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count()) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

} // namespace

IoLinesController::IoLinesController(FormatPageContext &context)
    : FormatTabController(context)
{
    // A line edit with a validator does not report editingFinished while its text is not
    // acceptable. The filter catches the emptied field itself, so clearing the trigger text is
    // stored in that case too.
    ui->lineEdit_trigger_string->installEventFilter(this);
}

bool IoLinesController::isOnScreen() const
{
    return !page()->visibleRegion().isEmpty();
}

// Box and number signals also arrive when code changes the controls. While the page is hidden the
// record is still updated by the handlers, but the change is not announced.
void IoLinesController::emitIoValueIfOnScreen(const FormatView &view)
{
    if (isOnScreen())
        Q_EMIT ioValueChanged(view.data().ioItem);
}

// When several conditions are checked the last one decides, matching the entry that
// installCheckedCombo makes current. When none is checked the field keeps its present visibility.
void IoLinesController::showTriggerFieldFor(const CheckedList &conditions)
{
    for (const CheckedItem &condition : conditions) {
        if (!condition.checked)
            continue;
        QLOG_DEBUG() << QString::fromStdString(condition.text);
        const bool trigger = QString::fromStdString(condition.text) == communicationTrigger();
        ui->lb_io_trigger_string->setVisible(trigger);
        ui->lineEdit_trigger_string->setVisible(trigger);
    }
}

// Fills the whole area for a newly installed view. The combo boxes are appended to, so they have
// to be empty beforehand. Selecting the checked entries sends signals; if the handlers of
// installIoConnections were connected at that time, they would write into their view.
void IoLinesController::installIoView(const IOItem &item)
{
    const IOLineData &line = shownLine(item);
    // An auto-exclusive radio button that shares its parent with others cannot be unchecked once
    // it is checked. This one works as an on/off switch, so the exclusivity goes before the stored
    // state is set.
    ui->radioButton_io_enable->setAutoExclusive(false);
    ui->radioButton_io_enable->setChecked(item.used);
    ui->widget_io->setVisible(item.used);

    installCheckedCombo(ui->comboBox_io_index, item.outputIndex);
    installCheckedCombo(ui->comboBox_io_condition, line.outputCond, shownIoChoice);
    showTriggerFieldFor(line.outputCond);

    ui->widget_delay_time->setValue(line.delay);
    ui->widget_lasts_interval->setValue(line.duration);
    installCheckedCombo(ui->comboBox_io_actual_level, line.validVolt, shownIoChoice);
    QLOG_DEBUG() << QString::fromStdString(line.outputTriggerString);
    ui->lineEdit_trigger_string->setText(QString::fromStdString(line.outputTriggerString));
    ui->radioButton_delay_enable->setChecked(line.delayDurationEnable);
    ui->widget_delay_time->setEnabled(line.delayDurationEnable);
    ui->radioButton_last_enable->setChecked(line.durationEnable);
    ui->widget_lasts_interval->setEnabled(line.durationEnable);
}

// The line box is left out because its entries are installed without translation. The current
// indices do not move, so the index handlers do not run.
void IoLinesController::retranslateChoices()
{
    renameChoices(ui->comboBox_io_condition, shownIoChoice);
    renameChoices(ui->comboBox_io_actual_level, shownIoChoice);
}

// Shows another line in boxes that are already filled. Unlike installIoView it does nothing for an
// index outside the three lines. It leaves the trigger field's visibility alone, so the caller
// follows with showTriggerFieldFor.
void IoLinesController::showIoLine(const IOItem &item)
{
    if (!isLine(item.curIndex))
        return;
    const IOLineData &line = shownLine(item);
    {
        // The new line is already current when this runs. Without the blockers the handlers could
        // take each value being shown for an edit, write it into the record again and announce a
        // change.
        const QSignalBlocker delay(ui->widget_delay_time);
        const QSignalBlocker duration(ui->widget_lasts_interval);
        const QSignalBlocker trigger(ui->lineEdit_trigger_string);
        const QSignalBlocker delayEnable(ui->radioButton_delay_enable);
        const QSignalBlocker durationEnable(ui->radioButton_last_enable);
        ui->widget_delay_time->setValue(line.delay);
        ui->widget_lasts_interval->setValue(line.duration);
        ui->lineEdit_trigger_string->setText(QString::fromStdString(line.outputTriggerString));
        ui->radioButton_delay_enable->setChecked(line.delayDurationEnable);
        ui->radioButton_last_enable->setChecked(line.durationEnable);
    }
    setIndexIfValid(ui->comboBox_io_actual_level, firstCheckedIndex(line.validVolt));
    setIndexIfValid(ui->comboBox_io_condition, firstCheckedIndex(line.outputCond));
    ui->widget_delay_time->setEnabled(line.delayDurationEnable);
    ui->widget_lasts_interval->setEnabled(line.durationEnable);
}

// Ties the controls to one view, which the handlers hold by pointer, so the view must outlive
// these connections. Each handler writes to the record first and announces afterwards, so
// receivers get the new state.
void IoLinesController::installIoConnections(FormatView &view)
{
    FormatView *const shown = &view;
    track(connect(ui->radioButton_io_enable, &QRadioButton::clicked, page(), [this, shown](bool checked) {
        shown->data().ioItem.used = checked;
        ui->widget_io->setVisible(checked);
        Q_EMIT ioValueChanged(shown->data().ioItem);
    }));
    track(connect(ui->comboBox_io_index, &QComboBox::currentTextChanged, page(), [this, shown](const QString &text) {
        // Comes first, because the lines below read curIndex to decide which line to show.
        shown->setIoIndex(text.toStdString());
        const IOItem &item = shown->data().ioItem;
        showIoLine(item);
        if (isLine(item.curIndex))
            showTriggerFieldFor(item.data[static_cast<size_t>(item.curIndex)].outputCond);
        if (isOnScreen())
            Q_EMIT ioIndexChanged();
    }));
    track(connect(ui->comboBox_io_condition, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this, shown](int index) {
                      // The box shows the interface language, but the record needs the stored
                      // word, so the text is taken from the item data. The comparison with the
                      // trigger word below depends on this as well.
                      const QString condition = storedChoice(ui->comboBox_io_condition, index);
                      shown->setIoCondition(condition.toStdString());
                      const bool trigger = condition == communicationTrigger();
                      ui->lb_io_trigger_string->setVisible(trigger);
                      ui->lineEdit_trigger_string->setVisible(trigger);
                      QLOG_DEBUG() << condition;
                      emitIoValueIfOnScreen(*shown);
                  }));
    track(connect(ui->comboBox_io_actual_level, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this, shown](int index) {
                      shown->setIoLevel(storedChoice(ui->comboBox_io_actual_level, index).toStdString());
                      emitIoValueIfOnScreen(*shown);
                  }));
    track(connect(ui->lineEdit_trigger_string, &QLineEdit::editingFinished, page(), [this, shown] {
        shown->setIoTriggerString(ui->lineEdit_trigger_string->text().toStdString());
        emitIoValueIfOnScreen(*shown);
    }));
    track(connect(ui->widget_delay_time, &EditableNumberWidget::signalValueChanged, page(), [this, shown](int) {
        IOItem &item = shown->data().ioItem;
        // The delay is written straight into the line array, so the index has to be checked here.
        if (isLine(item.curIndex))
            item.data[static_cast<size_t>(item.curIndex)].delay = ui->widget_delay_time->value();
        emitIoValueIfOnScreen(*shown);
    }));
    track(connect(ui->widget_lasts_interval, &EditableNumberWidget::signalValueChanged, page(), [this, shown](int) {
        shown->setIoDuration(ui->widget_lasts_interval->value());
        emitIoValueIfOnScreen(*shown);
    }));
    track(connect(ui->radioButton_delay_enable, &QRadioButton::clicked, page(), [this, shown](bool checked) {
        shown->setIoDelayEnabled(checked);
        ui->widget_delay_time->setEnabled(checked);
    }));
    track(connect(ui->radioButton_last_enable, &QRadioButton::clicked, page(), [this, shown](bool checked) {
        shown->setIoDurationEnabled(checked);
        ui->widget_lasts_interval->setEnabled(checked);
    }));
}

// Acts only when a view is installed, the field is empty and the current line still holds a text.
// After the first write the stored text is empty, so pressing Return and then leaving the field
// announces the change once, not twice.
void IoLinesController::storeEmptyTriggerText()
{
    if (!m_context.installedView || !ui->lineEdit_trigger_string->text().isEmpty())
        return;
    const IOItem &item = m_context.installedView->data().ioItem;
    if (!isLine(item.curIndex) || item.data[static_cast<size_t>(item.curIndex)].outputTriggerString.empty())
        return;
    m_context.installedView->setIoTriggerString(std::string());
    emitIoValueIfOnScreen(*m_context.installedView);
}

// Only observes: the event goes on to the base class in each case, so the line edit still gets its
// key and focus events. Return and the keypad's Enter are separate keys and both count.
bool IoLinesController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEdit_trigger_string) {
        const bool focusLost = event->type() == QEvent::FocusOut;
        const bool returned = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
        if (focusLost || returned)
            storeEmptyTriggerText();
    }
    return FormatTabController::eventFilter(watched, event);
}

bool IoLinesController::removeStateCondition(FormatView &view, const std::string &id)
{
    IOItem &io = view.data().ioItem;
    // Selecting "OFF" and removing an entry both move the box's index. Blocked, neither runs the
    // condition handler, so the trigger field has to be hidden by hand below.
    const QSignalBlocker blocker(ui->comboBox_io_condition);
    bool lineChanged = false;
    for (int line = 0; line < ioLineCount; ++line) {
        CheckedList &conditions = io.data[static_cast<size_t>(line)].outputCond;
        if (firstCheckedName(conditions) != id)
            continue;
        setCheckedByName(conditions, "OFF", false);
        lineChanged = true;
        if (line == io.curIndex) {
            ui->comboBox_io_condition->setCurrentText(QStringLiteral("OFF"));
            ui->lb_io_trigger_string->hide();
            ui->lineEdit_trigger_string->hide();
        }
    }
    if (isLine(io.curIndex)) {
        // The position comes from the current line's list, whose order the box shares. The entry
        // must therefore leave the box before the names are removed from the lists, or the index
        // could no longer be found.
        const int index = indexOfName(io.data[static_cast<size_t>(io.curIndex)].outputCond, id);
        if (index >= 0 && index < ui->comboBox_io_condition->count())
            ui->comboBox_io_condition->removeItem(index);
    }
    for (IOLineData &line : io.data)
        removeName(line.outputCond, id);
    return lineChanged;
}

} // namespace dravel::om
