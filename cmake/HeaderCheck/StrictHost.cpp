// A host as strict as any: it reaches the headers under the library's name, compiles with -Wall -Wextra -Wshadow
// -Werror, and fills the library's contexts and options by designated initializers, leaving out what it does not
// need. Any field that it may leave out and that has no default is a diagnostic here. Run, it builds the factories
// and a pane of rows over a model of its own, and exits.

#include <ZQApplication/Host/UndoTransaction.h>
#include <ZQApplication/Inspectors/Factories/InternalInspectorFactory.h>
#include <ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h>
#include <ZQApplication/Inspectors/Framework/InspectorInteractor.h>
#include <ZQApplication/MIDILearn/ProductionMIDILearnFactory.h>
#include <ZQApplication/ParameterHandling/ParameterComponentsBuilder.h>
#include <ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h>
#include <ZQApplication/Platform/Views/Popover.h>
#include <ZQApplication/PropertyViews/Builder/ParameterRows.h>

#include <QApplication>
#include <QWidget>

#include <iostream>
#include <memory>
#include <string>

using namespace zq;

namespace {

struct Voice {
    std::string name = "Lead";
    bool isMuted = false;
    Int transposition = 0;
    Int octave = 0;
};

enum class VoiceParameterID { name, mute, transpose, octave, reset };

constexpr VoiceParameterID lastCase(VoiceParameterID) {
    return VoiceParameterID::reset;
}

// Every kind of mapping, each with options in part.
std::shared_ptr<InspectorInteractor> voiceStore(const std::shared_ptr<Voice>& voice) {
    using enum VoiceParameterID;
    const auto store = std::make_shared<InspectorInteractor>();
    const ParameterMappingCreator<std::shared_ptr<Voice>, MixedAndDisabledStateProviderNullObject, VoiceParameterID>
        map(*store, voice);
    map.mapStringParameter(
        name, [voice] { return voice->name; }, [voice](const std::string& text) { voice->name = text; },
        {.isEnabled = [] { return true; }});
    map.mapBool(
        mute, [voice] { return voice->isMuted; }, [voice](bool muted) { voice->isMuted = muted; },
        {.hasMixedValue = [] { return false; }});
    map.mapNumericParameter(
        transpose, [voice] { return voice->transposition; }, [voice](Int value) { voice->transposition = value; },
        [voice](Int step) { voice->transposition += step; }, {.formatter = NumericFormatterType::none});
    map.mapSelectionParameter(
        octave, [voice] { return voice->octave; }, [voice](Int value) { voice->octave = value; },
        [] { return std::vector<SelectableElement>(); }, {.visibility = [] { return true; }});
    map.mapActionParameter(reset, [voice] { *voice = Voice(); }, {.label = [] { return std::string("Reset"); }});
    return store;
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);

    const InternalInspectorFactory inspectors(InternalInspectorFactoryContext{
        .undoTransaction = std::make_shared<UndoTransactionNullObject>(),
        .regionInspectorMenuEnumerators = {.quantize = fixedMenu<Int>({{"Off", 0}, {"1/16 Note", 4}})},
        .useIndividualRegionColors = [] { return true; },
    });
    const ZQApplicationInspectorFactory chords(ZQApplicationInspectorFactoryContext{
        .midiEventFormatter = std::make_shared<NullObjectMidiEventFormatter>(),
    });
    // Its factory is the one field it requires.
    const ProductionMIDILearnFactory::Context learning{.controlSurfaceFactory = {}, .sendDebugInfo = true};

    const auto voice = std::make_shared<Voice>();
    ParameterComponentsBuilder components;
    components.build<VoiceParameterID>(voiceStore(voice),
                                       {.undoTransaction = std::make_shared<UndoTransactionNullObject>()});
    components.controller()->update();

    using enum VoiceParameterID;
    const ParameterRows row{components.viewModel(), components.controller()};
    QWidget pane;
    row.text(name, "Name", "name", {.placeholder = "Name"})->setParent(&pane);
    row.toggle(mute, "Mute", "mute", {.subLabel = "Silences the voice"})->setParent(&pane);
    row.value(transpose, "Transpose", "transpose", {.unit = "st"})->setParent(&pane);
    row.button(reset, "Reset", "reset", {.postAction = [] {}})->setParent(&pane);
    const PopoverOptions popover{.title = "Voice"};

    const bool built = inspectors.sectionsRepository && !chords.context.inspectorRemovalFilter &&
                       learning.sendDebugInfo && !popover.onClose && voice->name == "Lead";
    std::cout << (built ? "The strict host builds and runs.\n" : "The strict host does not run.\n");
    return built ? 0 : 1;
}
