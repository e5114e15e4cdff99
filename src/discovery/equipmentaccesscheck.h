// The access check of the discovered-device list: reads a sensor's lock settings over a short
// link of its own and asks for the password of a locked sensor.
#pragma once

#include "discovery/formequipmentlist.h"

class EquipmentAccessCheck
{
public:
    static constexpr int WaitMs = 6000;

    // GUI thread: the read runs in the global thread pool while the GUI keeps handling events,
    // the password dialog here, with `parent` as its parent.
    FormEquipmentlist::ParamsCheckResult run(const EquipmentInfo &info, QWidget *parent) const;

    void setUnlockPrompt(FormEquipmentlist::UnlockPrompt prompt) { m_unlockPrompt = std::move(prompt); }
    void setWaitMs(int ms) { m_waitMs = ms; }

private:
    FormEquipmentlist::UnlockPrompt m_unlockPrompt;
    int m_waitMs = WaitMs;
};
