// The names a catalogue gives, kept with their source texts.
#include "outputmodel/cataloguenames.h"

#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include <QCoreApplication>

namespace dravel::om {

QString CatalogueNames::translated(const char *source)
{
    const QString own = QString::fromUtf8(source);
    const QString translation = QCoreApplication::translate(m_context, source);
    m_sources.insert(own, own);
    if (!m_sources.contains(translation))
        m_sources.insert(translation, own);
    m_current.insert(own, translation);
    return translation;
}

QString CatalogueNames::current(const QString &name) const
{
    const auto source = m_sources.constFind(name);
    return source == m_sources.constEnd() ? name : m_current.value(*source, name);
}

namespace {

// Chinese and Japanese write an item and its coordinate system as one word; English parts two Latin words with a space.
QString joined(const QString &item, const QString &system)
{
    const bool latin = !item.isEmpty() && !system.isEmpty() && item.back().script() == QChar::Script_Latin
        && system.front().script() == QChar::Script_Latin;
    return latin ? item + QLatin1Char(' ') + system : item + system;
}

} // namespace

QString shownOutputItemName(const QString &stored)
{
    // A naming part stores its item and coordinate system as one name ("坐标X手眼坐标").
    const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
    for (int type = 0; type < coordinates->coordinateTypes.size(); ++type) {
        for (const QString &system :
             { coordinates->coordinateTypes.at(type), coordinates->coordinateTypeNames.value(type) }) {
            if (stored.size() > system.size() && stored.endsWith(system))
                return joined(shownSingleItemName(stored.left(stored.size() - system.size())),
                              coordinates->coordinateTypeNames.value(type));
        }
    }
    return shownSingleItemName(stored);
}

QString shownSingleItemName(const QString &stored)
{
    for (const QString &shown :
         { OriginalToolOutputField::instance()->currentName(stored),
           CoordinateOutputField::instance()->currentName(stored), TeachingOutputField::instance()->currentName(stored),
           MeasureOutputField::instance()->currentName(stored) }) {
        if (shown != stored)
            return shown;
    }
    return stored;
}

} // namespace dravel::om
