/*
 * Connects the pitch source, key and scale menus to a delegate that is held weakly. Whatever a
 * menu reads goes through `asking`, which looks the delegate up at the moment of the call, and a
 * choice goes through `telling`, which passes it on and then refreshes every menu. Because the
 * menus capture the store and not the delegate, a replaced delegate is used from the next read on.
 */
#include "ZQApplication/StepSequencer/StepSequencerPitchConfigInteractor.h"

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectableItemsProvider.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"
#include "ZQApplication/Platform/Assert.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Cases.h"

namespace zq {

namespace {

using Delegate = ZQStepSequencerControlsCoordinatorDelegate;
using Elements = std::vector<SelectableElement>;
using ID = StepSequencerPitchConfigParameterID;

// The delegate may have no pitch source context, and the menu then has no items.
Elements pitchSourceItems(const Delegate& delegate) {
    const auto* context = delegate.pitchSourceContext();
    return context ? SelectableItemsProvider<ZQStepSequencerPitchSource>::selectableItems(*context) : Elements();
}

// Each root serves twice: as the typed value that is selected, and as the number its name is made
// from.
Elements keyItems(const Delegate& delegate) {
    Elements items;
    for (const Number& root : delegate.scaleRoots())
        items.push_back(SelectableItem<JXKEYSCALE>{root.as<JXKEYSCALE>(), keyName(root.intValue())});
    return items;
}

Elements scaleGroups(const Delegate& delegate) {
    SelectableItemGroup untitled;
    SelectableItemGroup major{localized("Major", "Title of a group of major scales in a menu")};
    SelectableItemGroup minor{localized("Minor", "Title of a group of minor scales in a menu")};
    SelectableItemGroup misc{localized("Misc", "Title of a group of misc scales in a menu")};
    // Indexed by the scale's mode: 1 is major, 2 is minor, and both 0 and 3 are misc. The entries
    // point to the local groups above, which must therefore be filled before they are copied into
    // the result.
    const std::array groupForMode{&misc, &major, &minor, &misc};

    for (const ZQStepSequencerScale& scale : delegate.scales()) {
        SelectableItemGroup* group = &untitled;
        // Type 3 goes into the untitled group whatever its mode is, so its mode is not checked
        // either.
        if (scale.scaleType != 3) {
            // Only the modes 0 to 3 have an entry; a mode of 4 finds nothing and stops the
            // process.
            const auto* found = elementAt(groupForMode, scale.scaleMode);
            if (!found)
                fatalError("Unknown scale mode");
            group = *found;
        }
        group->children.push_back(SelectableItem<ZQStepSequencerScale>{scale, scale.name});
    }
    // The order here is the order in the menu. A group is returned even when no scale fell into
    // it.
    return {untitled, major, minor, misc};
}

template <class Value>
std::shared_ptr<ParameterMappable> menu(ID id, SelectionParameterMappingFunctions<Value> functions) {
    return std::make_shared<SelectionParameterMapper<Value>>(id, std::move(functions));
}

} // namespace

std::string keyName(Int root) {
    return ZQNoteFormatter::noteName(root, false, false);
}

template <class Read>
auto StepSequencerPitchConfigInteractor::asking(Read read) const {
    // `read` may be a member of the delegate or a free function that takes one, since
    // `std::invoke` accepts both. The locked pointer keeps the delegate alive during the call.
    // Without a delegate the result is a default value of the same type: an empty list, or false
    // for a visibility query.
    return [this, read] {
        const auto delegate = controlsDelegate.lock();
        return delegate ? std::invoke(read, *delegate) : std::invoke_result_t<Read, Delegate&>();
    };
}

template <class Write>
auto StepSequencerPitchConfigInteractor::telling(Write write) {
    return [this, write](const auto& value) {
        // Without a delegate the choice is dropped, and nothing is refreshed because nothing has
        // changed.
        if (const auto delegate = controlsDelegate.lock()) {
            // The delegate is told first, so that the update reads its new values back.
            std::invoke(write, *delegate, value);
            update();
        }
    };
}

StepSequencerPitchConfigInteractor::StepSequencerPitchConfigInteractor(std::weak_ptr<Delegate> delegate)
    : controlsDelegate(std::move(delegate)) {
    // Kept as a function and not as a value, so the scale below is read from a fresh model at each
    // call.
    const auto model = asking(&Delegate::model);

    // This menu has no visibility query, whereas key and scale are shown only while the delegate
    // enables them.
    add(menu<ZQStepSequencerPitchSource>(ID::pitchSource, {
                                                              .getValue = asking(&Delegate::pitchSource),
                                                              .setValue = telling(&Delegate::didSelectPitchSource),
                                                              .selectableItemsQuery = asking(pitchSourceItems),
                                                          }));
    add(menu<JXKEYSCALE>(ID::key, {
                                      .getValue = asking(&Delegate::globalScaleRoot),
                                      .setValue = telling(&Delegate::didSelectGlobalScaleRoot),
                                      .selectableItemsQuery = asking(keyItems),
                                      .visibilityQuery = asking(&Delegate::globalKeyAndScaleEnabled),
                                  }));
    add(menu<ZQStepSequencerScale>(ID::scale, {
                                                  .getValue =
                                                      [model] {
                                                          // The model's scale is optional; when there is none,
                                                          // the library's default scale is shown as selected.
                                                          return model().propertyNode.scale.value_or(
                                                              ZQStepSequencerLibrary::current()->defaultScale());
                                                      },
                                                  .setValue = telling(&Delegate::didSelectGlobalScale),
                                                  .selectableItemsQuery = asking(scaleGroups),
                                                  .visibilityQuery = asking(&Delegate::globalKeyAndScaleEnabled),
                                              }));
}

void StepSequencerPitchConfigInteractor::update() {
    // One choice can change what the other menus offer, so all of them are marked, and this is
    // done before the base class updates.
    for (const ID id : allCases<ID>())
        setMenuItemsNeedUpdate(id);
    DefaultParameterStore::update();
}

} // namespace zq
