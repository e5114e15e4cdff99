// The entry libFuzzer calls once before the first input, for targets without widgets.
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kavrin::fuzz::setUp();
    return 0;
}
