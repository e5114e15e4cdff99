// The catalogue of every item an output string can carry, with its number forms and separators.
#include "outputmodel/outputitemcatalogue.h"

#include "outputmodel/languagefollower.h"

#include "model/tooltyperecord.h"

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;

} // namespace

OriginalToolOutputField *OriginalToolOutputField::instance()
{
    static OriginalToolOutputField field;
    return &field;
}

OriginalToolOutputField::OriginalToolOutputField()
    : QObject(nullptr)
{
    fillInTheProgramsOwnWords([this] { translateTexts(); });
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void OriginalToolOutputField::translateTexts()
{
    systemItems
        = { outputItem(tr("系统时间(年月日)"), Item::SystemYearMonthDay),
            outputItem(tr("系统时间(时分秒)"), Item::SystemHourMinuteSecond),
            outputItem(tr("系统时间(毫秒)"), Item::SystemMillisecond), outputItem(tr("图像序号"), Item::ImageNumber),
            outputItem(tr("方案运行结果(OK&NG)"), Item::ProjectOKNG) };
    lineEndItems = { outputItem(tr("回车(\\r)"), Item::CarriageReturn), outputItem(tr("换行(\\n)"), Item::LineFeed) };
    formatNames = QStringList { tr("1和0"),    tr("默认长度"), tr("定长4位"), tr("1位小数"),
                                tr("2位小数"), tr("3位小数"),  tr("4位小数") };
    separators = QStringList { "  _", "  ,", "  ;", "  &", "  @" };

    itemsByToolType.clear();
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        if (record.outputItems.isEmpty())
            continue;
        OutputItemList items;
        for (const ToolTypes::OutputItemText &entry : record.outputItems)
            items << outputItem(tr(entry.name), entry.item);
        itemsByToolType.insert(XEnum::toQString(record.type), items);
    }
    m_names.remember(allNames());
}

QStringList OriginalToolOutputField::allNames() const
{
    QStringList names = formatNames;
    appendNames(systemItems, names);
    appendNames(lineEndItems, names);
    for (const OutputItemList &items : itemsByToolType)
        appendNames(items, names);
    return names;
}

} // namespace dravel::om
