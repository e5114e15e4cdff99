// The names a catalogue gave in every language of this session.
#include "outputmodel/cataloguenames.h"

#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dravel::om {

namespace {

// Gives every text back in the words it is written in.
class OwnWords : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(source);
    }
};

} // namespace

void fillInTheProgramsOwnWords(const std::function<void()> &fill)
{
    OwnWords words;
    if (!QCoreApplication::installTranslator(&words))
        return;
    fill();
    QCoreApplication::removeTranslator(&words);
}

void CatalogueNames::remember(const QStringList &names)
{
    m_current = names;
    for (int place = 0; place < names.size(); ++place) {
        if (!m_places.contains(names.at(place)))
            m_places.insert(names.at(place), place);
    }
}

QString CatalogueNames::current(const QString &name) const
{
    const int place = m_places.value(name, -1);
    return place >= 0 && place < m_current.size() ? m_current.at(place) : name;
}

void appendNames(const OutputItemList &items, QStringList &names)
{
    for (const auto &item : items)
        names.append(item.first);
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
