/*
 * Declares the store that joins the host's clip properties to the parameters of the cell
 * inspector. Construction sets up the mappers, grouped by topic; from then on, changes in the clip
 * grid or the display preferences merely mark the store, and `update()` does the reading. The cell
 * types and visibility rules are cached between refreshes, so answers drawn from them are as old
 * as the last one.
 */
#pragma once

#include "ZQApplication/Host/Cell/VantriClipRelativeProperties.h"
#include "ZQApplication/Host/ChangeMessageDelegates.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorInteractorStrategy.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorMenuEnumerators.h"
#include "ZQApplication/Inspectors/Cell/CellParameterVisibility.h"
#include "ZQApplication/Inspectors/Framework/InspectorInteractor.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/Inspectors/Framework/ManagerStateProviders.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

/// The parameter store of the cell inspector and of the cell defaults: one mapper for each `CellParameterID`, over the
/// host's clip properties. It reads the host only after it has been marked, which the clip grid's notification does.
class CellInspectorInteractor final : public InspectorInteractor,
                                      public InspectorReplacementStateProvider,
                                      public DisplayPreferencesDidChangeMessageCollectorDelegate {
public:
    // `clipProperties` must not be null: the refresh and `shouldReplaceInspector()` dereference it
    // unchecked.
    CellInspectorInteractor(std::shared_ptr<VantriClipProperties> clipProperties,
                            std::shared_ptr<VantriClipRelativeProperties> clipPropertiesRelative,
                            SharedConverter clockAndLengthConverter,
                            std::shared_ptr<CellInspectorInteractorStrategy> interactorStrategy,
                            CellParameterVisibility parameterVisibility, CellInspectorMenuEnumerators menuEnumerators,
                            NotificationCenter& notificationCenter = NotificationCenter::defaultCenter());

    // Returns at once unless an update is due, so repeated calls cost little.
    void update() override;
    /// Reads which kinds of cell are selected, and with them which rows apply.
    void refreshCellTypes();
    /// True while the host's object stands for the defaults.
    bool shouldReplaceInspector() const override { return clipProperties_->editsDefaultClipSettings(); }
    // Only marks the store, so several changes in a row can be met by one update.
    void displayPreferencesDidChange() override { setNeedsUpdate(); }

    // As of the last refresh.
    bool hasAudioCell() const { return cellTypes_.contains(JxCellType::audio); }
    // These test membership in a set, so several can hold at once: with an audio and a MIDI cell
    // selected, both `hasAudioCell()` and `hasMIDICell()` are true.
    bool hasMIDICell() const { return cellTypes_.contains(JxCellType::midi); }
    bool hasPatternCell() const { return cellTypes_.contains(JxCellType::pattern); }
    bool hasBrevinCell() const { return cellTypes_.contains(JxCellType::brevin); }

private:
    using Clip = VantriClipProperties;
    using Relative = VantriClipRelativeProperties;
    using StateProvider = MixedOnlyStateProvider<Clip, VantriClipParamID>;
    using Creator = ParameterMappingCreator<std::shared_ptr<Clip>, StateProvider, CellParameterID>;
    using Rule = bool (CellParameterVisibility::*)() const;

    void setupParameters();
    void setupGeneralParameters(const Creator& map);
    void setupPlayParameters(const Creator& map);
    void setupClockParameters();
    void setupRecordParameters(const Creator& map);
    void setupQuantizeParameters(const Creator& map);
    void setupFlags(const Creator& map);

    // A `Rule` takes no arguments, so it can answer only from what `CellParameterVisibility`
    // holds, which `refreshCellTypes()` brings up to date.
    Query when(Rule rule) const;
    Query whenEnabled(VantriClipParamID id) const;
    Setter<Int> stepping(void (Relative::*change)(std::int32_t)) const;
    std::vector<SelectableElement> recordingItems() const;

    void changeLoopLength(const ClockParameterChangeValue& step);
    void changeCellLength(const ClockParameterChangeValue& step);

    std::shared_ptr<Clip> clipProperties_;
    std::shared_ptr<Relative> clipPropertiesRelative_;
    SharedConverter clockAndLengthConverter_;
    std::shared_ptr<CellInspectorInteractorStrategy> interactorStrategy_;
    // Held by value: refreshing it does not change the object that the caller passed in.
    CellParameterVisibility parameterVisibility_;
    CellInspectorMenuEnumerators menuEnumerators_;
    JxCellTypes cellTypes_;
    // The callback captures `this`, so the subscription must not outlive the interactor. As the
    // last member it is initialised after the others and destroyed before them; keep it last.
    Subscription clipGridObserver_;
};

} // namespace zq
