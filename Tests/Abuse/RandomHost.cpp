/*
 * Drives the example windows with random events and bad values, and checks what they show against
 * views built from scratch. RandomHost::of picks a host by the window's class; the host lists its
 * events, spoils its document and can tell whether the document still equals an earlier copy. For
 * a comparison, the view in use is read as accessible text, a new view is made on the same state
 * and shown off screen, and both readings are returned as a pair. The hosts keep references to the
 * window and the Dice, which must therefore outlive them.
 */
#include "Abuse/RandomHost.h"

#include "Abuse/BadValues.h"
#include "ExampleHost/Windows/Chords/ChordArea.h"
#include "ExampleHost/Windows/GalleryWindow.h"
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"
#include "ExampleHost/Windows/Pickers.h"
#include "ExampleHost/Windows/SequencerWindow.h"
#include "ExampleHost/Windows/Song/InspectorViews.h"
#include "ExampleHost/Windows/Song/SongWindow.h"
#include "ExampleHost/Windows/ValueDisplay.h"
#include "Support/Widgets.h"
#include "ZQApplication/Controls/SegmentedControl.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/Inspectors/Chord/Views/MidiInputAndPreviewButtonView.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"
#include "ZQApplication/StepSequencer/EditModeTraits.h"
#include "ZQApplication/StepSequencer/StepSequencerPitchConfigInteractor.h"
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerPitchConfigView.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationView.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

namespace zq::test {

using namespace example;

namespace {

// Walks down the widget tree and adds one entry per widget, such as "gain: Gain = 3, disabled",
// made of the object name, accessible name, value and states. The widget must have an accessible
// interface, as the pointer is dereferenced unchecked.
void readInto(Reading& reading, QWidget& widget) {
    const QAccessibleInterface& element = *QAccessible::queryAccessibleInterface(&widget);
    const QString text = element.text(QAccessible::Name) + " = " + element.text(QAccessible::Value);
    // A widget with neither name nor value leaves just the separator and gets no entry, not even
    // for its states, but its children are still visited.
    if (const QAccessible::State state = element.state(); text != " = ") {
        // Only the first 200 characters of name and value together are kept, so texts that differ
        // further on read the same.
        reading.insert(widget.objectName().toStdString() + ": " + text.left(200).toStdString() +
                       (state.checked ? ", on" : "") + (state.checkStateMixed ? ", mixed" : "") +
                       (state.disabled ? ", disabled" : ""));
    }
    // Direct children only, as the recursion does the rest: a hidden child thereby leaves out
    // everything below it. Child windows, such as popovers, are skipped, and so are scroll bars,
    // whose values follow from size and scrolling.
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow() && !qobject_cast<QScrollBar*>(child))
            readInto(reading, *child);
    }
}

/// Without taking the focus from anything.
Reading readOffScreen(QWidget& window) {
    // The widget has to count as shown, because readInto skips children that are not visible. The
    // attribute must be set before show() to keep it off the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    settle();
    return read(window);
}

/// Found by their C++ type, which not every view tells Qt.
template <class Widget>
std::vector<Widget*> children(QWidget& parent) {
    std::vector<Widget*> found;
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            found.push_back(widget);
    }
    return found;
}

// The first match that is visible, or null if there is none. Visible includes its ancestors, so a
// match on a hidden page does not count.
template <class Widget>
Widget* showingChild(QWidget& parent) {
    const auto found = children<Widget>(parent);
    const auto showing = std::ranges::find_if(found, &QWidget::isVisible);
    return showing == found.end() ? nullptr : *showing;
}

// Copies the state now and returns a check that fetches the state again and compares it with that
// copy. The check calls back into the host through `state`, so it must not be used after the host
// is gone.
template <class State>
std::function<bool()> remember(std::function<const State&()> state) {
    // Nothing equals a document that holds a NaN, not even itself.
    return [state, then = state()] {
        // With a NaN in the copy, `then == then` is false and the check answers true whatever the
        // state is now, so such a document goes uncompared.
        return state() == then || !(then == then); // NOLINT(misc-redundant-expression): true for a NaN inside
    };
}

