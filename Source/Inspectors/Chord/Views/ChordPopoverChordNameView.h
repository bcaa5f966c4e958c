#pragma once

#include "ZQApplication/Host/Chord/ChordPopoverActionsDelegate.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"

namespace zq {

/// The keys of the chord-name field. Tab and back-tab commit and move to a neighbouring chord. Return commits a
/// changed name and otherwise closes, as Escape does. Space plays or stops unless a name is being typed. A held key
/// does none of this again.
class ChordPopoverTextPropertyKeyPressHandler final : public TextPropertyKeyPressHandler {
public:
    explicit ChordPopoverTextPropertyKeyPressHandler(std::weak_ptr<ChordPopoverActionsDelegate> delegate)
        : chordPopoverActionsDelegate_(std::move(delegate)) {}

    KeyPressResult handleKeyPress(const QKeyEvent& keyPress, const std::string& text, const std::string& parameterText,
                                  const std::function<void()>& commit) override;

private:
    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate_;
};

/// The row in which a chord is typed. After every update it reloads the name and takes the focus, except while the
/// chord comes from MIDI input.
class ChordPopoverChordNameView : public TextPropertyView {
public:
    ChordPopoverChordNameView(const ParameterListViewModel& viewModel,
                              std::shared_ptr<ParameterUpdateController> controller,
                              std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate,
                              std::shared_ptr<TextPropertyViewModel> textViewModel);

private:
    void refreshControl() override;

    std::shared_ptr<ParameterViewModel> useMidiInput_;
    bool hasUpdated_ = false;
};

} // namespace zq
