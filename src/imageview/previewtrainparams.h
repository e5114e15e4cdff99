// The training parameters of the imaging libraries that the template previews take, declared only.
#pragma once

namespace dravel::zt_tools {
namespace blob_count {
class TrainParams;
}
namespace blob_exist {
class TrainParams;
}
namespace find_blob_area {
class TrainParams;
}
namespace color_render {
class TrainParams;
}
} // namespace dravel::zt_tools
