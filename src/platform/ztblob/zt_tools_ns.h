// Both spellings, zt_tools:: and dravel::zt_tools::, name the tool libraries.
#pragma once

namespace dravel {
namespace zt_tools { }
} // namespace dravel

namespace zt_tools = dravel::zt_tools;
