// The image view's colour picking as the tool pages switch it: a click on the picture adds or removes a colour.
#pragma once

class IToolColorPicking
{
public:
    virtual ~IToolColorPicking() = default;
    // While enabled, a click on the picture picks the colour under it (the relay's signalColorPicked).
    virtual void setColorPickEnabled(bool enable) = 0;
    virtual bool isColorPickEnabled() const = 0;
    // Whether a picked colour is added to the colour set (true) or removed from it.
    virtual void setColorPickAdd(bool add) = 0;
    virtual bool isColorPickAdd() const = 0;
};
