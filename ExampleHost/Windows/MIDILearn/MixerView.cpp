/*
 * Builds a column of parameters for each channel strip and one of command buttons. A parameter's
 * control sends the user's changes through moveTo() to the mixer; the document's change signal
 * then asks for a refresh, which writes the mixer's state back into the control with its signals
 * blocked. The strip headings follow the focused track in the same roundabout way. Views keep a
 * track index and a parameter ID rather than pointers, and look the data up each time.
 */
#include "ExampleHost/Windows/MIDILearn/MixerView.h"

#include "ExampleHost/Windows/MIDILearn/HostControls.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace zq::example {
namespace {

// A multiple of both 66 and 11, which makes the single step exactly 10 and the page step exactly
// 60.
constexpr int sliderSteps = 660;

/// One parameter: a slider with its value, a check box or a pop-up, under its name.
class ParameterView final : public View<> {
public:
    ParameterView(std::shared_ptr<ControlSurface> surface, Int track, MixerParameterID id)
        : surface_(std::move(surface)), track_(track), id_(id) {
        // isSwitch() is asked first, so a parameter that is both a switch and discrete gets a
        // check box. Each maker also sets show_, which refresh() calls.
        control_ = parameter().isSwitch() ? makeCheckBox() : parameter().isDiscrete() ? makePopUp() : makeSlider();
        control_->setObjectName(qString(stripName() + "." + parameter().name));
        control_->installEventFilter(this);
        setLayout(vStackLayout({hStack({name_, spacer(), value_}), control_}, {.spacing = 2}));
        retain(surface_->mixer.document.didChange.connect([this](ChangeCause) { setNeedsRefresh(); }));
    }

private:
    // Dereferenced without a check: the track and the ID must name an existing parameter for as
    // long as this view lives.
    const MixerParameter& parameter() const { return *surface_->mixer.parameter(track_, id_); }
    std::string stripName() const { return elementAt(surface_->mixer.strips(), track_)->name; }

    // Every change made by hand passes here, so moving a control with the keyboard or the wheel
    // counts as a touch too, although the event filter sees only mouse presses.
    void moveTo(float position) {
        surface_->touch(track_, id_);
        surface_->mixer.move(track_, id_, position);
    }

    QWidget* makeSlider() {
        auto* slider = new QSlider(Qt::Horizontal);
        // Marks the slider as one that speaks its text from the start; refresh() supplies the text
        // itself.
        speakValue(*slider, {});
        slider->setRange(0, sliderSteps);
        slider->setSingleStep(sliderSteps / 66);
        slider->setPageStep(sliderSteps / 11);
        groupDragsForUndo(*slider, surface_->mixer.document.history());
        connect(slider, &QSlider::valueChanged, this,
                [this](int value) { moveTo(static_cast<float>(value) / sliderSteps); });
        // Rounding brings position 0.5 back to step 330, and keeps a small floating-point error
        // from landing one step lower.
        show_ = [slider](const MixerParameter& shown) { slider->setValue(qRound(shown.position * sliderSteps)); };
        return slider;
    }

    QWidget* makeCheckBox() {
        auto* box = new QCheckBox;
        connect(box, &QCheckBox::toggled, this, [this](bool isOn) { moveTo(isOn ? 1 : 0); });
        show_ = [box](const MixerParameter& shown) { box->setChecked(shown.choiceAt(shown.position) == 1); };
        return box;
    }

    QWidget* makePopUp() {
        auto* popUp = new QComboBox;
        for (const std::string& choice : parameter().choices)
            popUp->addItem(qString(choice));
        // Connected after the choices are added: the first item moves the index from -1 to 0,
        // which would otherwise be written to the mixer as the user's choice.
        connect(popUp, &QComboBox::currentIndexChanged, this,
                [this](int index) { moveTo(parameter().positionOfChoice(index)); });
        show_ = [popUp](const MixerParameter& shown) {
            popUp->setCurrentIndex(saturate<int>(shown.choiceAt(shown.position)));
        };
        return popUp;
    }

