// The compensation page and the robot teaching page: coordinate sources, photo position runs, the transform check,
// teaching poses, and saving, clearing and deleting a compensation.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "outputmodel/customlogic.h"
#include "outputmodel/outputformats.h"

#include "model/btnreusebody.h"

#include <array>
#include <vector>

// Declares a controller whose public calls open, show, save, clear and delete page data, while the
// run, transform and teaching edit steps stay private. The save, delete and run calls take the
// FormatView they work on as an argument, and the members declared here hold no view. What lasts
// between calls is the menus, the source items, two teaching records, a pending flag and two mode
// numbers. Signals carry requests outward.
class QAction;
class QJsonObject;
class QLineEdit;
class QMenu;

namespace dravel::om {

class CompensationController : public FormatTabController
{
    Q_OBJECT

public:
    explicit CompensationController(FormatPageContext &context);

    int compensationMode() const { return m_compensationMode; }
    int calibMode() const { return m_calibMode; }
    // Stores the number as given, without a range check or a signal, so a caller that needs the
    // page to follow must refresh it itself.
    void setCalibMode(int mode) { m_calibMode = mode; }
    bool isRunUpdatePending() const { return m_runUpdatePending; }
    bool isCoordinateSourceMissing() const;
    bool isTeachingPositionMissing(const FormatView &view) const;

    void openCompensation(int mode, bool editable);
    void showCompensationTitles(int mode);
    void showTransformResult(const QJsonObject &reply);
    // The photo position of a run: the transform check's read-outs, or the compensation sources' values.
    void showCoordinateOutputString(const QString &text);

    void setupCompensationPage(FormatView &view);
    void installTeachingView();
    void installCompensationView(const CompensationViewData &data);
    void saveCompensationDisplay(FormatView &view);
    void clearCompensationDisplay();
    void saveTeachingDisplay(FormatView &view);
    void clearTeachingDisplay(FormatView &view);
    void deleteVisualCompensation(FormatView &view);
    void deleteEndCompensation(FormatView &view);

Q_SIGNALS:
    void btnReuseRequest(BtnReuseBody btnReuseBody);
    void btnTrans(bool show);
    void installCompensation();
    void compensationRunOnce();
    void compensationTransformRunOnce();
    void transformOnce();
    void showVisualIcon(bool show);
    void showEndIcon(bool show);

private:
    void buildCompensationMenu(int axis);
    void chooseCompensationSource(int axis, const QAction *action);
    bool refuseMissingSource();
    void runCompensationOnce(FormatView &view);
    void runTransformPhotoOnce(FormatView &view);
    void runTransformOnce(FormatView &view);
    void editTeaching();
    void normalizeTeachingEdit(QLineEdit *edit);
    void storeTeachingEdit(QLineEdit *edit);
    void setTeachLabelsStyle(const QString &style);
    void showCompensationMessage(const char *text);

    // The empty braces set the three pointers to null, so a menu can be tested before its first
    // use; valid positions are 0 to 2.
    std::array<QMenu *, 3> m_compensationMenus {};
    std::vector<CompensationSourceDataItem> m_compensationItems;
    VisualTeachingData m_visualTeachingDisplay;
    EndTeachingData m_endTeachingDisplay;
    bool m_runUpdatePending = false;
    int m_compensationMode = 0;
    // Starts at -1 while the compensation mode starts at 0, so calibMode() can tell "not set yet"
    // from mode 0, and compensationMode() cannot.
    int m_calibMode = -1;
};

} // namespace dravel::om