// Drives the song window. Events go through the document's own selection and editing calls, while
// the comparisons build a second inspector system, floating panel or chord popover on the same
// document.
class SongHost final : public RandomHost {
public:
    SongHost(SongWindow& window, Dice& dice) : window_(window), document_(window.document()), dice_(dice) {
        relay(document_.didChange);
        relay(document_.messagesAreDue);
        relay(document_.didUpdate);
    }

    // The actions look up the song when they run and not when the list is made, since an earlier
    // event may have deleted objects or a spoil may have emptied the song.
    std::vector<Event> events() override {
        return {
            {4, "select a track", [this] { document_.selectTrack(anyOf(song().tracks), anyMode()); }},
            {6, "select a region", [this] { document_.selectRegion(anyOf(song().regions), anyMode()); }},
            {4, "select a cell", [this] { document_.selectCell(anyOf(song().cells), anyMode()); }},
            {2, "select a chord", [this] { document_.selectChord(anyOf(song().chords), anyMode()); }},
            {1, "select a chord group", [this] { document_.selectChordGroup(anyOf(song().chordGroups), anyMode()); }},
            {1, "select a take", [this] { selectTake(); }},
            {1, "select the region in a cell", [this] { document_.selectRegionInCell(anyOf(song().cells)); }},
            {1, "select an empty cell", [this] { document_.selectEmptyCell(anyOf(song().tracks), 0); }},
            {1, "deselect all", [this] { document_.deselectAll(); }},
            {2, "delete the selection", [this] { document_.deleteSelection(); }},
            {1, "create a group", [this] { document_.createAutomationGroup(); }},
            {1, "delete a group", [this] { document_.deleteAutomationGroup(); }},
            {1, "switch region colours", [this] { document_.setUsesIndividualRegionColors(dice_.oneIn(2)); }},
            {1, "plug or unplug", [this] { window_.tracks().devices->setWirelessKeyboardConnected(dice_.oneIn(2)); }},
            {1, "play a chord", [this] { window_.chordArea().instrument().didPlay.send(*Harmony::parse("Am7")); }},
            {6, "double-click a chord", [this] { editChord(); }},
        };
    }

    // All the changes are made within one edit of the document rather than one edit per field.
    void spoil() override {
        document_.edit("Spoil", [this](Song& song) {
            // One time in twenty the song is replaced by an empty one. The loops below then find
            // nothing to do, but the two sets of defaults at the end are still spoiled.
            if (dice_.oneIn(20))
                song = {};
            std::ranges::for_each(song.tracks, [this](Track& track) { spoilTrack(track); });
            std::ranges::for_each(song.regions, [this](Region& region) { spoilRegion(region); });
            std::ranges::for_each(song.cells, [this](Cell& cell) { spoilCell(cell); });
            for (Chord& chord : song.chords)
                spoilSome(dice_, chord.scale);
            for (ChordGroup& group : song.chordGroups)
                spoilSome(dice_, group.color);
            spoilRegion(song.audioRegionDefaults);
            spoilCell(song.midiCellDefaults);
        });
    }

    std::function<bool()> rememberDocument() const override {
        // The return type has to be spelled out: without it the lambda would return a copy, and
        // the reference that remember() expects would refer to a temporary.
        return remember<Song>([this]() -> const Song& { return song(); });
    }

    std::vector<Comparison> compareWithFreshViews() override {
        // Read first: building the second system posts the update notification, which the first one hears too.
        const InspectorTag tag = window_.inspectors().container()->currentInspector().tag();
        const Reading pane = read(find(window_, "inspectorPane"));
        // Null when no floating panel is showing; the second comparison is then left out.
        auto* panel = showingChild<InspectorPanel>(window_);
        const Reading floating = panel ? read(*panel) : Reading();

        // The window owns the document.
        InspectorSystem system({std::shared_ptr<void>(), &document_}, window_.tracks(),
                               std::make_shared<ValueDisplay>(window_));
        std::vector<Comparison> comparisons;
        // A pinned inspector can be of a kind that the selection does not bring up.
        const auto levels = system.container()->hierarchyViewModel()->levels();
        // Looks for the level of the new system that has the same tag as the inspector in use, and
        // selects it by its index: a match at the third level selects 2. Without a match the pane
        // is not compared.
        if (const auto level = std::ranges::find(levels, tag, &InspectorIdentifier::tag); level != levels.end()) {
            system.levelController()->selectHierarchy(level - levels.begin());
            const std::unique_ptr<QWidget> view(inspectorView(system.container()->currentInspector()));
            comparisons.push_back({pane, readOffScreen(*view)});
        }
        // The panel is compared with one made for the detached track inspector. Its controller is
        // enabled and updated by hand here, before the new panel is read.
        if (panel) {
            const Inspector inspector = system.detachedTrackInspector();
            InspectorPanel fresh(inspector, songDidUpdateNotification, std::make_shared<ColorPicker>(),
                                 std::make_shared<IconPicker>());
            inspector.controller->enableUpdates();
            inspector.controller->update();
            comparisons.push_back({floating, readOffScreen(fresh)});
        }
        return comparisons;
    }

