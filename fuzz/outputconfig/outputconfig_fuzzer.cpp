// Fuzz target: the stored output configuration reader, as the project loader runs it (parse, read,
// repair, every failure caught), followed by the writer. What was read must write, read back equal
// and write again to the same text.
#include "outputmodel/formatviewdata.h"
#include "outputmodel/repair.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    dravel::om::FormatViewData read;
    try {
        read = dravel::om::formatViewDataFromText(text);
    } catch (const std::exception &) {
        return 0; // the loader falls back to the default configuration
    }
    dravel::om::repairFormatViewData(read);
    const std::string written = dravel::om::formatViewDataToText(read);
    const dravel::om::FormatViewData back = dravel::om::formatViewDataFromText(written);
    if (!(back == read) || dravel::om::formatViewDataToText(back) != written)
        std::abort();
    return 0;
}
