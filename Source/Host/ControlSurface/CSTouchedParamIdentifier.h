#pragma once

#include <memory>
#include <vector>

namespace zq {

/// Names something in the host that a controller can be assigned to.
class CSTouchedParamIdentifier {
public:
    enum class AssignmentType {
        none,
        track,
        plugin,
        keyCommand,
        /// The assignment's target is out of reach, such as a plug-in that the focused track does not have.
        unresolved,
    };

    virtual ~CSTouchedParamIdentifier() = default;

    virtual AssignmentType assignmentType() const = 0;
    virtual bool isEqual(const CSTouchedParamIdentifier& other) const = 0;
};

using TouchedParamID = std::shared_ptr<const CSTouchedParamIdentifier>;

/// Stands for no parameter at all.
class CSTouchedParamIdentifierNullObject final : public CSTouchedParamIdentifier {
public:
    AssignmentType assignmentType() const override { return AssignmentType::none; }
    bool isEqual(const CSTouchedParamIdentifier& other) const override {
        return dynamic_cast<const CSTouchedParamIdentifierNullObject*>(&other) != nullptr;
    }
};

class CSTouchedParamIdentifierListProvider {
public:
    virtual ~CSTouchedParamIdentifierListProvider() = default;

    virtual std::vector<TouchedParamID> touchedParamIdentifiersForAllAssignments() const = 0;
};

} // namespace zq
