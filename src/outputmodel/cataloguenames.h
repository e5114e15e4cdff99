// The names a catalogue gave in every language of this session, to show a stored name in the current one.
#pragma once

#include "outputmodel/outputitemlist.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace dravel::om {

// An output row keeps the display name it was added with (it is sent to the sensor as it is); shown after a
// language change, it reads in the current language. A catalogue lists its names in one fixed order after
// every fill; a name's place in that order is the same in every language.
class CatalogueNames
{
public:
    void remember(const QStringList &names);
    // The current language's name at the place of name; name itself when no fill of this session gave it.
    QString current(const QString &name) const;

private:
    QHash<QString, int> m_places;
    QStringList m_current;
};

// Runs a catalogue's fill once with every text in the program's own words, which the configuration stores for the
// names added in Chinese: a session that never shows Chinese still knows them (CatalogueNames::current). The words
// stand in for the translations only while the fill runs.
void fillInTheProgramsOwnWords(const std::function<void()> &fill);

// Appends the display names of items to names.
void appendNames(const OutputItemList &items, QStringList &names);

// A stored output item name in the current language, looked up in every output catalogue; an item name followed by
// a coordinate system's (as a naming part stores them) reads as both in the current language.
QString shownOutputItemName(const QString &stored);
// As shownOutputItemName for a name without a coordinate system.
QString shownSingleItemName(const QString &stored);

} // namespace dravel::om
