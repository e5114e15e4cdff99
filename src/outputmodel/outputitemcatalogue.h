// The catalogue of every item an output string can carry, with its number forms and separators.
#pragma once

#include "outputmodel/cataloguenames.h"
#include "outputmodel/outputitemlist.h"

#include <QMap>
#include <QObject>
#include <QStringList>

namespace dravel::om {

class OriginalToolOutputField : public QObject
{
    Q_OBJECT

public:
    static OriginalToolOutputField *instance();
    // A name this catalogue gave in any language of this session, in the current language.
    QString currentName(const QString &name) const { return m_names.current(name); }
    // A name this catalogue gave in any language of this session, in the program's own words that are stored.
    QString ownName(const QString &name) const { return m_names.source(name); }

    OutputItemList systemItems;
    OutputItemList lineEndItems;
    QStringList formatNames; // number forms by stored position
    QStringList separators; // two spaces and the separator character, by stored position
    // Tool type name -> a copy of that type's list; types without items have no key.
    QMap<QString, OutputItemList> itemsByToolType;

private:
    OriginalToolOutputField();
    void translateTexts(); // fills every display name in the current language
    CatalogueNames m_names;
};

} // namespace dravel::om
