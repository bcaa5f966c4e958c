#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignment.h"
#include "ZQApplication/Host/ControlSurface/CSTouchedParamIdentifier.h"
#include "ZQApplication/Platform/Uuid.h"

namespace zq {

/// The half of an assignment that is being learned. The host answers any other number for neither.
enum class LearningInput : Int { orvidControl, deviceControl };

/// Describes the parameter of a recent item.
struct CSLearnOrvidControlLabel {
    std::string header{};
    std::string headerSuffix{};
    /// Empty until a parameter has been touched.
    std::string mainLabel{};
};

/// Describes the control of a recent item.
struct CSLearnDeviceControl {
    /// As in "Channel 1, CC 74"; empty until a control has been moved.
    std::string label{};
};

/// One entry of the host's list of recently learned assignments.
class CSLearnItem {
public:
    virtual ~CSLearnItem() = default;

    virtual Uuid Id() const = 0;
    virtual TouchedParamID touchedParamIdentifier() const = 0;
    virtual CSLearnOrvidControlLabel orvidControlLabel() const = 0;
    virtual CSLearnDeviceControl deviceControl() const = 0;
    virtual std::shared_ptr<CSAssignment> assignment() const = 0;

    /// It has neither half yet. The panel shows guidance in its place.
    virtual bool isEmpty() const = 0;
    virtual bool isLearning() const = 0;
    virtual LearningInput learningInput() const = 0;
    virtual bool isComplete() const = 0;
    virtual bool isDisabled() const = 0;
    virtual bool isBoundToPlugin() const = 0;
};

/// The list that the MIDI-learn panel shows.
class CSLearnRecentAssignments {
public:
    virtual ~CSLearnRecentAssignments() = default;

    /// In display order, none of them null.
    virtual std::vector<std::shared_ptr<CSLearnItem>> items() const = 0;
    /// A `CSAssignmentNullObject` when the item has none.
    virtual std::shared_ptr<CSAssignment> assignmentForId(const Uuid& id) const = 0;

    /// Makes the item the one that is being learned, and starts learning if it is off.
    virtual void learnAssignmentOfRecentItemWithId(const Uuid& id) = 0;
    /// Chooses the half of the item that is learned next.
    virtual void select(LearningInput input, const Uuid& itemId) = 0;
    virtual void deleteItemWithId(const Uuid& id) = 0;
    virtual void clear() = 0;

    /// Called when the panel opens.
    virtual void restore() = 0;
    /// Called when the panel closes.
    virtual void save() = 0;
};

} // namespace zq
