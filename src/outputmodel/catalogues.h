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

    QStringList coordinateTypes; // position = coordinate type: 0 image, 1 hand-eye, 2 physical
    QStringList lengthCoordinateTypes;
    std::set<QString> nonCoordinateItems;
    std::set<QString> coordinateToolTypes;
    OutputItemList grayClassificationItems;
    OutputItemList blobClassificationItems;
    OutputItemList circleCorrectItems;
    OutputItemList lineCorrectItems;
    OutputItemList figureLocateItems;
    OutputItemList offsetCompensationItems;
    OutputItemList statusToolItems;
    OutputItemList shapeFindBlobItems;
    OutputItemList blobCounterItems;
    OutputItemList figureCounterItems;
    QMap<QString, int> coordinateTypeIndex;
    QMap<int, QString> coordinateTypeNames;

private:
    CoordinateOutputField();
    void translateTexts(); // fills every display name in the current language
    QStringList allNames() const;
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

    OutputItemList circlePoints;
    OutputItemList linePoints;
    OutputItemList blobPoints;
    OutputItemList figurePoints;
    QMap<QString, OutputItemList> itemsByToolType;

private:
    MeasureOutputField();
    void translateTexts(); // fills every display name in the current language
    QStringList allNames() const;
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

    OutputItemList circleLocateItems;
    OutputItemList figureLocateItems;
    OutputItemList positionCorrectionItems;
    OutputItemList shapeFindCircleItems;
    QMap<QString, OutputItemList> itemsByToolType;

private:
    TeachingOutputField();
    void translateTexts(); // fills every display name in the current language
    QStringList allNames() const;
    CatalogueNames m_names;
};

} // namespace dravel::om