    // Compares the chord popover, if it is showing, with a new one for the same document. What the
    // popover keeps to itself has to be evened out first: the focus, and whether MIDI input is on.
    std::vector<Comparison> compareWithFreshPopovers() override {
        ChangeSizingPopover* used = window_.chordArea().popover();
        if (!used || !used->isVisible())
            return {};
        // The name field takes the focus back after each update, and while it has it, it reads as what is typed.
        if (QWidget* focused = used->focusWidget())
            focused->clearFocus();
        const Reading shown = read(*used);
        // MIDI input is the popover's own: a new one takes it up only from the last one to close. The toggle is
        // hidden where there is no chord, and still tells.
        const auto midiInput = children<ChordPopoverMidiInputButtonPropertyView>(*used);
        // The state of the toggle is handed on as that of the session before. Without a toggle in
        // the popover it counts as off.
        const auto session = std::make_shared<ChordPopoverSessionState>(ChordPopoverSessionState{
            .isMidiInputEnabledBefore = !midiInput.empty() && accessibleState(*midiInput.front()).checked != 0});
        // Its own instrument, so that it neither hears the keyboard nor stops it listening when it closes.
        ZQApplicationInspectorFactory factory({.undoTransaction = window_.history()});
        const ChordPopover fresh =
            factory.createChordPopover(harmonyManager({std::shared_ptr<void>(), &document_}), {});
        // Must come before the popover is shown and read, so that it has the session by then.
        setEnvironment(*fresh, chordPopoverSessionState, session);
        return {{shown, readOffScreen(*fresh)}};
    }

private:
    const Song& song() const { return document_.song(); }
    // Toggles one time in three and replaces the selection otherwise.
    SelectionMode anyMode() { return dice_.oneIn(3) ? SelectionMode::toggle : SelectionMode::replace; }
    template <class Object>
    ObjectID anyOf(const std::vector<Object>& objects) {
        // An empty list gives 0, because Dice::pick would have to divide by its size. The calls
        // that take the result must therefore cope with an ID that no object has.
        return objects.empty() ? 0 : dice_.pick(objects).id;
    }

    /// The user soon closes the popover again, mostly by accident.
    void editChord() {
        // Replaces the selection, so that the popover opens with at most this one chord selected,
        // whatever was selected before.
        document_.selectChord(anyOf(song().chords), SelectionMode::replace);
        window_.chordArea().editChords();
    }

    // Gathers the takes of all regions in one list, so that each take is equally likely however
    // many its region has. Only the ID of the copy is used. Regions inside cells are not searched.
    void selectTake() {
        std::vector<Region> takes;
        for (const Region& region : song().regions)
            takes.insert(takes.end(), region.takes.begin(), region.takes.end());
        document_.selectTake(anyOf(takes));
    }

    // Each field is rolled for on its own, so a track usually ends up with a mixture of good and
    // bad values. A new field of Track is only covered once it is listed here.
    void spoilTrack(Track& t) {
        spoilSome(dice_, t.name, t.color, t.icon, t.freezeMode, t.stretchMode, t.formantTrack, t.formantShift,
                  t.formantProcessing, t.slicingDecay, t.sliceLength, t.loopLength, t.rhythmicDecay, t.loopOffset,
                  t.grainSize, t.crossfade, t.defaultRegionType, t.inputPort, t.inputChannel, t.outputChannel,
                  t.externalPort, t.externalChannel, t.delayMode, t.delay, t.transpose, t.velocityOffset, t.lowestKey,
                  t.highestKey, t.lowestVelocity, t.highestVelocity);
    }

