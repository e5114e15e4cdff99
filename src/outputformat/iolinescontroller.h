// The output format page's IO area: the three output lines, their conditions, levels, trigger texts and times.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "outputmodel/outputformats.h"

#include <string>

class QEvent;

namespace dravel::om {

// Filters the trigger text field; the page removes the filter before its form goes.
class IoLinesController : public FormatTabController
{
    Q_OBJECT

public:
    explicit IoLinesController(FormatPageContext &context);

    void installIoView(const IOItem &item);
    void installIoConnections(FormatView &view);
    // Names the lines' conditions and levels in the new language.
    void retranslateChoices();
    // Makes the removed state's id vanish from the IO lines; true when a line was switched on that state.
    bool removeStateCondition(FormatView &view, const std::string &id);

Q_SIGNALS:
    void ioValueChanged(dravel::om::IOItem ioItem);
    void ioIndexChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIoLine(const IOItem &item);
    void showTriggerFieldFor(const CheckedList &conditions);
    void emitIoValueIfOnScreen(const FormatView &view);
    bool isOnScreen() const;
    // An emptied trigger text is stored when editing ends, which the field's pattern alone never reports.
    void storeEmptyTriggerText();
};

} // namespace dravel::om
