// What a tool page declares about itself, so that the tool edit host and the tool list need not know its type.
#pragma once

#include "model/tooltyperecord.h"

#include <QString>

#include <optional>

// Each page sets its traits once, in its constructor: setTraits(ToolTraits().atLevel(0).withoutAlgorithmTime()).
// The defaults describe the ordinary judging page; a setter names each way a page differs.
struct ToolTraits
{
    // The panel of live runs a page has beside the host's test button, and what it draws over a paused run.
    enum class OnlinePanel { None, Characters, Classes };

    // The algorithm level the page writes into its records (0: locating, run before the judging tools).
    int level = 1;

    // What the page does on its own (the page contract test holds each page to them).
    bool offlineTestNeedsRoi = true;
    bool hasOfflineTest = true;
    // Opening an existing tool sends one test.
    bool testsOnOpen = false;
    // Opening a tool, new or existing, trains it once.
    bool trainsOnOpen = false;
    // A repeated single test of a new tool is asked for although the tool is not in the project yet.
    bool retestsNewTool = false;
    bool showsAlgorithmTime = true;

    // What the tool edit host does differently for the page.
    // The host's test button is shown.
    bool hasTestButton = true;
    OnlinePanel onlinePanel = OnlinePanel::None;
    // A ROI edit or an offline picture chosen tests the picture shown instead of training the template, and a
    // stopped continuous test brings the template picture back.
    bool testsShownPicture = false;
    // The stop of a continuous test is sent whether or not the sensor reports a run, and the page's run controls
    // come back even when the stop fails.
    bool stopsSensorAlways = false;
    // A parameter retest that gets no answer shows no message.
    bool quietRetestTimeout = false;
    // The waiting spinner is shown while a parameter retest waits.
    bool spinsWhileRetesting = false;
    // A new tool opens in the page's area editor.
    bool areaEditForNewTool = false;
    // The view is cleared once more after the end of an edit has been announced.
    bool clearsViewAfterEdit = false;

    ToolTraits &atLevel(int value)
    {
        level = value;
        return *this;
    }
    ToolTraits &offlineWithoutRoi() { return set(offlineTestNeedsRoi, false); }
    ToolTraits &withoutOfflineTest() { return set(hasOfflineTest, false); }
    ToolTraits &testOnOpen() { return set(testsOnOpen, true); }
    ToolTraits &trainOnOpen() { return set(trainsOnOpen, true); }
    ToolTraits &retestNewTool() { return set(retestsNewTool, true); }
    ToolTraits &withoutAlgorithmTime() { return set(showsAlgorithmTime, false); }
    ToolTraits &withoutTestButton() { return set(hasTestButton, false); }
    ToolTraits &withOnlinePanel(OnlinePanel panel)
    {
        onlinePanel = panel;
        return *this;
    }
    ToolTraits &testShownPicture() { return set(testsShownPicture, true); }
    ToolTraits &stopSensorAlways() { return set(stopsSensorAlways, true); }
    ToolTraits &quietOnRetestTimeout() { return set(quietRetestTimeout, true); }
    ToolTraits &spinWhileRetesting() { return set(spinsWhileRetesting, true); }
    ToolTraits &editAreaOfNewTool() { return set(areaEditForNewTool, true); }
    ToolTraits &clearViewAfterEdit() { return set(clearsViewAfterEdit, true); }

    bool hasOnlinePanel() const { return onlinePanel != OnlinePanel::None; }

    bool operator==(const ToolTraits &other) const
    {
        return level == other.level && offlineTestNeedsRoi == other.offlineTestNeedsRoi
            && hasOfflineTest == other.hasOfflineTest && testsOnOpen == other.testsOnOpen
            && trainsOnOpen == other.trainsOnOpen && retestsNewTool == other.retestsNewTool
            && showsAlgorithmTime == other.showsAlgorithmTime && hasTestButton == other.hasTestButton
            && onlinePanel == other.onlinePanel && testsShownPicture == other.testsShownPicture
            && stopsSensorAlways == other.stopsSensorAlways && quietRetestTimeout == other.quietRetestTimeout
            && spinsWhileRetesting == other.spinsWhileRetesting && areaEditForNewTool == other.areaEditForNewTool
            && clearsViewAfterEdit == other.clearsViewAfterEdit;
    }
    bool operator!=(const ToolTraits &other) const { return !(*this == other); }

private:
    ToolTraits &set(bool &flag, bool value)
    {
        flag = value;
        return *this;
    }
};

// Tool types as plain numbers, for the code that holds them as records do.
namespace ToolTypes {
// A value of the tool type list, None included.
bool isValid(int toolType);
// The tool type named by a sensor's text, empty when the text names none.
std::optional<int> fromName(const QString &name);
// The display name of a tool type, alone or with the number of a new or copied tool.
QString displayName(int toolType);
QString numberedName(int toolType, int number);
} // namespace ToolTypes
