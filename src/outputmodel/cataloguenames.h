// The names a catalogue gives, kept with their source texts, to show a stored name in the current language.
#pragma once

#include <QHash>
#include <QString>

namespace dravel::om {

// An output row keeps the display name it was added with (it is sent to the sensor as it is); shown after a
// language change, it reads in the current language. A catalogue makes its display names here: each one's source
// text, the program's own words that a configuration made in Chinese stores, is kept beside its translations of this
// session, so a session that never shows Chinese knows them too.
class CatalogueNames
{
public:
    // context: the catalogue's translation context.
    explicit CatalogueNames(const char *context)
        : m_context(context)
    { }

    // source in the current language, kept beside it.
    QString translated(const char *source);
    // The current language's name of a source text or of a translation this session gave; name itself otherwise.
    QString current(const QString &name) const;
    // The source text of a source text or of a translation this session gave, as a configuration stores the name;
    // name itself otherwise.
    QString source(const QString &name) const { return m_sources.value(name, name); }

private:
    const char *m_context;
    QHash<QString, QString> m_sources; // a source text or one of its translations of this session -> the source text
    QHash<QString, QString> m_current; // source text -> its translation in the current language
};

// A stored output item name in the current language, looked up in every output catalogue; an item name followed by
// a coordinate system's (as a naming part stores them) reads as both in the current language.
QString shownOutputItemName(const QString &stored);
// As shownOutputItemName for a name without a coordinate system.
QString shownSingleItemName(const QString &stored);

} // namespace dravel::om
