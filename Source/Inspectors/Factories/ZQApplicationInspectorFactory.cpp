/*
 * Builds the chord inspector, the chord group inspector and the chord popover, each over a new
 * interactor. The interactor is first made known to the removal filter, and for the inspectors
 * also to the host's delegate setter. Parameter components are then built over it and end up in an
 * assembled inspector or a popover. The filter is state that all builds share, so the latest build
 * determines what it watches. Exchanging the content of a popover is the exception, as it works
 * without an interactor.
 */
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"

#include "ZQApplication/Inspectors/Chord/ChordGroupInspectorInteractor.h"
#include "ZQApplication/Inspectors/Chord/ChordInspectorInteractor.h"
#include "ZQApplication/Inspectors/Factories/InspectorAssembly.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {

using Factory = ZQApplicationInspectorFactory;

// The suffix is looked up once and kept for all later inspectors. Its leading space sets it apart
// from the count: if the lookup yields "selected", a count shown as 3 gives the label "3
// selected".
Factory::ZQApplicationInspectorFactory(ZQApplicationInspectorFactoryContext factoryContext)
    : context(std::move(factoryContext)),
      selectedString_(" " + localized("selected",
                                      "The suffix added to the number of selected events. The text is shown "
                                      "below the inspector hierarchy when a event inspector is shown")) {}

Inspector Factory::chordInspector(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                  std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
                                  std::shared_ptr<MessageCollector> chordGroupMessageCollector,
                                  const SetDelegate& setMultiChordGroupMessageCollectorDelegate,
                                  std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter,
                                  std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel) const {
    // Has to be settled before the group manager is moved into the interactor. The moved-from
    // pointer would be empty, and a group with a single chord would pass for a plain chord.
    const auto identifier =
        multiChordGroupManager ? InspectorIdentifier::chordGroupSingleChord() : InspectorIdentifier::chord();
    const auto interactor = std::make_shared<ChordInspectorInteractor>(
        std::move(multiHarmonyManager), std::move(multiChordGroupManager), std::move(clockAndLengthConverter),
        NotificationCenter::defaultCenter());
    // The setter takes a weak pointer, so this call gives the host no share in owning the
    // interactor.
    if (setMultiChordGroupMessageCollectorDelegate)
        setMultiChordGroupMessageCollectorDelegate(interactor);
    // The tag comes from the identifier because it depends on the choice made above. The other two
    // builds use a fixed tag.
    attachToRemovalFilter(interactor, identifier.tag, chordInspectorDidUpdateNotification);

    // `parameterComponents` hands the collector on as it is, so a missing one is replaced here
    // with an object that can stand in for it.
    if (!chordGroupMessageCollector)
        chordGroupMessageCollector = std::make_shared<NullMessageCollector>();
    // The recipe has no section strategy, so the label updater is the only delegate. It shows the
    // count followed by the suffix.
    return assembleInspector(parameterComponents<ChordParameterID>(interactor, context, chordGroupMessageCollector),
                             {.identifier = identifier,
                              .hierarchyViewModel = std::move(inspectorHierarchyViewModel),
                              .labelParameterID = rawValue(ChordParameterID::count),
                              .labelSuffix = selectedString_});
}

Inspector Factory::chordGroupInspector(std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
                                       std::shared_ptr<MessageCollector> messageCollector,
                                       const SetDelegate& setMultiChordGroupMessageCollectorDelegate,
                                       const std::shared_ptr<const ClockAndLengthConverter>& clockAndLengthConverter,
                                       std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel) const {
    const auto interactor = std::make_shared<ChordGroupInspectorInteractor>(
        std::move(multiChordGroupManager), clockAndLengthConverter, NotificationCenter::defaultCenter());
    // Called without a check, so here the setter is required, unlike in `chordInspector`. An empty
    // one would throw.
    setMultiChordGroupMessageCollectorDelegate(interactor);
    attachToRemovalFilter(interactor, InspectorTag::chordGroup, chordGroupInspectorDidUpdateNotification);

    return assembleInspector(
        parameterComponents<ChordGroupParameterID>(interactor, context, std::move(messageCollector)),
        {.identifier = InspectorIdentifier::chordGroup(),
         .hierarchyViewModel = std::move(inspectorHierarchyViewModel),
         .labelParameterID = rawValue(ChordGroupParameterID::count),
         .labelSuffix = selectedString_});
}

ChordPopover Factory::createChordPopover(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                         std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) {
    const auto [components, creator] =
        makeChordPopoverComponents(std::move(multiHarmonyManager), std::move(chordPopoverActionsDelegate));
    return creator.createPopover(components.viewModel(), components.controller());
}

// No interactor is built for nothing: it would take the manager's delegate and MIDI input from the open popover.
void Factory::exchangeInChordPopover(ChangeSizingPopover& viewController, std::shared_ptr<ZQMultiHarmonyManager>,
                                     std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) {
    // `build` is never called on it, so its view model and controller have no interactor behind
    // them.
    const ParameterComponentsBuilder blank;
    ChordPopoverCreator(std::move(chordPopoverActionsDelegate))
        .exchangeInChordPopover(viewController, blank.viewModel(), blank.controller());
}

std::pair<ParameterComponentsBuilder, ChordPopoverCreator>
Factory::makeChordPopoverComponents(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                                    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate) const {
    // The null group manager makes this a plain chord, which is why the tag below is always
    // `chord`. Callers supply no converter for a popover, so a null object takes its place.
    const auto interactor = std::make_shared<ChordInspectorInteractor>(
        std::move(multiHarmonyManager), nullptr, std::make_shared<ClockAndLengthConverterNullObject>(),
        NotificationCenter::defaultCenter());
    attachToRemovalFilter(interactor, InspectorTag::chord, chordInspectorDidUpdateNotification);
    const auto components =
        parameterComponents<ChordParameterID>(interactor, context, std::make_shared<NullMessageCollector>());
    // Needs the finished components and runs before the popover is created from them, so that it
    // starts out with current values. The two inspectors are returned without such an update.
    components.controller()->update();
    return {components, ChordPopoverCreator(std::move(chordPopoverActionsDelegate))};
}

// Does nothing if the context has no filter. The method can be const although it changes the
// filter, because only the pointer to it belongs to the context. The interactor is passed as a
// weak pointer, so the filter is not given ownership of it.
void Factory::attachToRemovalFilter(std::weak_ptr<InspectorItemCountProvider> interactor, InspectorTag tag,
                                    const std::string& notification) const {
    if (const auto& filter = context.inspectorRemovalFilter) {
        filter->setItemCountProvider(std::move(interactor));
        filter->inspectorToRemove = tag;
        // Comes last, so that the provider and the tag are already in place when the filter starts
        // to listen for the new notification.
        filter->notificationToListenFor(notification);
    }
}

} // namespace zq
