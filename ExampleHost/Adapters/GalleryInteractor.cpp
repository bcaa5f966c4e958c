/*
 * Connects the fields of the selected gallery items to parameter mappers, which the constructor
 * adds to the store. Reading a value takes the first selected item, while writing goes through
 * edit(), which changes all selected items in one document edit. Relative changes start from each
 * item's own value, so differing items keep their distance until one meets a limit. The setters do
 * not refresh anything themselves: the document's change signal does that for edits made here and
 * elsewhere alike.
 */
#include "ExampleHost/Adapters/GalleryInteractor.h"

#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MidiParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/NumericParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::example {

namespace {

using Item = GalleryItem;
using Choice = SelectableItem<Int>;

// These limits hold for the tempo number and also for the two tempo actions, which do not pass
// through the number's setter.
constexpr double slowestTempo = 5;
constexpr double fastestTempo = 990;

// The clock given here has no effect on the result, because the converter uses one meter
// throughout.
WLength bars(std::int32_t count) {
    return WLength(FourFourConverter().signedLength({.bars = count}, WClock::Clock1111));
}

// Each choice gets its index as its value, so "Medium" in Off, Short, Medium, Long is stored as 2.
// Moving a label or inserting one before others changes what the numbers already stored in items
// mean.
std::vector<SelectableElement> numberedChoices(const std::vector<std::string>& labels) {
    std::vector<SelectableElement> choices;
    for (const std::string& label : labels)
        choices.emplace_back(Choice{std::ssize(choices), label});
    return choices;
}

Choice noteValue(Int value, const std::string& label, const std::string& spoken) {
    return {.value = value, .label = label, .accessibilityValue = spoken};
}

} // namespace

// mapLength() uses this as its upper limit too, so growing a length far enough makes it endless.
WLength endlessLength() {
    return bars(64);
}

// The first and last items are equal, so selecting just those two shows no mixed values. The item
// between them called `first` differs from them in its marker and repeat length only, which makes
// these two mixed while the rest stays uniform.
GalleryItems sampleGalleryItems() {
    const FourFourConverter converter;
    const Item usual{.position = converter.clock({5, 2, 1, 7, 1}), .length = bars(4), .repeatLength = endlessLength()};
    Item first = usual;
    first.marker = converter.clock({9, 1, 1, 1, 1});
    first.repeatLength = bars(8);
    const Item second{.name = "Keys",
                      .notes = "Double the melody.",
                      .color = 3,
                      .icon = 3,
                      .isMuted = true,
                      .loops = false,
                      .transpose = 5,
                      .gain = 2,
                      .tempo = 96,
                      .velocity = 64,
                      .delay = 12,
                      .probability = 75,
                      .rangeLow = 30,
                      .rangeHigh = 90,
                      .rootNote = 48,
                      .beatsPerBar = 3,
                      .beatUnit = 8,
                      .quantize = 8,
                      .decay = 0,
                      .direction = 2,
                      .position = converter.clock({17, 1, 1, 1, 1}),
                      .marker = converter.clock({3, 1, 1, 1, 1}),
                      .length = bars(2),
                      .repeatLength = bars(16)};
    return {usual, first, second, usual};
}

GalleryInteractor::GalleryInteractor(std::shared_ptr<Document<GalleryItems>> document,
                                     std::vector<std::size_t> selection, bool isEditable, SharedConverter converter)
    : document_(std::move(document)),
      selection_(std::move(selection)),
      isEditable_(isEditable),
      converter_(std::move(converter)) {
    // The mappers keep `this` in their functions, so they must not be used after the interactor is
    // gone. The document is observed only once all mappers have been added, so an update finds the
    // full set.
    mapTextsAndSwitches();
    mapNumbers();
    mapMenus();
    mapClocks();
    mapActions();
    documentObserver_ = document_->didChange.connect([this](ChangeCause) {
        setNeedsUpdate();
        update();
    });
}

// Checking here as well as in the enabled queries means that a setter called on a disabled
// parameter changes nothing. An index that the document does not have makes at() throw, and an
// index listed twice would get a relative change twice.
void GalleryInteractor::edit(const std::function<void(Item&)>& change) {
    if (!isEditable_)
        return;
    document_->edit("Edit", [&](GalleryItems& items) {
        for (const std::size_t index : selection_)
            change(items.at(index));
    });
}

