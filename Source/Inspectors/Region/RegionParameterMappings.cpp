/*
 * Ties the parameters of a region inspector to the getters, setters and change functions of the
 * host's region manager. `setup()` makes one creator and passes it through five helpers, one for
 * each group of parameters. Member functions of the manager are used directly where they fit;
 * lambdas step in where a value needs converting, a menu must be built or someone else has to be
 * told. Visibility comes from two sources: the rules that `update()` refreshes, reached through
 * `when`, and the host's enabled states, reached through `whenEnabled`. Many of these callables
 * capture `this`, so they must not run after the interactor is gone.
 */
#include "ZQApplication/Inspectors/Playback/PlaybackMappings.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractor.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/EnumeratedItems.h"

// Which property of the host each parameter of a region inspector stands for.

namespace zq {
namespace {

using enum RegionParameterID;
using State = TRegionParamID;
using Visibility = RegionParameterVisibility;

// Both queries are copied into the result, so it can outlive the arguments. The second is not
// asked when the first says no.
Query both(Query first, Query second) {
    return [=] { return first() && second(); };
}

} // namespace

// Runs once, from the constructor. The creator is a local that the helpers borrow by reference, so
// they must not keep that reference.
void RegionInspectorInteractor::setup() {
    const Creator map(*this, multiRegionManagerResources_.regionManager, managerQueries_);
    setupGeneralParameters(map);
    setupFadeParameters(map);
    setupQuantizeParameters(map);
    setupSpatialPlaybackParameters(map);
    setupDetailsParameters(map);
}

void RegionInspectorInteractor::setupGeneralParameters(const Creator& map) {
    // The lambdas below copy this `shared_ptr`, so each of them keeps the manager alive by itself.
    const auto host = multiRegionManagerResources_.regionManager;
    // The name goes through the strategy and not straight to the manager, because the inspector
    // for default values shows a fixed title and ignores renaming.
    const auto getName = [this] { return regionInspectorStrategy_->name(); };
    const auto setName = [this](const std::string& text) { regionInspectorStrategy_->setName(text); };
    map.mapStringParameter(name, getName, setName,
                           {.stateID = State::name, .visibility = when(&Visibility::isNameVisible)});
    map.mapNumericParameter(transpose, &Manager::transpose, &Manager::setTranspose, &Manager::changeTransposeBy,
                            {.stateID = State::transpose,
                             .visibility = when(&Visibility::isTransposeVisible),
                             .unit = ParameterUnit::semitones});
    map.mapBool(mute, &Manager::muted, &Manager::setMuted,
                {.stateID = State::mute, .visibility = when(&Visibility::isMuteVisible)});
    // An index has no relative change, hence the null in the place where the other numeric
    // parameters pass a change function.
    map.mapNumericParameter(color, &Manager::displayColorIndex, &Manager::setDisplayColorIndex, nullptr,
                            {.stateID = State::color,
                             .visibility = when(&Visibility::isColorVisible),
                             .formatter = NumericFormatterType::index});
    map.mapBool(loop, &Manager::looped, &Manager::setLooped,
                {.stateID = State::loop, .visibility = when(&Visibility::isLoopVisible)});

    // Gain and velocity are two views of the same volume offset. They share this change function
    // and the state ID, and differ in their mapping helper and visibility rule, so a change to one
    // property of the host affects both rows.
    const auto changeVolumeOffset = std::bind_front(&Manager::changeVolumeOffsetBy, host);
    mapGain(map, gain, host, changeVolumeOffset,
            {.stateID = State::volumeOffset, .visibility = when(&Visibility::isGainVisible)});
    mapVelocity(map, velocity, host, changeVolumeOffset, roundedProduct,
                {.stateID = State::volumeOffset, .visibility = when(&Visibility::isVelocityVisible)});
    map.mapNumericParameter(
        fineTune, &Manager::fineTune, &Manager::setFineTune, &Manager::changeFineTuneBy,
        {.stateID = State::fineTune, .visibility = when(&Visibility::isFineTuneVisible), .unit = ParameterUnit::cent});

    // The host keeps the delay as a `WSignedLength` while the row works in MIDI ticks. Reading,
    // setting and changing must all convert in the same unit: a change of 10 reaches the host as a
    // length of 10 ticks.
    const auto getDelay = [host] { return host->delay().toMIDITicks(); };
    const auto setDelay = [host](Int ticks) { host->setDelay(WSignedLength::fromMIDITicks(ticks)); };
    const auto changeDelay = [host](Int ticks) { host->changeDelayBy(WSignedLength::fromMIDITicks(ticks)); };
    map.mapNumericParameter(
        delay, getDelay, setDelay, changeDelay,
        {.stateID = State::delay, .visibility = when(&Visibility::isDelayVisible), .unit = ParameterUnit::ticks});

    // Two conditions have to hold: the visibility rules must allow the row for the selected kinds,
    // and the host must report the property as enabled.
    map.mapBool(reverse, &Manager::reversed, &Manager::setReversed,
                {.stateID = State::reverse,
                 .visibility = both(when(&Visibility::isReverseVisible), whenEnabled(State::reverse))});
    map.mapSelectionParameter(speed, &Manager::speed, &Manager::setSpeed,
                              enumeratedItems(menuEnumerators_.playbackSpeed),
                              {.stateID = State::speed, .visibility = when(&Visibility::isSpeedVisible)});
    // The items come from a lambda and not from a fixed menu source, since they depend on the
    // selection. `update()` marks this menu for renewal.
    map.mapSelectionParameter(
        pitchSource, &Manager::pitchSource, &Manager::setPitchSource, [this] { return pitchSourceItems(); },
        {.stateID = State::pitchSource,
         .visibility = both(whenEnabled(State::pitchSource), when(&Visibility::isPitchSourceVisible))});

    // This parameter and `followTempo` below share one state ID and so the same mixed state. This
    // one offers the choices of a menu, and each has its own visibility rule.
    map.mapSelectionParameter(
        ondraAndFollowTempo, &Manager::followsTempo, &Manager::setFollowsTempo,
        enumeratedItems(menuEnumerators_.followTempo),
        {.stateID = State::followTempo, .visibility = when(&Visibility::isOndraAndFollowTempoVisible)});
    mapFollowTempo(map, followTempo, host,
                   {.stateID = State::followTempo, .visibility = when(&Visibility::isFollowTempoVisible)});
    // A tempo of 0 is shown as a dash instead of a number.
    mapOriginalTempo(map, originalTempo, host,
                     {.stateID = State::originalTempo,
                      .visibility = when(&Visibility::isOriginalTempoVisible),
                      .replacementValues = std::map<Number, std::string>{{0, "—"}}});

    map.mapSelectionParameter(dynamics, &Manager::dynamics, &Manager::setDynamics,
                              enumeratedItems(menuEnumerators_.dynamics),
                              {.stateID = State::dynamics, .visibility = when(&Visibility::isDynamicsVisible)});
    map.mapSelectionParameter(gateTime, &Manager::gateLength, &Manager::setGateLength,
                              enumeratedItems(menuEnumerators_.gateTime),
                              {.stateID = State::gateTime, .visibility = when(&Visibility::isGateTimeVisible)});
    map.mapBool(clipLength, &Manager::clipLength, &Manager::setClipLength,
                {.stateID = State::clipLength, .visibility = when(&Visibility::isClipLengthVisible)});
}

void RegionInspectorInteractor::setupFadeParameters(const Creator& map) {
    map.mapSelectionParameter(fadeInStyle, &Manager::fadeInStyle, &Manager::setFadeInStyle,
                              enumeratedItems(menuEnumerators_.fadeInStyle),
                              {.stateID = State::fadeInStyle, .visibility = when(&Visibility::isFadeInStyleVisible)});
    // The times are in milliseconds, while the curves below carry no unit.
    map.mapNumericParameter(fadeInTime, &Manager::fadeInLength, &Manager::setFadeInLength,
                            &Manager::changeFadeInLengthBy,
                            {.stateID = State::fadeInTime,
                             .visibility = when(&Visibility::isFadeInTimeVisible),
                             .unit = ParameterUnit::milliseconds});
    map.mapNumericParameter(fadeInCurve, &Manager::fadeInCurve, &Manager::setFadeInCurve, &Manager::changeFadeInCurveBy,
                            {.stateID = State::fadeInCurve, .visibility = when(&Visibility::isFadeInCurveVisible)});

    map.mapSelectionParameter(fadeOutStyle, &Manager::fadeOutStyle, &Manager::setFadeOutStyle,
                              enumeratedItems(menuEnumerators_.fadeOutStyle),
                              {.stateID = State::fadeOutStyle, .visibility = when(&Visibility::isFadeOutStyleVisible)});
    // Only the fade-out has a type; there is no matching parameter for the fade-in.
    map.mapSelectionParameter(fadeOutType, &Manager::fadeOutType, &Manager::setFadeOutType,
                              enumeratedItems(menuEnumerators_.fadeType),
                              {.stateID = State::fadeOutType, .visibility = when(&Visibility::isFadeOutTypeVisible)});
    map.mapNumericParameter(fadeOutTime, &Manager::fadeOutLength, &Manager::setFadeOutLength,
                            &Manager::changeFadeOutLengthBy,
                            {.stateID = State::fadeOutTime,
                             .visibility = when(&Visibility::isFadeOutTimeVisible),
                             .unit = ParameterUnit::milliseconds});
    map.mapNumericParameter(fadeOutCurve, &Manager::fadeOutCurve, &Manager::setFadeOutCurve,
                            &Manager::changeFadeOutCurveBy,
                            {.stateID = State::fadeOutCurve, .visibility = when(&Visibility::isFadeOutCurveVisible)});
}

void RegionInspectorInteractor::setupQuantizeParameters(const Creator& map) {
    // The menu holds integers but the property is a `bool`, so the items are converted: 0 becomes
    // false, and 1 or 2 would both become true.
    map.mapSelectionParameter(qAlgorithm, &Manager::midiNoteQuantizationUsesSorvad,
                              &Manager::setMidiNoteQuantizationUsesSorvad,
                              enumeratedItems<bool>(menuEnumerators_.qAlgorithm),
                              {.stateID = State::qAlgorithm, .visibility = when(&Visibility::isQAlgorithmVisible)});

    // The manager and the callback are captured as copies, so this setter does not depend on
    // `this`. Assigning another callback to the member after setup would have no effect here.
    const auto setQuantize = [host = multiRegionManagerResources_.regionManager,
                              tellHost = setRegionQuantizationValue_](TGrooveID groove) {
        // The regions get the value before the callback hears of it, so a callback that reads the
        // manager finds the new quantization. The callback must not be empty, because calling an
        // empty `std::function` throws.
        host->setContentQuantization(groove);
        tellHost(groove);
    };
    // The menu's integers are converted to `TGrooveID` here, so that picked items have the type
    // the setter expects.
    map.mapSelectionParameter(quantize, &Manager::contentQuantization, setQuantize,
                              enumeratedItems<TGrooveID>(menuEnumerators_.quantize),
                              {.stateID = State::quantize, .visibility = when(&Visibility::isQuantizeVisible)});

    // Used for strength, swing, velocity, length and anti-flam. Flam and range leave it out and
    // keep the default number format.
    constexpr auto percentage = NumericFormatterType::percentage;
    map.mapNumericParameter(
        qStrength, &Manager::contentQuantizationQStrength, &Manager::setContentQuantizationQStrength,
        &Manager::changeContentQuantizationQStrengthBy,
        {.stateID = State::qStrength, .visibility = when(&Visibility::isQStrengthVisible), .formatter = percentage});
    map.mapNumericParameter(
        qSwing, &Manager::contentQuantizationQSwing, &Manager::setContentQuantizationQSwing,
        &Manager::changeContentQuantizationQSwingBy,
        {.stateID = State::qSwing, .visibility = when(&Visibility::isQSwingVisible), .formatter = percentage});
    map.mapNumericParameter(
        qVelocity, &Manager::midiNoteQuantizationQVelocity, &Manager::setMidiNoteQuantizationQVelocity,
        &Manager::changeMidiNoteQuantizationQVelocityBy,
        {.stateID = State::qVelocity, .visibility = when(&Visibility::isQVelocityVisible), .formatter = percentage});
    map.mapNumericParameter(
        qLength, &Manager::midiNoteQuantizationQLength, &Manager::setMidiNoteQuantizationQLength,
        &Manager::changeMidiNoteQuantizationQLengthBy,
        {.stateID = State::qLength, .visibility = when(&Visibility::isQLengthVisible), .formatter = percentage});
    map.mapNumericParameter(qFlam, &Manager::midiNoteQuantizationQFlam, &Manager::setMidiNoteQuantizationQFlam,
                            &Manager::changeMidiNoteQuantizationQFlamBy,
                            {.stateID = State::qFlam, .visibility = when(&Visibility::isQFlamVisible)});
    map.mapNumericParameter(
        qAntiFlam, &Manager::midiNoteQuantizationQAntiFlam, &Manager::setMidiNoteQuantizationQAntiFlam,
        &Manager::changeMidiNoteQuantizationQAntiFlamBy,
        {.stateID = State::qAntiFlam, .visibility = when(&Visibility::isQAntiFlamVisible), .formatter = percentage});
    map.mapNumericParameter(qRange, &Manager::contentQuantizationQRange, &Manager::setContentQuantizationQRange,
                            &Manager::changeContentQuantizationQRangeBy,
                            {.stateID = State::qRange, .visibility = when(&Visibility::isQRangeVisible)});
}

void RegionInspectorInteractor::setupSpatialPlaybackParameters(const Creator& map) {
    // Format and voice isolation have neither a state ID nor a visibility rule of their own.
    // Whether they appear is left to the section, which depends on `hasSpatialPlayback` below.
    map.mapSelectionParameter(spatialPlaybackFormat, &Manager::spatialFormat, &Manager::setSpatialFormat,
                              enumeratedItems(menuEnumerators_.spatialFormat));
    map.mapBool(spatialPlaybackVoiceIsolation, &Manager::spatialVoiceIsolationEnabled,
                &Manager::setSpatialVoiceIsolationEnabled);
    // Shown only while the host reports the mode as enabled. The items are built on request, since
    // they depend on the selected kinds.
    map.mapSelectionParameter(spatialPlaybackMode, &Manager::spatialMode, &Manager::setSpatialMode,
                              [this] { return spatialModeItems(); }, {.visibility = whenEnabled(State::spatialMode)});

    // The host stores a fraction and the row shows whole percent, so 0.5 reads as 50.
    const auto getAmbience = [this] { return truncatedProduct(manager().spatialAmbienceRemoval(), 100); };
    const auto setAmbience = [this](Int percent) {
        // The conversion to `float` has to come before the division: 40 becomes 0.4, where
        // dividing integers would give 0.
        manager().setSpatialAmbienceRemoval(saturate<float>(percent) / 100);
    };
    // Changes are in percentage points and are scaled like the value itself, so a change of 5 adds
    // 0.05. The parameter is a `float`, which lets a step smaller than one percent through.
    const auto changeAmbience = [this](float percent) { manager().changeSpatialAmbienceRemovalBy(percent / 100); };
    map.mapNumericParameter<float>(spatialPlaybackAmbience, getAmbience, setAmbience, changeAmbience,
                                   {.stateID = State::spatialAmbience,
                                    .visibility = whenEnabled(State::spatialAmbience),
                                    .unit = ParameterUnit::percentage});

    // The null setter makes this a read-only flag. It follows the host's enabled state and not the
    // kinds of region, unlike the four flags in `setupDetailsParameters`.
    map.mapBool(hasSpatialPlayback, whenEnabled(State::spatialPlayback), nullptr);
}

void RegionInspectorInteractor::setupDetailsParameters(const Creator& map) {
    const auto& converter = multiRegionManagerResources_.clockAndLengthConverter;
    map.mapBool(lock, &Manager::positionLocked, &Manager::setPositionLocked,
                {.stateID = State::lock, .visibility = when(&Visibility::isLockVisible)});
    map.mapClockParameter(position, &Manager::regionRelClock, &Manager::setRegionRelClock,
                          &Manager::changeRegionRelClockBy, converter,
                          {.stateID = State::position, .visibility = when(&Visibility::isPositionVisible)});
    // The length is mapped with the getter for the position as well as its own, so a change in
    // what `regionRelClock` returns affects both rows.
    map.mapLengthParameter(length, &Manager::regionLength, &Manager::setRegionLength, &Manager::regionRelClock,
                           &Manager::changeRegionLengthBy, converter,
                           {.stateID = State::length, .visibility = when(&Visibility::isLengthVisible)});

    using Type = MultiRegionManagerRegionType;
    // The outer lambda may capture by reference because it is used only within this function. The
    // inner one is handed to the mapping and runs later, so it copies `type` and reaches the
    // manager through `this`.
    const auto mapFlag = [&](RegionParameterID id, Type type) {
        const auto isSelected = [this, type] { return contains(manager().regionTypes(), type); };
        map.mapBool(id, isSelected, nullptr);
    };
    // The flags are tested independently, so a mixed selection can set several at once.
    // `RegionInspectorSectionVisibilityStrategy` settles which one takes precedence.
    mapFlag(hasAudioRegion, Type::audio);
    mapFlag(hasMIDIRegion, Type::midi);
    mapFlag(hasPatternRegion, Type::pattern);
    mapFlag(hasBrevinRegion, Type::brevin);
}

// Turns a member function of the visibility rules into a query. It is evaluated at each call, but
// on the state left by the last `parameterVisibility_.update()`, which is why `update()` refreshes
// the rules before the base class runs.
Query RegionInspectorInteractor::when(Rule rule) const {
    return [this, rule] { return (parameterVisibility_.*rule)(); };
}

// Asks through the manager wrapper at each call and bypasses the visibility rules, so the answer
// does not wait for the next `update()`.
Query RegionInspectorInteractor::whenEnabled(TRegionParamID id) const {
    return [this, id] { return managerQueries_.enabledState(id); };
}

std::vector<SelectableElement> RegionInspectorInteractor::pitchSourceItems() const {
    // The host is asked for the kinds first, then for the current source.
    const MultiRegionManagerRegionType regionTypes = manager().regionTypes();
    const TPitchSource current = manager().pitchSource();
    std::vector<SelectableElement> items;
    // The appender writes into the local vector, so `enumerate` must deliver its items before it
    // returns; anything later would reach a vector that no longer belongs to this call.
    multiRegionManagerResources_.regionMenuPitchSource->enumerate(regionTypes, current,
                                                                  appendingItemsTo<TPitchSource>(items));
    return items;
}

std::vector<SelectableElement> RegionInspectorInteractor::spatialModeItems() const {
    std::vector<SelectableElement> items;
    // Only the selected kinds are passed here, whereas the pitch source menu also needs the
    // current value. The items must again arrive before the call returns.
    multiRegionManagerResources_.regionMenuSpatialMode->enumerate(manager().regionTypes(),
                                                                  appendingItemsTo<SpatialStyle>(items));
    return items;
}

} // namespace zq
