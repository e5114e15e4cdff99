// Carries ROIs along by the motion that takes a reference ROI onto a current one.
#pragma once

#include "platform/kbase/roi.h"

#include <vector>

namespace kbase {

class Fixture
{
public:
    // 0 on success; 1 for an empty ROI or a line, which leaves the pose unset.
    int SetReferenceROI(const Roi &roi);
    int SetCurrentROI(const Roi &roi);
    // 0 with out holding the moved ROIs; 2 with out a copy of in while a pose is unset.
    int UpdateFollowingROI(const std::vector<Roi> &in, std::vector<Roi> &out) const;

private:
    struct Pose
    {
        bool valid = false;
        cv::Point2d center;
        double angle = 0.0;
    };
    static Pose poseOf(const Roi &roi);

    Pose m_reference;
    Pose m_current;
};

} // namespace kbase