template <class Functions, class T>
Functions GalleryInteractor::withState(Functions functions, Property<T> property) {
    // Each selected item is compared with the first, so gains of 0, 0 and 2 are mixed and a single
    // item is not. The property is captured by value because the query outlives this call.
    functions.mixedValueQuery = [this, property] {
        return std::ranges::any_of(
            selection_, [&](std::size_t index) { return document_->state().at(index).*property != first().*property; });
    };
    functions.enabledQuery = [this] { return isEditable_; };
    return functions;
}

template <class Functions, class T>
Functions GalleryInteractor::boundTo(Property<T> property) {
    // The getter gives the first item's value even when the selection is mixed, so whoever shows
    // it has to ask the mixed query as well. The setter makes the selection uniform.
    return withState(
        Functions{.getValue = [this, property] { return first().*property; },
                  .setValue = [this, property](T value) { edit([&](Item& item) { item.*property = value; }); }},
        property);
}

// The limits do not take part in deducing T, so the field alone decides the type and whole-number
// limits can be passed for a floating-point field.
template <class T>
void GalleryInteractor::mapNumber(ID id, Property<T> property, std::type_identity_t<T> lowest,
                                  std::type_identity_t<T> highest, NumericFormatterType formatter,
                                  Getter<ParameterUnit> unit) {
    auto functions = boundTo<NumericParameterMappingFunctions<T>>(property);
    // The plain setter is copied into the new function before it is replaced, so the limiting one
    // ends up calling it and not itself.
    functions.setValue = [=, set = functions.setValue](T value) { set(clamped(value, lowest, highest)); };
    // This has to follow the line above, because it copies the setter that limits. Typing 1200 for
    // the tempo therefore stores 990. Text that cannot be read as a number leaves the items as
    // they are.
    functions.setValueFromString = [set = functions.setValue](const std::string& text) {
        if (const auto typed = scanDecimal(text))
            set(saturate<T>(*typed));
    };
    // Each item moves from its own value: transpositions of 90 and 0 raised by 10 become 96 and
    // 10. The sum is made in floating point and saturated before it is limited, so a huge step
    // cannot overflow an integer field.
    functions.relativeChange = [=, this](Int step) {
        edit([&](Item& item) {
            const double moved = static_cast<double>(item.*property) + static_cast<double>(step);
            item.*property = clamped(saturate<T>(moved), lowest, highest);
        });
    };
    functions.unit = std::move(unit);
    add(std::make_shared<NumericParameterMapper<T>>(id, functions, formatter));
}

// The elements are fixed when the menu is mapped, and each query returns a copy of them.
void GalleryInteractor::mapMenu(ID id, Property<Int> property, std::vector<SelectableElement> elements) {
    auto functions = boundTo<SelectionParameterMappingFunctions<Int>>(property);
    functions.selectableItemsQuery = [elements = std::move(elements)] { return elements; };
    add(std::make_shared<SelectionParameterMapper<Int>>(id, functions));
}

// The change is called once for each selected item, all within one document edit, and may depend
// on that item's other fields.
void GalleryInteractor::mapAction(ID id, const std::string& label, std::function<void(Item&)> change) {
    add(std::make_shared<ActionParameterMapper>(id, ActionParameterMappingFunctions{
                                                        .getLabel = [label] { return label; },
                                                        .action = [this, change = std::move(change)] { edit(change); },
                                                        .enabledQuery = [this] { return isEditable_; },
                                                    }));
}

void GalleryInteractor::mapTextsAndSwitches() {
    // The first pair is spelled out so that the list has a type, which the braces after it then
    // take on.
    for (const auto& [id, property] : {std::pair(ID::name, &Item::name), {ID::notes, &Item::notes}}) {
        // What a mixed text reads is up to the host.
        auto functions = boundTo<StringParameterMappingFunctions>(property);
        // Both queries are copied before the getter is replaced. Only reading is altered: a text
        // that is typed over the placeholder goes to all selected items.
        functions.getValue = [get = functions.getValue, isMixed = functions.mixedValueQuery] {
            return isMixed() ? mixedSelectionPlaceholder : get();
        };
        add(std::make_shared<StringParameterMapper>(id, functions));
    }
    for (const auto& [id, property] : {std::pair(ID::mute, &Item::isMuted), {ID::loop, &Item::loops}})
        add(std::make_shared<BoolParameterMapper>(id, boundTo<BoolParameterMappingFunctions>(property)));
    // This text is worked out from the size of the selection and belongs to no field, so there is
    // nothing for its setter to write and no mixed state to add.
    add(std::make_shared<StringParameterMapper>(
        ID::summary, StringParameterMappingFunctions{
                         .getValue = [this] { return selection_.size() == 1 ? "One item" : "Several items"; },
                         .setValue = [](const std::string&) {},
                         .enabledQuery = [this] { return isEditable_; },
                     }));
}

