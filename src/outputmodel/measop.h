// Measurement operations between two tools: which tool pairs can be measured and with which measures.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dravel::om {

class BaseMeasOp
{
public:
    virtual ~BaseMeasOp() = default;
    // The two tools' type names joined, first tool first.
    virtual std::string getTypeKey() const = 0;
    virtual int getMeasureIndex(const std::string &name) const = 0;

    // The measures offered, identified by position; stored as the sensor names them.
    std::vector<std::string> measureNames;
};

class CircleCircle : public BaseMeasOp
{
public:
    CircleCircle();
    std::string getTypeKey() const override;
    // A circle pair has one measure: 0 whatever the name.
    int getMeasureIndex(const std::string &name) const override;
};

class LineLine : public BaseMeasOp
{
public:
    LineLine();
    std::string getTypeKey() const override;
    // -1 for a name not offered.
    int getMeasureIndex(const std::string &name) const override;
};

// The operation of the pair, or an empty pointer when the two tools cannot be measured (find modes that
// differ, a line pair in find mode 1, or a key not registered).
std::shared_ptr<BaseMeasOp> getMeasOp(const std::string &typeKey, int findMode1, int findMode2);

} // namespace dravel::om
