// What a code reading tool's card says it passes on: any code found, or a number of codes within a range.
#pragma once

struct CodePassCondition
{
    enum Mode { CodeFound = 0, CountInRange = 1 };

    int mode = CodeFound;
    int low = 0;
    int high = 0;

    static bool isKnownMode(int mode) { return mode == CodeFound || mode == CountInRange; }
};