void GalleryInteractor::mapNumbers() {
    using Format = NumericFormatterType;
    // The limits given here apply to set, typed and stepped values alike, but not to actions or
    // sample items, which write to the fields directly.
    mapNumber(ID::color, &Item::color, 0, 255, Format::index);
    mapNumber(ID::icon, &Item::icon, 0, 255, Format::index);
    mapNumber(ID::transpose, &Item::transpose, -96, 96);
    mapNumber(ID::gain, &Item::gain, -30, 30, Format::dB);
    mapNumber(ID::tempo, &Item::tempo, slowestTempo, fastestTempo, Format::twoDecimals, ParameterUnit::bpm);
    // The unit is asked for each time it is needed, because it follows the first item's delay
    // unit. Its 0 has to stay the index of "Delay in Ticks" in mapMenus(). Changing the unit does
    // not convert the number.
    mapNumber(ID::delay, &Item::delay, -999, 999, Format::none,
              [this] { return first().delayUnit == 0 ? ParameterUnit::ticks() : ParameterUnit::milliseconds(); });
    mapNumber(ID::probability, &Item::probability, 0, 100, Format::none, ParameterUnit::percentage);
    mapNumber(ID::rangeLow, &Item::rangeLow, 0, 127);
    mapNumber(ID::rangeHigh, &Item::rangeHigh, 0, 127);
    mapNumber(ID::rootNote, &Item::rootNote, 0, 127, Format::note);
    mapNumber(ID::lowNote, &Item::lowNote, 0, 127, Format::note);
    mapNumber(ID::highNote, &Item::highNote, 0, 127, Format::note);
    mapNumber(ID::beatsPerBar, &Item::beatsPerBar, 1, 32);

    // The velocity travels as a MIDI event instead of a plain number, so boundTo() does not fit
    // and the getter, setter and limits are written out. Only the event's value is stored.
    const auto limited = [](Int velocity) { return clamped(velocity, 0, VelocityFormatter::highest); };
    const MidiParameterMappingFunctions velocity{
        .getValue =
            [this] {
                return ZQMidiEventRepresentation{0, first().velocity};
            },
        .setValue =
            [=, this](ZQMidiEventRepresentation event) {
                edit([&](Item& item) { item.velocity = limited(event.value); });
            },
        .relativeChange =
            [=, this](Int step) {
                // The addition saturates before the limit is applied, so a very large step ends at
                // a limit instead of wrapping round.
                edit([&](Item& item) { item.velocity = limited(saturatingAdd(item.velocity, step)); });
            },
    };
    add(std::make_shared<MidiParameterMapper>(ID::velocity, withState(velocity, &Item::velocity), true));
}

void GalleryInteractor::mapMenus() {
    // The choices in the groups and in the submenu all write to the same field, so their values
    // have to differ from one another. The reset entry has no value: it names the action added in
    // mapActions(), which stores the 0 that "Off" stands for.
    mapMenu(ID::quantize, &Item::quantize,
            {
                Choice{0, "Off"},
                SelectableItemGroup{"Straight",
                                    {noteValue(4, "1/4 Note", "quarter note"), noteValue(8, "1/8 Note", "eighth note"),
                                     noteValue(16, "1/16 Note", "sixteenth note"),
                                     Choice{.value = 32, .label = "1/32 Note", .disabled = true}}},
                SelectableItemSubmenu{.label = "Triplets & Swing",
                                      .children = {Choice{12, "1/8", "1/8 Triplet"}, Choice{24, "1/16", "1/16 Triplet"},
                                                   Choice{17, "Swing"}}},
                SelectableItemGroup{{},
                                    {SelectableActionItem{.label = "Reset Quantize",
                                                          .actionParameterID = rawValue(ID::resetQuantize)}}},
            });
    // These three menus store the index of the label, so the order of the labels is part of the
    // data.
    mapMenu(ID::decay, &Item::decay, numberedChoices({"Off", "Short", "Medium", "Long"}));
    mapMenu(ID::direction, &Item::direction, numberedChoices({"Up", "Down", "Both"}));
    mapMenu(ID::delayUnit, &Item::delayUnit, numberedChoices({"Delay in Ticks", "Delay in ms"}));
    // Here the item stores the number shown and not its index, so "8" is stored as 8.
    mapMenu(ID::beatUnit, &Item::beatUnit, {Choice{2, "2"}, Choice{4, "4"}, Choice{8, "8"}, Choice{16, "16"}});
    // There is a single output, whose index 0 is the value the getter always gives. Choosing it
    // again changes nothing.
    add(std::make_shared<SelectionParameterMapper<Int>>(
        ID::output, SelectionParameterMappingFunctions<Int>{
                        .getValue = [] { return 0; },
                        .setValue = [](Int) {},
                        .selectableItemsQuery = [] { return numberedChoices({"Stereo Out"}); },
                    }));
}

