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
    // Created on the first call and shared by every caller, so the lists are first filled in the
    // language in force at that moment.
    static OriginalToolOutputField field;
    return &field;
}

OriginalToolOutputField::OriginalToolOutputField()
    : QObject(nullptr)
    , m_names(staticMetaObject.className())
{
    // Filled once here, as the follower only acts on later language changes.
    translateTexts();
    // The catalogue is given as parent and so owns the follower, which is why the pointer is not
    // kept.
    new LanguageFollower([this] { translateTexts(); }, this);
}

void OriginalToolOutputField::translateTexts()
{
    // QT_TR_NOOP only marks a text for translation; this call translates it at run time, so each
    // refill gives the current language.
    const auto shown = [this](const char *source) { return m_names.translated(source); };
    systemItems = { outputItem(shown(QT_TR_NOOP("系统时间(年月日)")), Item::SystemYearMonthDay),
                    outputItem(shown(QT_TR_NOOP("系统时间(时分秒)")), Item::SystemHourMinuteSecond),
                    outputItem(shown(QT_TR_NOOP("系统时间(毫秒)")), Item::SystemMillisecond),
                    outputItem(shown(QT_TR_NOOP("图像序号")), Item::ImageNumber),
                    outputItem(shown(QT_TR_NOOP("方案运行结果(OK&NG)")), Item::ProjectOKNG) };
    // The doubled backslash shows the two characters \r in the menu instead of a control
    // character.
    lineEndItems = { outputItem(shown(QT_TR_NOOP("回车(\\r)")), Item::CarriageReturn),
                     outputItem(shown(QT_TR_NOOP("换行(\\n)")), Item::LineFeed) };
    // Position 4 is "2位小数" in every language. Inserting a form before it would change what stored
    // positions mean.
    formatNames
        = QStringList { shown(QT_TR_NOOP("1和0")),    shown(QT_TR_NOOP("默认长度")), shown(QT_TR_NOOP("定长4位")),
                        shown(QT_TR_NOOP("1位小数")), shown(QT_TR_NOOP("2位小数")),  shown(QT_TR_NOOP("3位小数")),
                        shown(QT_TR_NOOP("4位小数")) };
    separators = QStringList { "  _", "  ,", "  ;", "  &", "  @" };

    itemsByToolType.clear();
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        if (record.outputItems.isEmpty())
            continue;
        OutputItemList items;
        for (const ToolTypes::OutputItemText &entry : record.outputItems)
            items << outputItem(shown(entry.name), entry.item);
        // The key is the enum's name and not a translated text, so lookups work in any language.
        itemsByToolType.insert(XEnum::toQString(record.type), items);
    }
}

} // namespace dravel::om
