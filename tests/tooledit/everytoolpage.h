// A page for every tool type, for the tests of the choosers, which offer only the types that have a page.
#pragma once

#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"

#include <gtest/gtest.h>

namespace kavrin::test {

inline void registerEveryToolPage()
{
    for (int type = 1; type < 32; ++type)
        ToolPageFactory::registerPage(type, [](auto, auto, IToolImagePage *) { return std::shared_ptr<ToolWidget>(); });
}

class EveryToolHasAPage : public ::testing::Environment
{
public:
    void SetUp() override { registerEveryToolPage(); }
    void TearDown() override
    {
        for (int type = 1; type < 32; ++type)
            ToolPageFactory::registerPage(type, {});
    }
};

} // namespace kavrin::test
