/*
 * Builds a window with three columns of the same controls, each over its own selection of items
 * from one document. For each column the constructor has a builder turn a GalleryInteractor into a
 * view model and a controller, and the section functions then take rows from these by parameter
 * ID. The formatter, the value display, the clipboard and the undo history are shared by all
 * columns. Everything sits in a navigation stack, because the note range is edited on a page of
 * its own.
 */
#include "ExampleHost/Windows/GalleryWindow.h"

#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "ExampleHost/Windows/Pickers.h"
#include "ExampleHost/Windows/ValueDisplay.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/PropertyViews/Actions/LeftRightActionsView.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/PropertyViews/Note/NotePropertyView.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteEdit.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteModel.h"
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"
#include "ZQApplication/PropertyViews/Selection/SegmentedPropertyView.h"
#include "ZQApplication/PropertyViews/Text/MultiLineTextPropertyView.h"
#include "ZQApplication/PropertyViews/Text/NavigationPropertyView.h"
#include "ZQApplication/PropertyViews/Text/PlainTextPropertyView.h"
#include "ZQApplication/PropertyViews/Value/SwitchableValuePropertyView.h"
#include "ZQApplication/PropertyViews/Value/TimeSignaturePropertyView.h"

#include <QScrollArea>

namespace zq::example {

namespace {

using ID = GalleryParameterID;

// The title is both the visible header and part of the quick help ID: "Clocks" gives
// "Gallery_Clocks". Renaming a section therefore changes the ID under which its help is looked up.
QWidget* section(const std::string& title, const std::vector<QWidget*>& rows) {
    return quickHelpID(formSection(rows, {.header = formHeader(title)}), "Gallery_" + title);
}

/// For the controls that leave it to their container to disable them.
QWidget* enabledWith(const std::shared_ptr<ParameterViewModel>& parameter, QWidget* row) {
    // The lambda copies the shared pointer, so the parameter lives as long as the binding does,
    // although bound() itself is handed only a raw pointer.
    auto* group = new RowGroup({row});
    return bound(group, {parameter.get()}, [=] { group->setEnabled(parameter->isEnabled()); });
}

QWidget* textSection(const ParameterRows& row) {
    return section(
        "Text", {
                    new PlainTextPropertyView(row.parameter(ID::summary), "summary"),
                    row.text(ID::name, "Name", "name"),
                    new MultiLineTextPropertyView(row.parameter(ID::notes), row.controller, "notes", "Notes", nullptr),
                });
}

QWidget* switchSection(const ParameterRows& row) {
    return section("Switches", {
                                   row.toggle(ID::mute, "Mute", "mute"),
                                   row.toggle(ID::loop, "Loop", "loop",
                                              {"Repeats until the next region", PropertyToggleStyle::checklist}),
                               });
}

// The page is passed on as a function that builds a new editor when it is called. It has to
// capture the rows by value: the reference points to a temporary of the constructor, which is long
// gone when the user follows the link.
QWidget* noteRangeLink(const ParameterRows& row) {
    const auto page = [row] {
        auto* editor =
            new LowHighNoteEdit(std::make_shared<LowHighNoteModel>(row.parameter(ID::lowNote),
                                                                   row.parameter(ID::highNote), row.controller, 0),
                                "Note Range");
        QWidget* content = vStack({{editor, 0, Qt::AlignHCenter}, spacer()}, {.padding = 20});
        navigationTitle(*content, "Note Range");
        return content;
    };
    // The link itself is given only the low note, while the page behind it edits both ends of the
    // range.
    auto* link = new NavigationPropertyView(std::make_shared<NullParameterViewModel>("Note Range From"),
                                            row.parameter(ID::lowNote), page);
    zqAccessibilityIdentifier(*link, "noteRange");
    return link;
}

// Some of these rows join two parameters in one control: the delay with its unit, the beats with
// the beat unit, and the low with the high end of the range. The range is enabled by its low end
// alone, so the state of rangeLow decides for both.
QWidget* valueSection(const ParameterRows& row) {
    return section(
        "Values",
        {
            row.value(ID::transpose, "Transpose", "transpose", {.dragStrategy = linearDrag()}),
            row.value(ID::gain, "Gain", "gain"),
            numericInputControllerType(row.value(ID::tempo, "Tempo", "tempo", {.boxWidth = BoxSize::wide}),
                                       NumericInputControllerType::originalTempo),
            row.value(ID::velocity, "Velocity", "velocity"),
            new SwitchableValuePropertyView(
                row.parameter(ID::delayUnit), row.parameter(ID::delay), row.controller, "delay",
                {.selectionParameterAccessibilityLabel = "Delay Unit", .parameterAccessibilityLabel = "Delay"}),
            new NotePropertyView("Root Note", row.parameter(ID::rootNote), row.controller, "rootNote"),
            noteRangeLink(row),
            new TimeSignaturePropertyView("Time Signature", row.parameter(ID::beatsPerBar), row.parameter(ID::beatUnit),
                                          row.controller, "timeSignature", "numerator", "denominator"),
            enabledWith(row.parameter(ID::probability), row.scrubber(ID::probability, "Probability", "probability")),
            enabledWith(row.parameter(ID::rangeLow),
                        new LowHighValuePropertyView("Range", row.parameter(ID::rangeLow), row.parameter(ID::rangeHigh),
                                                     row.controller, "rangeLow", "rangeHigh")),
        });
}

// This runs once for each column, so each column gets a colour picker and an icon picker of its
// own.
QWidget* choiceSection(const ParameterRows& row) {
    return section("Choices",
                   {
                       row.menu(ID::quantize, "Quantize", "quantize"),
                       row.menu(ID::output, "Output", "output", false),
                       row.scrubbableMenu(ID::decay, "Decay", "decay"),
                       enabledWith(row.parameter(ID::direction),
                                   new SegmentedPropertyView({"Up", "Down", "Both"}, row.parameter(ID::direction),
                                                             row.controller, "direction")),
                       row.color(ID::color, "Color", "color", std::make_shared<ColorPicker>(), {.canResetColor = true}),
                       row.icon(ID::icon, "Icon", "icon", std::make_shared<IconPicker>()),
                   });
}

// The marker's clock and the toggle in the last row share markerIsAtProjectStart, so the toggle
// also bears on what the clock displays. Length and Repeat are flagged as lengths, while Position
// and Marker are places in the song.
QWidget* clockSection(const ParameterRows& row) {
    // The repeat row wants its infinity value as clock parts and not as ticks, so the endless
    // length goes through the converter first.
    const SegmentedValue endless(FourFourConverter().lengthParts(endlessLength(), WClock::Clock1111));
    return section(
        "Clocks",
        {
            row.clock(ID::position, "Position", "position", {.accessibilityDisabledHint = "The item is locked"}),
            row.clock(ID::length, "Length", "length", {.isLength = true}),
            row.clock(ID::repeatLength, "Repeat", "repeat",
                      {.numClockFields = 2, .singleLineLayout = true, .infinityClockValue = endless, .isLength = true}),
            row.clock(ID::marker, "Marker", "marker",
                      {.boolParameterToDisplayProjectStart = row.parameter(ID::markerIsAtProjectStart),
                       .numClockFields = 2,
                       .singleLineLayout = true}),
            row.toggle(ID::markerIsAtProjectStart, "Marker at Project Start", "markerAtStart"),
        });
}

// Halving and doubling the tempo are two separate parameters that share one row. The marker button
// has no label, only an icon, and is wrapped in the work-in-progress mark.
QWidget* actionSection(const ParameterRows& row) {
    return section("Actions",
                   {
                       row.button(ID::resetGain, "Gain", "resetGain"),
                       new LeftRightActionsPropertyView(
                           "Tempo", {"÷ 2", row.parameter(ID::halveTempo), "Halve Tempo", "halveTempo"},
                           {"× 2", row.parameter(ID::doubleTempo), "Double Tempo", "doubleTempo"}, row.controller),
                       WorkInProgressMarkViewModifier()(row.button(ID::moveMarker, std::nullopt, "moveMarker",
                                                                   {.systemImageName = "chevron-right"})),
                   });
}

// The title serves as the visible heading and as the accessibility label of the whole column,
// which tells apart three columns whose rows otherwise have the same names.
QWidget* column(const std::string& title, const ParameterRows& row) {
    auto* heading = new Label(title, {.font = Font::title3().weighted(QFont::DemiBold)});
    heading->setContentsMargins(RowPlate::inset, 0, RowPlate::inset, 0);
    QWidget* content = form({heading, textSection(row), switchSection(row), valueSection(row), choiceSection(row),
                             clockSection(row), actionSection(row)},
                            {.spacing = formSectionSpacing});
    accessibilityLabel(*content, title);
    // The three stay equally wide whatever they show.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return content;
}

} // namespace

// The base class is constructed first, so its history already exists when the document is given
// it.
GalleryWindow::GalleryWindow(GalleryItems items)
    : HostWindow("Gallery"), document_(std::make_shared<Document<GalleryItems>>(history(), std::move(items))) {
    // This comes before the columns are built, so that the preference has a default by the time
    // the marked row is made.
    UserDefaults::standard().registerDefaults({{"RQPrefs_ShowWorkInProgressMarkers", true}});

    const auto converter = std::make_shared<FourFourConverter>();
    const auto formatter = std::make_shared<VelocityFormatter>();
    // One set of options serves all three columns. The undo history in it is the one the document
    // was given, so the controls and the store work on the same undo stack.
    const ParameterComponentsOptions options{
        .midiEventFormatter = formatter,
        .parameterPublisher = std::make_shared<ValueDisplay>(*this),
        .segmentedValueDiffer = std::make_shared<ProductionSegmentedValueDifferenceCalculator>(converter),
        .undoTransaction = history(),
        .clipboard = std::make_shared<InspectorClipboard>(),
    };
    // Each call makes a separate interactor, view model and controller over the shared document.
    // The builder itself is local; the rows are given the view model and the controller that
    // outlast it.
    const auto rowsOver = [&](std::vector<std::size_t> selection, bool isEditable) {
        ParameterComponentsBuilder builder;
        builder.build<ID>(std::make_shared<GalleryInteractor>(document_, std::move(selection), isEditable, converter),
                          options);
        // The update comes before any row is made, so that the controls find the values of the
        // selection when they are created.
        builder.controller()->update();
        return ParameterRows(builder.viewModel(), builder.controller());
    };

    // The numbers are indices of the document's items, so the columns count on items 0 to 3. Two
    // items in one selection give the mixed values, and false makes the last column read-only.
    // Equal stretch factors share out the width.
    QWidget* columns = hStack({{column("Normal", rowsOver({0}, true)), 1},
                               {column("Mixed", rowsOver({1, 2}, true)), 1},
                               {column("Disabled", rowsOver({3}, false)), 1}},
                              {.spacing = 16, .padding = 16});
    auto* pages = new NavigationStack(scrollView(columns));
    // These are set on the stack and not on single rows, so that a page opened later, such as the
    // note range, is covered as well.
    setEnvironment(*pages, midiEventFormatter, formatter);
    setEnvironment(*pages, numericInputControllerFactory, std::make_shared<NumericInputControllerFactory>(formatter));
    setCentralWidget(quickHelpAccess(inspectorSectionBackground(pages)));
    // Or the first text field would start out being edited.
    pages->setFocus();
    // Only the width follows the scale. The height stays at 760, and the scroll view takes care of
    // content that is taller.
    resize(scaled(1020, *this), 760);
}

} // namespace zq::example
