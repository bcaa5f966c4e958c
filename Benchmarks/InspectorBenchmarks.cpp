/*
 * Measures the region inspector: opening it, dragging its gain row, switching the selection from
 * audio to MIDI, and refreshing it when nothing has changed. OpenInspector builds a complete
 * inspector over a ConstantTimeRegions, and HeldMouse sends mouse events to its window. A drag
 * step has to get from the window through the row to setVolumeOffset(), whose callback runs
 * announce() to update the inspector, before settle() lets it paint.
 */
#include "Benchmarks/ConstantTimeRegions.h"
#include "Benchmarks/Painting.h"
#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/Regions/PlaybackMenus.h"
#include "ZQApplication/Inspectors/Factories/InternalInspectorFactory.h"
#include "ZQApplication/Inspectors/Region/Views/RegionInspectorView.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QMouseEvent>
#include <QWindow>

namespace zq::benchmarks {
namespace {

// One object serves both menu protocols, so the constructor below passes it twice. Each menu has
// two fixed entries, whatever the region type.
struct Menus final : RegionMenuPitchSourceProtocol, RegionMenuSpatialModeProtocol {
    void enumerate(MultiRegionManagerRegionType, TPitchSource,
                   const MenuItemEnumerator<TPitchSource>::Receiver& add) const override {
        add("Off", 0, "off");
        add("Song Chords", 1, "songChords");
    }
    void enumerate(MultiRegionManagerRegionType, const MenuItemEnumerator<SpatialStyle>::Receiver& add) const override {
        add("Natural", 0, "natural");
        add("Close", 1, "close");
    }
};

/// An audio region's inspector with every section open, built as a host builds it, on screen and painted.
class OpenInspector {
public:
    explicit OpenInspector(std::int32_t regionCount = 1) {
        regions->count = regionCount;
        // The callback captures `this`, so an OpenInspector must stay at its address: the
        // benchmarks hold it as a local or behind a unique_ptr.
        regions->didChange = [this] { announce(); };

        InternalInspectorFactory factory({.regionInspectorMenuEnumerators = example::regionMenuEnumerators(),
                                          .useIndividualRegionColors = [] { return true; }});
        // Expands the sections in the factory's repository before that factory builds the
        // inspector.
        for (const auto& section : factory.sectionsRepository->sections(InspectorIdentifier::region()))
            section->isExpanded = true;
        const auto menus = std::make_shared<Menus>();
        inspector_ = factory
                         .regionInspector({regions, menus, menus, std::make_shared<NullMessageCollector>(),
                                           [this](auto delegate) { delegate_ = delegate; },
                                           std::make_shared<example::FourFourConverter>()})
                         .inspector;
        // Must follow regionInspector(), whose callback fills `delegate_`; announce() dereferences
        // it without a check.
        inspector_.controller->enableUpdates();
        announce();

        view = std::make_unique<RegionInspectorView>(
            inspector_.tag(), inspector_.viewModel, inspector_.viewModel->parameterListViewModel,
            std::make_shared<ColorPickerPopoverDummy>(), inspector_.controller, std::make_shared<FocusViewModel>(),
            std::make_shared<CollapsibleSectionsScrollViewModel>(), std::make_shared<PopoverPresentationViewModel>());
        showAndPaint(*view);
    }

    /// The host's change message, and then its update.
    void announce() {
        delegate_.lock()->propertiesChanged({});
        inspector_.controller->update();
    }

    // Writes the fields directly, which does not run `didChange`, so it announces the change
    // itself and then waits for the repaint.
    void select(MultiRegionManagerRegionType type) {
        const bool isAudio = type == MultiRegionManagerRegionType::audio;
        regions->types = type;
        regions->regionName = isAudio ? "Audio Region" : "MIDI Region";
        announce();
        settle();
    }

    const std::shared_ptr<ConstantTimeRegions> regions = std::make_shared<ConstantTimeRegions>();
    std::unique_ptr<QWidget> view;

private:
    // Weak, so it does not keep the delegate alive; something else must do so for as long as
    // announce() is called.
    std::weak_ptr<MultiRegionManagerMessageCollectorDelegate> delegate_;
    Inspector inspector_;
};

/// The left button, held on a row's control. Its events go through the window, as a real mouse's do.
class HeldMouse {
public:
    // The row's window must have been shown already, since the native handle may not exist before.
    // The position is kept in window coordinates.
    explicit HeldMouse(PropertyRow& row)
        : window_(*row.window()->windowHandle()), position_(row.mapTo(row.window(), row.controlRect().center())) {
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    // Sends the release to the window, so this object must be destroyed first. DragStep declares
    // it after the inspector for that order.
    ~HeldMouse() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

    void move(int dy) {
        position_.ry() += dy;
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, position_, position_, window_.mapToGlobal(position_), button, held, Qt::NoModifier);
        // Each event is 100 ms later than the one before: the press is at 100, the first move at
        // 200.
        event.setTimestamp(time_ += 100);
        QCoreApplication::sendEvent(&window_, &event);
        settle();
    }

    QWindow& window_;
    QPoint position_;
    quint64 time_ = 0;
};

void InspectorOpen(benchmark::State& state) {
    measureOpening(state, [] { return std::make_unique<OpenInspector>(); });
}
BENCHMARK(InspectorOpen);

void DragStep(benchmark::State& state) {
    OpenInspector open(saturate<std::int32_t>(state.range(0)));
    HeldMouse mouse(dynamic_cast<PropertyRow&>(*open.view->findChild<QWidget*>("gain")));
    int distance = 20;
    // Flips the sign before moving, so the steps are -20, 20, -20 and so on. The pointer swings
    // between two places, and the gain does not drift towards an end of its range in a long run.
    const auto step = [&] { mouse.move(distance = -distance); };

    step();
    // The second untimed step checks that dragging paints at all. The activity filter lives only
    // as long as this `if`, so it does not slow the timed steps.
    if (const WidgetActivity activity; step(), activity.paints == 0)
        return state.SkipWithError("A drag step painted nothing");
    // Drops the calls made by opening and by the two untimed steps; the average below then covers
    // timed steps only.
    open.regions->callCount = 0;
    for (auto _ : state) {
        const float before = open.regions->gain;
        step();
        if (open.regions->gain == before)
            return state.SkipWithError("A drag step did not reach the host");
    }
    state.counters["hostCalls"] = {static_cast<double>(open.regions->callCount), benchmark::Counter::kAvgIterations};
}
// The arguments become part of the names, DragStep/1 and DragStep/10000, under which the reporter
// looks them up.
BENCHMARK(DragStep)->Arg(1)->Arg(10000);

void SelectionChange(benchmark::State& state) {
    OpenInspector open;
    for (auto _ : state) {
        open.select(MultiRegionManagerRegionType::midi);
        // Going back to audio is not timed, so each timed change starts from an audio region and
        // ends at a MIDI one.
        state.PauseTiming();
        open.select(MultiRegionManagerRegionType::audio);
        state.ResumeTiming();
    }
}
BENCHMARK(SelectionChange);

void IdleRefresh(benchmark::State& state) {
    OpenInspector open;
    // Created after the inspector has opened, so the paints and widgets of the opening are not
    // counted.
    const WidgetActivity activity;
    for (auto _ : state) {
        open.announce();
        settle();
    }
    // A total over all iterations, not an average, so even a single paint shows.
    state.counters["paints"] = activity.paints;
    state.counters["createdWidgets"] = activity.createdWidgets;
}
BENCHMARK(IdleRefresh);

} // namespace
} // namespace zq::benchmarks
