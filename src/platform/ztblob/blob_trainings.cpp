// The four blob trainings: one extraction core behind each library's name.
#include "platform/ztblob/blob_count.h"
#include "platform/ztblob/blob_exist.h"
#include "platform/ztblob/find_blob.h"
#include "platform/ztblob/find_blob_area.h"

namespace dravel {
namespace zt_tools {

// Gives four separately named blob trainings one shared implementation. Each function hands its
// picture, parameters and region to blob_core::extract and returns that result code unchanged, so
// a change in extract affects all four. The second region is ignored.
blob_exist::ErrorCode blob_exist::BlobExistTrain(const kbase::XImage &in, TrainParams &params, kbase::XImage &out,
                                                 const kbase::Roi &roi, const kbase::Roi &)
{
    return blob_core::extract(in, params, out, roi);
}

// The return type needs its namespace spelled out because it precedes the function's qualified
// name; TrainParams after that name is looked up in blob_count itself.
blob_count::ErrorCode blob_count::BlobCountTrain(const kbase::XImage &in, TrainParams &params, kbase::XImage &out,
                                                 const kbase::Roi &roi, const kbase::Roi &)
{
    return blob_core::extract(in, params, out, roi);
}

find_blob::ErrorCode find_blob::BlobFindTrain(const kbase::XImage &in, TrainParams &params, kbase::XImage &out,
                                              const kbase::Roi &roi, const kbase::Roi &)
{
    return blob_core::extract(in, params, out, roi);
}

// The main control picture flag of these parameters is not read by extract, so it does not change
// the mask.
find_blob_area::ErrorCode find_blob_area::FindBlobAreaTrain(const kbase::XImage &in, TrainParams &params,
                                                            kbase::XImage &out, const kbase::Roi &roi,
                                                            const kbase::Roi &)
{
    return blob_core::extract(in, params, out, roi);
}

} // namespace zt_tools
} // namespace dravel
