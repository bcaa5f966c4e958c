#pragma once

#include "ExampleHost/Document/Document.h"
#include "ExampleHost/Document/GalleryItem.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockMappings.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"

namespace zq::example {

enum class GalleryParameterID {
    name,
    notes,
    summary,
    color,
    icon,
    mute,
    loop,
    transpose,
    gain,
    tempo,
    velocity,
    delay,
    delayUnit,
    probability,
    rangeLow,
    rangeHigh,
    rootNote,
    lowNote,
    highNote,
    beatsPerBar,
    beatUnit,
    quantize,
    output,
    decay,
    direction,
    position,
    marker,
    markerIsAtProjectStart,
    length,
    repeatLength,
    resetQuantize,
    resetGain,
    moveMarker,
    halveTempo,
    doubleTempo,
};

constexpr GalleryParameterID lastCase(GalleryParameterID) {
    return GalleryParameterID::doubleTempo;
}

/// The longest length there is; a repeat of that length never ends.
WLength endlessLength();
GalleryItems sampleGalleryItems();

/// The parameters of some of the gallery's items, which it edits together. It updates whenever the document changes.
class GalleryInteractor final : public DefaultParameterStore {
public:
    /// `selection` holds indices into the document, at least one.
    GalleryInteractor(std::shared_ptr<Document<GalleryItems>> document, std::vector<std::size_t> selection,
                      bool isEditable, SharedConverter converter);

private:
    using ID = GalleryParameterID;
    template <class T>
    using Property = T GalleryItem::*;

    void mapTextsAndSwitches();
    void mapNumbers();
    void mapMenus();
    void mapClocks();
    void mapActions();

    template <class T>
    void mapNumber(ID id, Property<T> property, std::type_identity_t<T> lowest, std::type_identity_t<T> highest,
                   NumericFormatterType formatter = NumericFormatterType::none, Getter<ParameterUnit> unit = {});
    void mapMenu(ID id, Property<Int> property, std::vector<SelectableElement> elements);
    void mapAction(ID id, const std::string& label, std::function<void(GalleryItem&)> change);

    const GalleryItem& first() const { return document_->state().at(selection_.front()); }
    void edit(const std::function<void(GalleryItem&)>& change);
    /// Adds the mixed and the enabled state of `property`.
    template <class Functions, class T>
    Functions withState(Functions functions, Property<T> property);
    /// Also its plain getter and setter.
    template <class Functions, class T>
    Functions boundTo(Property<T> property);

    std::shared_ptr<Document<GalleryItems>> document_;
    std::vector<std::size_t> selection_;
    bool isEditable_;
    SharedConverter converter_;
    Subscription documentObserver_;
};

} // namespace zq::example