    // The fields that regions and cells have in common; spoilRegion and spoilCell both start with
    // it.
    void spoilPlayback(Playback& p) {
        spoilSome(dice_, p.name, p.color, p.volumeOffset, p.transpose, p.fineTune, p.speed, p.followsTempo,
                  p.originalTempo, p.dynamics, p.gateLength, p.groove, p.qStrength, p.qSwing, p.qRange, p.qVelocity,
                  p.qLength, p.qFlam);
    }

    void spoilRegion(Region& r) {
        spoilPlayback(r);
        spoilSome(dice_, r.delay, r.pitchSource, r.qAntiFlam, r.fadeInStyle, r.fadeInLength, r.fadeInCurve,
                  r.fadeOutStyle, r.fadeOutType, r.fadeOutLength, r.fadeOutCurve, r.spatialFormat, r.spatialMode,
                  r.ambienceRemoval);
        // Position and length are rolled for twice, so that each turns bad in only about one
        // region in twelve (1/4 times 1/3) and most regions keep their place.
        if (dice_.oneIn(4))
            spoilSome(dice_, r.position, r.length);
        // Takes are regions themselves and get the same treatment, down to takes within takes.
        std::ranges::for_each(r.takes, [this](Region& take) { spoilRegion(take); });
    }

    // A cell has playback values of its own besides those of the region it contains, so
    // spoilPlayback runs for both, the second time through spoilRegion.
    void spoilCell(Cell& c) {
        spoilPlayback(c);
        spoilRegion(c.region);
        spoilSome(dice_, c.playMode, c.startQuantization, c.loopStartQuantization, c.playFrom, c.start, c.loopStart,
                  c.loopLength, c.length, c.recordingMode, c.recordingLength, c.atRecordingEnd);
    }

    SongWindow& window_;
    SongDocument& document_;
    Dice& dice_;
};

// Drives the MIDI learn window through its control surface: touched parameters, commands, incoming
// messages and ports that come and go. It offers no fresh views to compare with.
class LearningHost final : public RandomHost {
public:
    LearningHost(MIDILearnWindow& window, Dice& dice) : window_(window), surface_(window.surface()), dice_(dice) {
        relay(surface_.mixer.document.didChange);
        relay(surface_.assignments.listDidChange);
        relay(surface_.assignments.settingsDidChange);
        relay(surface_.assignments.learnModeDidChange);
    }

    std::vector<Event> events() override {
        return {
            {3, "start learning", [this] { surface_.assignments.learnNew(); }},
            {2, "stop learning", [this] { surface_.assignments.stopLearning(); }},
            {6, "touch a parameter", [this] { touch(); }},
            {2, "invoke a command", [this] { surface_.invoke(dice_.pick(mixerCommands).id); }},
            {8, "receive a message", [this] { receive(); }},
            {1, "focus a track", [this] { surface_.mixer.focus(anyTrack()); }},
            {2, "plug or unplug", [this] { plug(); }},
            {1, "delete assignments",
             [this] { surface_.assignments.removeIf([this](const Assignment&) { return dice_.oneIn(3); }); }},
            {2, "show the panel", [this] { window_.panel().present(); }},
        };
    }

    // Spoils the mixer's strips in one edit, then each assignment in an edit of its own. Strips
    // and parameters are neither added nor removed, and the parameters keep their IDs.
    void spoil() override {
        surface_.mixer.document.edit("Spoil", [this](std::vector<MixerStrip>& strips) {
            for (MixerStrip& strip : strips) {
                spoilSome(dice_, strip.name);
                for (auto& [id, parameter] : strip.parameters)
                    spoilSome(dice_, parameter.name, parameter.plugin, parameter.unit, parameter.highest);
            }
        });
        // Walks over a copy of the list, so that the edits inside the loop cannot disturb the
        // iteration.
        for (const Assignment& assignment : std::vector(surface_.assignments.all())) {
            surface_.assignments.edit(assignment.id, [this](Assignment& a) {
                spoilSome(dice_, a.controlName, a.port, a.feedbackType, a.mode, a.format, a.minMIDIValue,
                          a.maxMIDIValue, a.multiply, a.localResolution, a.paramMin, a.paramMax);
            });
        }
    }

