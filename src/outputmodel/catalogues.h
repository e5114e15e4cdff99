// The coordinate, measurement-point and robot-teaching catalogues of the output pages' menus.
#pragma once

#include "outputmodel/cataloguenames.h"
#include "outputmodel/outputitemlist.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <set>

namespace dravel::om {

// The coordinate outputs of the targets a tool finds, and the coordinate types they can be given in.
class CoordinateOutputField : public QObject
{
    Q_OBJECT

public:
    static CoordinateOutputField *instance();
    // A name this catalogue gave in any language of this session, in the current language.
    QString currentName(const QString &name) const { return m_names.current(name); }
    // A name this catalogue gave in any language of this session, in the program's own words that are stored.
    QString ownName(const QString &name) const { return m_names.source(name); }

    QStringList coordinateTypes; // position = coordinate type: 0 image, 1 hand-eye, 2 physical
    QStringList lengthCoordinateTypes;
    std::set<QString> nonCoordinateItems;
    std::set<QString> coordinateToolTypes;
    // Tool type name -> the items of each of its targets; types without targets have no key.
    QMap<QString, OutputItemList> targetItemsByToolType;
    QMap<QString, int> coordinateTypeIndex;
    QMap<int, QString> coordinateTypeNames;

private:
    CoordinateOutputField();
    void translateTexts(); // fills every display name in the current language
    CatalogueNames m_names;
};

// The points of a tool that a measurement between two tools can take; item names are point types.
class MeasureOutputField : public QObject
{
    Q_OBJECT

public:
    static MeasureOutputField *instance();
    // A name this catalogue gave in any language of this session, in the current language.
    QString currentName(const QString &name) const { return m_names.current(name); }
    // A name this catalogue gave in any language of this session, in the program's own words that are stored.
    QString ownName(const QString &name) const { return m_names.source(name); }

    // Tool type name -> its points; types without points have no key.
    QMap<QString, OutputItemList> itemsByToolType;

private:
    MeasureOutputField();
    void translateTexts(); // fills every display name in the current language
    CatalogueNames m_names;
};

// The results of a tool that robot teaching can take as a pose's X, Y or angle, told by the display
// name's ending ("X", "Y" or "角度").
class TeachingOutputField : public QObject
{
    Q_OBJECT

public:
    static TeachingOutputField *instance();
    // A name this catalogue gave in any language of this session, in the current language.
    QString currentName(const QString &name) const { return m_names.current(name); }
    // A name this catalogue gave in any language of this session, in the program's own words that are stored.
    QString ownName(const QString &name) const { return m_names.source(name); }

    // Tool type name -> its results; types without them have no key.
    QMap<QString, OutputItemList> itemsByToolType;

private:
    TeachingOutputField();
    void translateTexts(); // fills every display name in the current language
    CatalogueNames m_names;
};

} // namespace dravel::om
