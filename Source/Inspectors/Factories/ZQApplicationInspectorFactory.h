#pragma once

#include "ZQApplication/Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "ZQApplication/Host/Chord/ZQMultiHarmonyManager.h"
#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorRemovalFilter.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"
#include "ZQApplication/Inspectors/OrrinOS/ChordPopoverCreator.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

namespace zq {

struct ZQApplicationInspectorFactoryContext {
    std::shared_ptr<ParameterUpdatePublisher> parameterUpdatePublisher =
        std::make_shared<ParameterUpdatePublisherNullObject>();
    std::shared_ptr<UndoTransaction> undoTransaction = std::make_shared<UndoTransactionNullObject>();
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter = std::make_shared<NullObjectMidiEventFormatter>();
    /// May be null. Every build takes it over, a popover's too: give popovers a factory without one.
    std::shared_ptr<InspectorRemovalFilter> inspectorRemovalFilter{};
    std::function<std::shared_ptr<ColorPickerPopover>()> createColorPickerPopover = [] {
        return std::make_shared<ColorPickerPopoverDummy>();
    };
};

class ZQApplicationChordPopoverFactory {
public:
    virtual ~ZQApplicationChordPopoverFactory() = default;

    /// The popover is filled in but not shown yet.
    virtual ChordPopover createChordPopover(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                            std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) = 0;
    /// Not supported on the desktop: it reports that and leaves the popover as it is.
    virtual void exchangeInChordPopover(ChangeSizingPopover& viewController,
                                        std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                        std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) = 0;
};

/// Builds everything about chords. It keeps nothing of what it builds. The two inspectors have no sections and no view
/// of their own: the host composes their panes from the property rows.
class ZQApplicationInspectorFactory final : public ZQApplicationChordPopoverFactory {
public:
    using SetDelegate = std::function<void(std::weak_ptr<MultiChordGroupMessageCollectorDelegate>)>;

    explicit ZQApplicationInspectorFactory(ZQApplicationInspectorFactoryContext context = {});

    /// The group manager, the collector and its setter may be null. With a group manager it is the inspector of a
    /// group with a single chord.
    Inspector chordInspector(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                             std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
                             std::shared_ptr<MessageCollector> chordGroupMessageCollector,
                             const SetDelegate& setMultiChordGroupMessageCollectorDelegate,
                             std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter,
                             std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel) const;

    Inspector chordGroupInspector(std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
                                  std::shared_ptr<MessageCollector> messageCollector,
                                  const SetDelegate& setMultiChordGroupMessageCollectorDelegate,
                                  const std::shared_ptr<const ClockAndLengthConverter>& clockAndLengthConverter,
                                  std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel) const;

    ChordPopover createChordPopover(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) override;
    void exchangeInChordPopover(ChangeSizingPopover& viewController,
                                std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) override;

    const ZQApplicationInspectorFactoryContext context;

private:
    std::pair<ParameterComponentsBuilder, ChordPopoverCreator>
    makeChordPopoverComponents(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                               std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) const;
    void attachToRemovalFilter(std::weak_ptr<InspectorItemCountProvider> interactor, InspectorTag tag,
                               const std::string& notification) const;

    std::string selectedString_;
};

} // namespace zq