    std::function<bool()> rememberDocument() const override {
        using Strips = std::vector<MixerStrip>;
        // Covers the mixer's strips only. A change to the assignments does not make the check
        // answer false.
        return remember<Strips>([this]() -> const Strips& { return surface_.mixer.strips(); });
    }

    // Opening a panel starts a new listing and closing one ends learning, so a second one cannot show the same.
    std::vector<Comparison> compareWithFreshViews() override { return {}; }

private:
    // Needs at least one strip: with none, the range would be empty and Dice::between would divide
    // by zero.
    Int anyTrack() { return dice_.between(0, static_cast<int>(surface_.mixer.strips().size()) - 1); }

    void touch() {
        const Int track = anyTrack();
        // The parameters are pairs, of which `first` is the ID. The chosen strip must have at
        // least one.
        surface_.touch(track, dice_.pick(elementAt(surface_.mixer.strips(), track)->parameters).first);
    }

    void receive() {
        // Six kinds and three numbers make only 18 different controls, so that messages often come
        // from a control that has been used before.
        const DeviceControl control{static_cast<DeviceControl::Kind>(dice_.between(0, 5)), dice_.between(1, 3)};
        // The ends, the middle and the near-zero step of a 7-bit value, plus the highest value of
        // this control. Where that is 127 too, 127 is simply twice as likely.
        surface_.receive({anyPort(), control, dice_.oneOf({0, 1, 64, 127, control.highestValue()})});
    }

    void plug() {
        const TMidiPortIndex port = anyPort();
        // Connects two times in three and disconnects otherwise, whatever the port's present
        // state, so a call may change nothing.
        surface_.setPortConnected(port, !dice_.oneIn(3));
    }

    TMidiPortIndex anyPort() { return static_cast<TMidiPortIndex>(dice_.pick(surface_.ports()).index); }

    MIDILearnWindow& window_;
    ControlSurface& surface_;
    Dice& dice_;
};

// Drives the step sequencer window. Its own events are few, and its main work is to rebuild
// whichever popover is open, for pitch or for randomization, from the sequencer's settings and
// compare the two.
class PatternHost final : public RandomHost {
public:
    // The window must contain a combo box, as the pointer is dereferenced unchecked, and the first
    // one found is taken for the edit mode menu.
    PatternHost(SequencerWindow& window, Dice& dice)
        : window_(window),
          sequencer_(window.sequencer()),
          delegate_(&sequencer_, [](Sequencer*) {}),
          editModeMenu_(*window.findChild<QComboBox*>()),
          dice_(dice) {
        relay(sequencer_.document.didChange);
        relay(sequencer_.settingsDidChange);
        // A randomization popover is built for the edit mode of the moment, which a screen reader can change behind it.
        modeObserver_ = QObject::connect(&editModeMenu_, &QComboBox::currentIndexChanged, &editModeMenu_,
                                         [this] { popoverOfAnotherMode_ = showingChild<Popover>(window_); });
    }

    // The connection belongs to the menu, which may live longer than this host, and its lambda
    // uses `this`. Left connected, it would run on a destroyed host.
    ~PatternHost() override { QObject::disconnect(modeObserver_); }

    std::vector<Event> events() override {
        return {
            {4, "change the key", [this] { sequencer_.didSelectGlobalScaleRoot(anyKey()); }},
            {1, "dismiss the popover", [this] { sequencer_.dismissPopover(); }},
        };
    }

    void spoil() override {
        sequencer_.document.edit("Spoil",
                                 [this](Pattern& pattern) { spoilSome(dice_, pattern.key, pattern.pitchSource); });
    }

    std::function<bool()> rememberDocument() const override {
        return remember<Pattern>([this]() -> const Pattern& { return sequencer_.document.state(); });
    }

    // The window shows only the pattern, which is not the library's.
    std::vector<Comparison> compareWithFreshViews() override { return {}; }

