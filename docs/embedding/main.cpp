// An inspector over a model of the host's own. With --check it works the inspector once and exits.

#include "Inspectors/Framework/Views/CollapsibleSection.h"
#include "Inspectors/Framework/Views/CollapsibleSectionsList.h"
#include "ParameterHandling/ParameterComponentsBuilder.h"
#include "ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "Platform/Bundle.h"
#include "PropertyViews/Builder/ParameterRows.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>
#include <iostream>

using namespace zq;

namespace {

// 1. The model. It has the last word on every value, so it is the one that clamps.
struct Voice {
    std::string name = "Lead";
    bool isMuted = false;
    Int transposition = 0;

    void setTransposition(Int semitones) { transposition = std::clamp<Int>(semitones, -24, 24); }
    void transposeBy(Int semitones) { setTransposition(transposition + std::clamp<Int>(semitones, -48, 48)); }
};

// 2. An identifier for each parameter.
enum class VoiceParameterID { name, mute, transpose };

constexpr VoiceParameterID lastCase(VoiceParameterID) {
    return VoiceParameterID::transpose;
}

// 3. A store that maps them to the model.
std::shared_ptr<ParameterStore> voiceStore(const std::shared_ptr<Voice>& voice) {
    using enum VoiceParameterID;
    const auto store = std::make_shared<DefaultParameterStore>();
    // This model sends no change messages, so the store reads it again after each request.
    store->autoUpdate = true;

    const ParameterMappingCreator<std::shared_ptr<Voice>, MixedAndDisabledStateProviderNullObject, VoiceParameterID>
        map(*store, voice);
    map.mapStringParameter(name, &Voice::name, &Voice::name);
    map.mapBool(mute, &Voice::isMuted, &Voice::isMuted);
    map.mapNumericParameter(transpose, &Voice::transposition, &Voice::setTransposition, &Voice::transposeBy);
    return store;
}

// 4. A row for each. The rows keep the controller, and through it the store, alive.
std::unique_ptr<QWidget> voiceInspector(const ParameterRows& row) {
    using enum VoiceParameterID;
    const auto state = std::make_shared<InspectorSection>(InspectorSectionID::track_General, "Voice", "voice", true);
    QWidget* section = new CollapsibleSection("Voice", state, CollapsibleSectionType::firstSection, [row] {
        return std::vector<QWidget*>{
            row.text(name, "Name", "name"),
            row.toggle(mute, "Mute", "mute"),
            row.value(transpose, "Transpose", "transpose"),
        };
    });
    return std::make_unique<CollapsibleSectionsList>(std::make_shared<CollapsibleSectionsScrollViewModel>(),
                                                     "voiceInspector", std::vector{section});
}

// Has a key reached the model and come back, and did the library bring its resources?
bool works(QWidget& inspector, const Voice& voice, const ParameterRows& rows) {
    QApplication::processEvents();
    QWidget* toggle = inspector.findChild<QWidget*>("mute");
    if (!toggle)
        return false;
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(toggle, &space);
    }
    return voice.isMuted && rows.parameter(VoiceParameterID::mute)->boolValue() &&
           QFile::exists(QString::fromStdString(Bundle::frameworkBundle().imagePath("chevron-down")));
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const auto voice = std::make_shared<Voice>();

    // A real host passes its undo transaction and message collector as options here.
    ParameterComponentsBuilder components;
    components.build<VoiceParameterID>(voiceStore(voice));
    // Call this again whenever something else has changed the model.
    components.controller()->update();

    const ParameterRows rows{components.viewModel(), components.controller()};
    const auto inspector = voiceInspector(rows);
    inspector->resize(300, 160);
    inspector->show();

    if (!QApplication::arguments().contains("--check"))
        return QApplication::exec();
    const bool passed = works(*inspector, *voice, rows);
    std::cout << (passed ? "The embedded inspector works.\n" : "The embedded inspector does not work.\n");
    return passed ? 0 : 1;
}