    /// Taking hold of a control is a touch, even if it is not moved.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            surface_->touch(track_, id_);
        // The event is only observed, so the control still handles the press itself.
        return false;
    }

    void refresh() override {
        const MixerParameter& shown = parameter();
        const std::string name = shown.plugin.empty() ? shown.name : shown.plugin + " " + shown.name;
        const std::string value = shown.textAt(shown.position) + (shown.unit.empty() ? "" : " " + shown.unit);
        name_->setText(name);
        value_->setText(value);
        control_->setAccessibleName(qString(stripName() + " " + name));
        // Showing the mixer's state must not come back through moveTo(), which would touch the
        // parameter and move it again.
        const QSignalBlocker blocker(control_);
        show_(shown);
        // A check box and a pop-up speak what they show already.
        if (auto* slider = qobject_cast<QAbstractSlider*>(control_))
            speakValue(*slider, value);
    }

    std::shared_ptr<ControlSurface> surface_;
    Int track_;
    MixerParameterID id_;
    Label* name_ = new Label({}, {.font = Font::callout()});
    Label* value_ = new Label({}, {.font = Font::callout(), .color = Color::secondary()});
    QWidget* control_;
    std::function<void(const MixerParameter&)> show_;
};

/// A strip's heading, which is on while its track has the focus.
class FocusButton final : public View<QRadioButton> {
public:
    FocusButton(std::shared_ptr<ControlSurface> surface, Int track) : surface_(std::move(surface)), track_(track) {
        const std::string& name = elementAt(surface_->mixer.strips(), track)->name;
        // Tracks count from 0 but are shown from 1, so track 0 called Keys reads "1  Keys".
        setText(withoutMnemonics(std::to_string(track + 1) + "  " + name));
        identify(*this, name, "Focus " + name);
        connect(this, &QRadioButton::toggled, this, [this](bool isOn) {
            if (isOn)
                surface_->mixer.focus(track_);
            // Also asked for when the button goes off, so that its mark comes from the mixer's
            // focus again and not from the click.
            setNeedsRefresh();
        });
        retain(surface_->mixer.focusDidChange.connect([this] { setNeedsRefresh(); }));
    }

private:
    // Signals stay on here, so checking the button calls focus() for the track that already has
    // it.
    void refresh() override { setChecked(surface_->mixer.focusedTrack() == track_); }

    std::shared_ptr<ControlSurface> surface_;
    Int track_;
};

QWidget* stripView(const std::shared_ptr<ControlSurface>& surface, Int track) {
    auto* heading = new FocusButton(surface, track);
    std::vector<StackItem> rows;
    for (const auto& [id, parameter] : elementAt(surface->mixer.strips(), track)->parameters)
        rows.emplace_back(new ParameterView(surface, track, id));
    return titledPlate(heading, vStack(rows, {.spacing = 6}));
}

QWidget* commandsView(const std::shared_ptr<ControlSurface>& surface) {
    std::vector<StackItem> buttons;
    for (const MixerCommand& command : mixerCommands) {
        auto* button = new QPushButton(command.name);
        button->setObjectName(command.name);
        // The lambda owns a copy of the command and a share of the surface, so neither depends on
        // this function's arguments. There is no context object: the connection lasts as long as
        // the button.
        QObject::connect(button, &QPushButton::clicked, [surface, command] { surface->invoke(command.id); });
        buttons.emplace_back(button);
    }
    return titledPlate(new Label("Key Commands", {.font = Font::headline()}), vStack(buttons, {.spacing = 6}));
}

} // namespace

QWidget* mixerView(const std::shared_ptr<ControlSurface>& surface) {
    std::vector<StackItem> columns;
    for (Int track = 0; track < std::ssize(surface->mixer.strips()); ++track)
        columns.emplace_back(stripView(surface, track), 1);
    columns.emplace_back(commandsView(surface));
    return hStack(columns);
}

} // namespace zq::example
