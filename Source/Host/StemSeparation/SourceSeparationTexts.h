/*
 * Supplies the wording of the stem-separation sheets through an interface, together with a simple
 * implementation that stores plain strings. In that implementation each fixed text is a field with
 * a getter and a setter, while the texts that depend on a stem or a preset are constantly empty.
 * Getters return copies, so a text already handed out does not change when a setter runs later.
 */
#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationService.h"

namespace zq {

/// Every text of the stem-separation sheets, already localized.
class SourceSeparationTexts {
public:
    virtual ~SourceSeparationTexts() = default;

    // The numbers of the stems have a gap: `piano` is 5 and `other` is 6, so a table indexed by
    // stem needs seven slots, with slot 4 unused.
    virtual std::string nameForStem(SourceSeparationStem stem) const = 0;
    /// The menu tells presets apart by their titles, so no two may be equal.
    virtual std::string titleForPreset(SourceSeparationPreset preset) const = 0;
    virtual std::string subtitleForPreset(SourceSeparationPreset preset) const = 0;

    virtual std::string featureName() const = 0;
    virtual std::string actionName() const = 0;
    virtual std::string cancel() const = 0;
    virtual std::string submix() const = 0;
    virtual std::string done() const = 0;
    virtual std::string apply() const = 0;
    virtual std::string preset() const = 0;
    virtual std::string submixExplanation() const = 0;
    virtual std::string none() const = 0;
};

/// Every text is empty until it is set.
class SourceSeparationTextsNullObject : public SourceSeparationTexts {
public:
    // Ignores its argument and has no setter, like the two preset texts below; a subclass has to
    // override it to supply real names.
    std::string nameForStem(SourceSeparationStem) const override { return {}; }
    std::string titleForPreset(SourceSeparationPreset) const override { return {}; }
    std::string subtitleForPreset(SourceSeparationPreset) const override { return {}; }

    std::string featureName() const override { return featureName_; }
    std::string actionName() const override { return actionName_; }
    std::string cancel() const override { return cancel_; }
    std::string submix() const override { return submix_; }
    std::string done() const override { return done_; }
    std::string apply() const override { return apply_; }
    std::string preset() const override { return preset_; }
    std::string submixExplanation() const override { return submixExplanation_; }
    std::string none() const override { return none_; }

    // Taken by value and then moved, so a caller that passes a temporary pays for moves only.
    void setFeatureName(std::string text) { featureName_ = std::move(text); }
    void setActionName(std::string text) { actionName_ = std::move(text); }
    void setCancel(std::string text) { cancel_ = std::move(text); }
    void setSubmix(std::string text) { submix_ = std::move(text); }
    void setDone(std::string text) { done_ = std::move(text); }
    void setApply(std::string text) { apply_ = std::move(text); }
    void setPreset(std::string text) { preset_ = std::move(text); }
    void setSubmixExplanation(std::string text) { submixExplanation_ = std::move(text); }
    void setNone(std::string text) { none_ = std::move(text); }

private:
    std::string featureName_;
    std::string actionName_;
    std::string cancel_;
    std::string submix_;
    std::string done_;
    std::string apply_;
    std::string preset_;
    std::string submixExplanation_;
    std::string none_;
};

} // namespace zq