    // The dual popover's tab is the only choice that a popover keeps apart from the host's state.
    std::vector<Comparison> compareWithFreshPopovers() override {
        // The branches below recognize the popover by the view it shows and build the matching new
        // view. With no popover, or one with other contents, there is nothing to compare.
        auto* popover = showingChild<Popover>(window_);
        if (!popover)
            return {};
        std::unique_ptr<QWidget> fresh;
        QWidget* used = nullptr;
        if (auto* pitch = showingChild<StepSequencerPitchConfigView>(*popover)) {
            used = pitch;
            fresh = freshPitchView();
        } else if (auto* dual = showingChild<StepSequencerDualRandomizationView>(*popover)) {
            used = dual;
            fresh = freshDualView(*dual);
        } else if (auto* single = showingChild<StepSequencerRandomizationView>(*popover)) {
            // The edit mode has changed since this popover opened. It still shows the old mode,
            // while a new view would be built for the present one, so the two would differ
            // rightly.
            if (popover == popoverOfAnotherMode_)
                return {};
            used = single;
            // The view does not say here what it was opened for, so that is taken from the button
            // it belongs to: "Row" in its text means the row, anything else the whole pattern. The
            // popover's parent must be a push button, and rewording its text can break this.
            const bool isForRow = qobject_cast<QPushButton*>(popover->parentWidget())->text().contains("Row");
            fresh = freshRandomizationView(isForRow ? ZQStepSequencerRandomizationContext::row
                                                    : ZQStepSequencerRandomizationContext::pattern);
        }
        if (!used)
            return {};
        // The popover passes its environment on to what it shows.
        setEnvironment(*fresh, midiEventFormatter, environment(*used, midiEventFormatter));
        const Reading shown = read(*used);
        return {{shown, readOffScreen(*fresh)}};
    }

private:
    JXKEYSCALE anyKey() { return static_cast<JXKEYSCALE>(dice_.between(0, 11)); }
    // Takes the menu's index for the mode's number, so the menu's entries must stand in the order
    // of the enum's values.
    ZQStepSequencerEditMode editMode() const { return saturate<ZQStepSequencerEditMode>(editModeMenu_.currentIndex()); }

    // Builds the parameters of a randomization view on the current settings of the given mode, and
    // returns them with their controller and those settings. freshRandomizationView needs one such
    // page, freshDualView two.
    RandomizationPage page(ZQStepSequencerEditMode mode, ZQStepSequencerRandomizationContext context) {
        const auto state = sequencer_.settings(mode);
        ParameterComponentsBuilder components;
        components.build<StepSequencerRandomizationParameterID>(
            std::make_shared<StepSequencerRandomizationInteractor>(delegate_, state, context, formatter()),
            {.midiEventFormatter = formatter()});
        // Updates before the view model is handed out, so that the view is built on current
        // values.
        components.controller()->update();
        return {components.viewModel(), components.controller(), state};
    }

    std::shared_ptr<const ZQMidiEventFormatter> formatter() const {
        return environment(*window_.centralWidget(), midiEventFormatter);
    }

    std::unique_ptr<QWidget> freshPitchView() {
        ParameterComponentsBuilder components;
        components.build<StepSequencerPitchConfigParameterID>(
            std::make_shared<StepSequencerPitchConfigInteractor>(delegate_));
        components.controller()->update();
        return std::make_unique<StepSequencerPitchConfigView>(components.viewModel(), components.controller(),
                                                              delegate_);
    }

    std::unique_ptr<QWidget> freshRandomizationView(ZQStepSequencerRandomizationContext context) {
        RandomizationPage shown = page(editMode(), context);
        return std::make_unique<StepSequencerRandomizationView>(shown.viewModel, shown.controller, context, shown.state,
                                                                formatter(), delegate_);
    }

