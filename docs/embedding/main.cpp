// An inspector over a model of the host's own, with the host's undo history and change messages. With --check it works
// the inspector once and exits.

#include <ZQApplication/Host/MessageCollector.h>
#include <ZQApplication/Host/UndoTransaction.h>
#include <ZQApplication/Inspectors/Framework/InspectorInteractor.h>
#include <ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h>
#include <ZQApplication/Inspectors/Framework/Views/CollapsibleSectionsList.h>
#include <ZQApplication/ParameterHandling/ParameterComponentsBuilder.h>
#include <ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h>
#include <ZQApplication/Platform/Bundle.h>
#include <ZQApplication/PropertyViews/Builder/ParameterRows.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

using namespace zq;

namespace {

// 1. The model. It has the last word on every value, so it is the one that clamps. After every write and every undo
// it sends its change message.
//
// It keeps its own undo history, and it is also the undo grouping that the rows are given: what is written between
// open() and close(), such as the steps of one drag, is one undo step, and any other write is a step by itself.
class Voice final : public UndoTransaction {
public:
    std::string name() const { return now_.name; }
    void setName(const std::string& name) {
        write([&](Values& values) { values.name = name; });
    }
    bool isMuted() const { return now_.isMuted; }
    void setMuted(bool muted) {
        write([&](Values& values) { values.isMuted = muted; });
    }
    Int transposition() const { return now_.transposition; }
    void setTransposition(Int semitones) {
        write([&](Values& values) { values.transposition = std::clamp<Int>(semitones, -24, 24); });
    }
    void transposeBy(Int semitones) { setTransposition(now_.transposition + std::clamp<Int>(semitones, -48, 48)); }

    void undo() {
        if (steps_.empty())
            return;
        now_ = steps_.back();
        steps_.pop_back();
        // What a group that is still open writes from now on is a step of its own.
        groupHasStep_ = false;
        didChange();
    }

    void open() override {
        if (openGroups_++ == 0)
            groupHasStep_ = false;
    }
    void close() override { openGroups_ = std::max(0, openGroups_ - 1); }

    std::function<void()> didChange = [] {};

private:
    struct Values {
        std::string name = "Lead";
        bool isMuted = false;
        Int transposition = 0;

        bool operator==(const Values&) const = default;
    };

    void write(const std::function<void(Values&)>& change) {
        Values next = now_;
        change(next);
        if (next == now_)
            return;
        // Inside a group only the first write keeps what was there before.
        if (openGroups_ == 0 || !std::exchange(groupHasStep_, true))
            steps_.push_back(now_);
        now_ = std::move(next);
        didChange();
    }

    Values now_;
    std::vector<Values> steps_;
    int openGroups_ = 0;
    bool groupHasStep_ = false;
};

// 2. An identifier for each parameter.
enum class VoiceParameterID { name, mute, transpose };

constexpr VoiceParameterID lastCase(VoiceParameterID) {
    return VoiceParameterID::transpose;
}

// 3. A store that maps them to the model. It reads the model again only once it has been marked as out of date.
class VoiceStore final : public InspectorInteractor {
public:
    void update() override {
        if (isUpdateDue())
            InspectorInteractor::update();
    }
};

std::shared_ptr<VoiceStore> voiceStore(const std::shared_ptr<Voice>& voice) {
    using enum VoiceParameterID;
    const auto store = std::make_shared<VoiceStore>();
    const ParameterMappingCreator<std::shared_ptr<Voice>, MixedAndDisabledStateProviderNullObject, VoiceParameterID>
        map(*store, voice);
    map.mapStringParameter(name, &Voice::name, &Voice::setName);
    map.mapBool(mute, &Voice::isMuted, &Voice::setMuted);
    map.mapNumericParameter(transpose, &Voice::transposition, &Voice::setTransposition, &Voice::transposeBy);
    return store;
}

// 4. The model's change messages, gathered for the store. They are delivered at the start of each update, so that a
// host may send many and pay for one reading.
class VoiceMessages final : public MessageCollector {
public:
    explicit VoiceMessages(std::weak_ptr<ParameterStore> store) : store_(std::move(store)) {}

    void voiceDidChange() { hasNews_ = true; }
    void sendUpdateToDelegate() override {
        if (const auto store = store_.lock(); store && std::exchange(hasNews_, false))
            store->setNeedsUpdate();
    }

private:
    std::weak_ptr<ParameterStore> store_;
    bool hasNews_ = false;
};

// 5. A row for each. The rows keep the controller, and through it the store, alive.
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

// Does a key reach the model and come back, is a drag one undo step, and did the library bring its resources?
bool works(QWidget& inspector, Voice& voice, const ParameterRows& rows) {
    using enum VoiceParameterID;
    QApplication::processEvents();
    QWidget* toggle = inspector.findChild<QWidget*>("mute");
    if (!toggle)
        return false;
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(toggle, &space);
    }
    const bool toggled = voice.isMuted() && rows.parameter(mute)->boolValue();

    // Two steps of a drag, as the value row sends them.
    for (int step = 0; step < 2; ++step)
        rows.controller->changeParameter(NumericParameterChangeRequest{transpose, 3});
    rows.controller->endUpdate(RawParameterID(transpose));
    const bool dragged = voice.transposition() == 6;
    voice.undo();
    const bool undoneAtOnce = voice.transposition() == 0 && voice.isMuted();
    voice.undo();

    return toggled && dragged && undoneAtOnce && !rows.parameter(mute)->boolValue() &&
           QFile::exists(QString::fromStdString(Bundle::frameworkBundle().imagePath("chevron-down")));
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    // The look assumes Roboto. Without it the system's nearest font stands in, which may be wider.
    QFont font("Roboto");
    font.setPixelSize(13);
    QApplication::setFont(font);

    const auto voice = std::make_shared<Voice>();
    const auto store = voiceStore(voice);
    const auto messages = std::make_shared<VoiceMessages>(store);

    ParameterComponentsBuilder components;
    components.build<VoiceParameterID>(store, {.undoTransaction = voice, .messageCollector = messages});
    // After each change message the host updates the inspector, whoever made the change. The model must not own the
    // controller, which owns the model through the store.
    voice->didChange = [messages, controller = std::weak_ptr(components.controller())] {
        messages->voiceDidChange();
        if (const auto updating = controller.lock())
            updating->update();
    };
    components.controller()->update();

    const ParameterRows rows{components.viewModel(), components.controller()};
    const auto inspector = voiceInspector(rows);
    auto* undo = new QAction("Undo", inspector.get());
    undo->setShortcut(QKeySequence::Undo);
    QObject::connect(undo, &QAction::triggered, [voice] { voice->undo(); });
    inspector->addAction(undo);
    inspector->resize(300, 160);
    inspector->show();

    if (!QApplication::arguments().contains("--check"))
        return QApplication::exec();
    const bool passed = works(*inspector, *voice, rows);
    std::cout << (passed ? "The embedded inspector works.\n" : "The embedded inspector does not work.\n");
    return passed ? 0 : 1;
}
