// Fuzz target: the colour-render parameter file. Whatever Load accepts must save and
// load again to the same record.
#include "colorrender/color_render.h"
#include "support/fuzz_support.h"

#include <QCoreApplication>
#include <QDir>

#include <fstream>

namespace cr = zt_tools::color_render;

namespace {

std::string scratch(const char *name)
{
    // The process id keeps fuzzing processes running side by side off each other's files; with id
    // 42, ".yml" ends in "kavrin-fuzz-42.yml". Later inputs in the same process reuse these paths.
    return QDir::tempPath().toStdString() + "/kavrin-fuzz-" + std::to_string(QCoreApplication::applicationPid()) + name;
}

// Only values fetched here are compared, so a parameter added to the record goes unchecked until
// its getter is called for both sides.
bool same(const cr::TrainParams &a, const cr::TrainParams &b)
{
    cr::threshold_hsv ra, rb;
    a.GetHSVRange(ra);
    b.GetHSVRange(rb);
    int ca = 0, cb = 0, ta = 0, tb = 0, sa = 0, sb = 0, pa = 0, pb = 0;
    bool va = false, vb = false, ha = false, hb = false;
    a.GetCount(ca);
    b.GetCount(cb);
    a.GetMorphFilter(ta, sa);
    b.GetMorphFilter(tb, sb);
    a.GetPointsCount(pa);
    b.GetPointsCount(pb);
    a.GetReverse(va);
    b.GetReverse(vb);
    a.GetH_reverse(ha);
    b.GetH_reverse(hb);
    return ra.h_min == rb.h_min && ra.h_max == rb.h_max && ra.s_min == rb.s_min && ra.s_max == rb.s_max
        && ra.v_min == rb.v_min && ra.v_max == rb.v_max && ca == cb && ta == tb && sa == sb && pa == pb && va == vb
        && ha == hb;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string source = scratch("-params");
    {
        // The inner block closes the stream, flushing the bytes to disk before Load opens the
        // file.
        std::ofstream file(source, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    cr::TrainParams loaded;
    if (loaded.Load(source) != cr::SUCCESS)
        return 0;
    for (const char *form : { ".yml", ".json", ".xml" }) {
        const std::string saved = scratch(form);
        // A fresh record per form, so values from the previous form cannot mask a loss.
        cr::TrainParams again;
        // Evaluation stops at the first failure, so Load runs only after a successful Save.
        if (loaded.Save(saved) != cr::SUCCESS || again.Load(saved) != cr::SUCCESS || !same(loaded, again))
            __builtin_trap();
    }
    return 0;
}
