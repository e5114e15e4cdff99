// Which tool types can be output sources: one operation per such type, with its type and display names.
#pragma once

#include <memory>
#include <string>

class BaseAlgOp
{
public:
    virtual ~BaseAlgOp() = default;
    // The tool type's name, in UTF-8.
    virtual std::string getTypeName() const = 0;
    // The tool type's display name, in UTF-8; stored and compared as the sensor names the type.
    virtual std::string getDisplayName() const = 0;
};

// The operation of one tool type, with the output source name of its type's record.
class ToolAlgOp : public BaseAlgOp
{
public:
    ToolAlgOp(std::string typeName, std::string displayName);
    std::string getTypeName() const override { return m_typeName; }
    std::string getDisplayName() const override { return m_displayName; }

private:
    std::string m_typeName;
    std::string m_displayName;
};

// The registered operation of the tool type name (exact bytes), or an empty pointer when the type
// is no output source; every call for one name returns the same object.
std::shared_ptr<BaseAlgOp> getAlgOp(const std::string &typeName);
