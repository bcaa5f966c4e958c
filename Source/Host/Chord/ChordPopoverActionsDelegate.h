#pragma once

namespace zq {

/// What the chord popover asks of the host. The popover holds it weakly, and may be dropped inside any of these calls.
class ChordPopoverActionsDelegate {
public:
    virtual ~ChordPopoverActionsDelegate() = default;

    virtual void moveToNextChord() = 0;
    virtual void moveToPreviousChord() = 0;
    virtual void closePopover() = 0;
    virtual void triggerPlayStop() = 0;
};

class ChordPopoverActionsDelegateNullObject final : public ChordPopoverActionsDelegate {
public:
    void moveToNextChord() override {}
    void moveToPreviousChord() override {}
    void closePopover() override {}
    void triggerPlayStop() override {}
};

} // namespace zq
