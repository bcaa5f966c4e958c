/*
 * Maps an inspector's tag to a newly built view and hands it the inspector's models and controller
 * along with fresh helper objects. Related tags share a view class or a pane function, and a tag
 * without a view of its own gets a label that names the selection. Nothing is cached here, so a
 * caller that wants to show the same view again has to keep it.
 */
#include "ExampleHost/Windows/Song/InspectorViews.h"

#include "ExampleHost/Windows/Chords/ChordPanes.h"
#include "ExampleHost/Windows/Pickers.h"
#include "ZQApplication/Inspectors/Cell/Views/CellInspectorView.h"
#include "ZQApplication/Inspectors/Region/Views/RegionInspectorView.h"
#include "ZQApplication/Inspectors/Track/Views/TrackInspectorView.h"
#include "ZQApplication/Platform/Views/Label.h"

namespace zq::example {

namespace {

QWidget* emptyView(const InspectorIdentifier& identifier) {
    return new Label(
        "This host has no settings for “" + identifier.name + "”.",
        {.font = Font::callout(), .color = Color::secondary(), .alignment = Qt::AlignCenter, .wraps = true});
}

} // namespace

QWidget* inspectorView(const Inspector& inspector) {
    const auto& parameters = inspector.viewModel->parameterListViewModel;
    // Made anew on each call, so two views do not get the same focus, scroll or popover model from
    // here. What a branch does not pass on is released at the return.
    const auto colorPicker = std::make_shared<ColorPicker>();
    const auto focus = std::make_shared<FocusViewModel>();
    const auto scroll = std::make_shared<CollapsibleSectionsScrollViewModel>();
    const auto colorPopover = std::make_shared<PopoverPresentationViewModel>();

    using enum InspectorTag;
    switch (inspector.tag()) {
    case track:
        return new TrackInspectorView(inspector.viewModel, parameters, inspector.controller, colorPicker,
                                      std::make_shared<IconPicker>(), colorPopover,
                                      std::make_shared<PopoverPresentationViewModel>());
    case region:
    case takeFolder:
    case take:
    case regionInCell:
    case regionDefaultValues:
        return new RegionInspectorView(inspector.tag(), inspector.viewModel, parameters, colorPicker,
                                       inspector.controller, focus, scroll, colorPopover);
    case cell:
    case cellDefaultValues:
        return new CellInspectorView(inspector.tag(), inspector.viewModel, parameters, inspector.controller,
                                     colorPicker, focus, scroll, colorPopover);
    case chord:
    case chordGroupSingleChord:
        return chordPane(inspector, colorPicker);
    case chordGroup:
        return chordGroupPane(inspector, colorPicker);
    // A tag added to the enum later lands here too, and because of this default the compiler's
    // usual switch warning will not point out the absent case.
    default:
        return emptyView(inspector.viewModel->inspectorIdentifier);
    }
}

} // namespace zq::example