    std::unique_ptr<QWidget> freshDualView(QWidget& used) {
        using Context = ZQStepSequencerRandomizationContext;
        // The dual view has a fixed pair of pages, velocity and automation value, both for the
        // whole pattern; the edit mode menu plays no part.
        auto fresh = std::make_unique<StepSequencerDualRandomizationView>(
            page(EditMode::velocity, Context::pattern), page(EditMode::automationValue, Context::pattern), delegate_);
        // Picks the tab that is picked in the popover.
        if (const auto tab = saturate<int>(used.findChild<SegmentedControl*>()->selectedIndex()); tab != 0) {
            // Presses the segment by way of its accessible child, which takes the same path as a
            // screen reader. This relies on the accessible children being numbered like the
            // segments. Index 0 needs no press, as a new view is taken to start there.
            QAccessibleInterface* segment =
                QAccessible::queryAccessibleInterface(fresh->findChild<SegmentedControl*>())->child(tab);
            segment->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        return fresh;
    }

    SequencerWindow& window_;
    // Has to be declared before delegate_, which is made from its address: members are initialized
    // in the order of their declaration.
    Sequencer& sequencer_;
    /// The window owns the sequencer. The popovers hold their delegate weakly, so that this one needs a deleter that
    /// does nothing: one without an owner would expire at once.
    std::shared_ptr<Sequencer> delegate_;
    QComboBox& editModeMenu_;
    // A QPointer turns null when the popover is destroyed, so a later popover at the same address
    // is not mistaken for it.
    QPointer<Popover> popoverOfAnotherMode_;
    QMetaObject::Connection modeObserver_;
    Dice& dice_;
};

// Drives the gallery window, whose document is a list of items. Here the fresh view is a whole
// second window made from the current state.
class GalleryHost final : public RandomHost {
public:
    GalleryHost(GalleryWindow& window, Dice& dice) : window_(window), dice_(dice) {
        relay(window_.document().didChange);
    }

    std::vector<Event> events() override {
        // The two picks are independent and can hit the same item, in which case nothing changes.
        // The list must not be empty.
        const auto copy = [this](GalleryItems& items) {
            const GalleryItem original = dice_.pick(items);
            dice_.pick(items) = original;
        };
        // The event holds its own copy of the lambda, because the local one is gone by the time
        // the event runs.
        return {{1, "copy one item over another", [this, copy] { window_.document().edit("Copy", copy); }}};
    }

    void spoil() override {
        window_.document().edit("Spoil", [this](GalleryItems& items) {
            for (GalleryItem& i : items) {
                spoilSome(dice_, i.name, i.notes, i.color, i.icon, i.transpose, i.gain, i.tempo, i.velocity, i.delay,
                          i.delayUnit, i.probability, i.rangeLow, i.rangeHigh, i.rootNote, i.lowNote, i.highNote,
                          i.beatsPerBar, i.beatUnit, i.quantize, i.decay, i.direction, i.position.subticks,
                          i.marker.subticks, i.length.subticks, i.repeatLength.subticks);
            }
        });
    }

    std::function<bool()> rememberDocument() const override {
        return remember<GalleryItems>([this]() -> const GalleryItems& { return window_.document().state(); });
    }

    std::vector<Comparison> compareWithFreshViews() override {
        // Another page may cover the rows.
        QWidget* column = findShowing(window_, "Normal");
        // With the rows out of sight there is nothing to read, so no comparison is made.
        if (!column)
            return {};
        GalleryWindow fresh(window_.document().state());
        // Called only to get the window shown, and its reading is dropped. The comparison takes
        // just the parent of the "Normal" column from each window, so that both readings cover the
        // same part.
        readOffScreen(fresh);
        return {{read(*column->parentWidget()), read(*find(fresh, "Normal").parentWidget())}};
    }

private:
    GalleryWindow& window_;
    Dice& dice_;
};

} // namespace

Reading read(QWidget& view) {
    Reading reading;
    readInto(reading, view);
    return reading;
}

// Tries the known window classes in turn and returns null for any other, which the caller has to
// check for.
std::unique_ptr<RandomHost> RandomHost::of(HostWindow& window, Dice& dice) {
    if (auto* song = dynamic_cast<SongWindow*>(&window))
        return std::make_unique<SongHost>(*song, dice);
    if (auto* mixer = dynamic_cast<MIDILearnWindow*>(&window))
        return std::make_unique<LearningHost>(*mixer, dice);
    if (auto* sequencer = dynamic_cast<SequencerWindow*>(&window))
        return std::make_unique<PatternHost>(*sequencer, dice);
    if (auto* gallery = dynamic_cast<GalleryWindow*>(&window))
        return std::make_unique<GalleryHost>(*gallery, dice);
    return nullptr;
}

} // namespace zq::test