// The inner functions capture the field and one another by value, because the mappers call them
// long after these local lambdas are gone.
void GalleryInteractor::mapClocks() {
    const auto addClock = [this](ID id, const ClockParameterMappingFunctions& functions, ClockAnnouncementType type) {
        add(std::make_shared<ClockParameterMapper>(id, functions, type, ClockFormatterType::detailed));
    };
    const auto mapPosition = [&](ID id, Property<WClock> property) {
        const auto get = [=, this] { return first().*property; };
        // Setting and moving both end here, so they share the limits: from the first bar to the
        // start of bar 9999, which lies 9998 bars after it.
        const auto put = [=](Item& item, WClock clock) {
            item.*property = clamped(clock, WClock::Clock1111, WClock::Clock1111 + bars(9998));
        };
        const auto set = [=, this](WClock clock) { edit([&](Item& item) { put(item, clock); }); };
        // Each item moves from its own clock. Going back six bars takes bars 5 and 17 to bars 1
        // and 11, as the first one stops at the start.
        const auto move = [=, this](WSignedLength distance) {
            edit([&](Item& item) { put(item, item.*property + distance); });
        };
        addClock(id, withState(clockMappingFunctions(get, set, move, converter_), property),
                 ClockAnnouncementType::clock);
    };
    const auto mapLength = [&](ID id, Property<WLength> property) {
        const auto get = [=, this] { return first().*property; };
        // Lengths have only their upper limit applied here: 8 bars grown by 60 become 64, which is
        // the endless length.
        const auto put = [=](Item& item, WLength length) { item.*property = std::min(length, endlessLength()); };
        const auto set = [=, this](WLength length) { edit([&](Item& item) { put(item, length); }); };
        // The sum is made on the subticks and saturates, so growing by an enormous distance still
        // arrives at the upper limit.
        const auto grow = [=, this](WSignedLength distance) {
            edit([&](Item& item) {
                put(item, WLength(WSignedLength(saturatingAdd((item.*property).subticks, distance.subticks))));
            });
        };
        // The converter is told where a length starts, and both length parameters start at the
        // first item's position.
        const auto start = [this] { return first().position; };
        addClock(id, withState(lengthMappingFunctions(get, set, start, grow, converter_), property),
                 ClockAnnouncementType::length);
    };
    mapPosition(ID::position, &Item::position);
    mapPosition(ID::marker, &Item::marker);
    mapLength(ID::length, &Item::length);
    mapLength(ID::repeatLength, &Item::repeatLength);

    // Switching it off moves the marker to the second bar, from where it can be dragged.
    const BoolParameterMappingFunctions isAtStart{
        .getValue = [this] { return first().marker == WClock::Clock1111; },
        .setValue =
            [this](bool isOn) { edit([&](Item& item) { item.marker = WClock::Clock1111 + bars(isOn ? 0 : 1); }); },
        .enabledQuery = [this] { return isEditable_; },
    };
    // The switch has no field of its own and reads the marker, so it follows when the marker is
    // dragged. No mixed query is added, so several items read as the first one does.
    add(std::make_shared<BoolParameterMapper>(ID::markerIsAtProjectStart, isAtStart));
}

void GalleryInteractor::mapActions() {
    mapAction(ID::resetQuantize, "Reset Quantize", [](Item& item) { item.quantize = 0; });
    mapAction(ID::resetGain, "Reset", [](Item& item) { item.gain = 0; });
    // Each item takes its own position, so a mixed selection stays mixed.
    mapAction(ID::moveMarker, "Move Marker to Position", [](Item& item) { item.marker = item.position; });
    // Halving can only pass the lower limit and doubling only the upper one, so each checks just
    // that. A tempo of 8 halves to 5, and doubling it again gives 10.
    mapAction(ID::halveTempo, "Halve Tempo", [](Item& item) { item.tempo = std::max(item.tempo / 2, slowestTempo); });
    mapAction(ID::doubleTempo, "Double Tempo", [](Item& item) { item.tempo = std::min(item.tempo * 2, fastestTempo); });
}

} // namespace zq::example
