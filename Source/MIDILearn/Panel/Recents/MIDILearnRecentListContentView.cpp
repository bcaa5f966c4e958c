/*
 * Keeps a list of row widgets in step with the panel's recent items and turns keys and menu
 * choices into requests to the controller. On refresh it takes a snapshot of the items, gives the
 * list a key for each, brings the existing rows up to date and then lets the focus follow the
 * selection. Indices refer to that snapshot and to the rows alike, so the snapshot must be
 * replaced before the keys are set. Deleting changes nothing here directly: the row goes when the
 * view model's items change.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentListContentView.h"

#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemView.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentsListGuidanceView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace zq {

MIDILearnRecentListContentView::MIDILearnRecentListContentView(
    std::shared_ptr<MIDILearnPanelViewModel> viewModel, std::shared_ptr<MIDILearnController> midiLearnController,
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel)
    : KeyedList(static_cast<int>(MIDILearnPanel::rowHeight), static_cast<int>(MIDILearnPanel::rowSpacing)),
      viewModel_(std::move(viewModel)),
      midiLearnController_(std::move(midiLearnController)),
      navigationStackController_(std::move(navigationStackController)),
      learningStateViewModel_(std::move(learningStateViewModel)) {
    observe(*viewModel_);
}

std::optional<std::size_t> MIDILearnRecentListContentView::indexOf(const Uuid& id) const {
    const auto found = std::ranges::find(items_, id, &MIDILearnRecentItemViewModel::id);
    return found == items_.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - items_.begin()));
}

void MIDILearnRecentListContentView::deleteRows(const std::vector<std::size_t>& indices) {
    // The test for an empty list must come before front(). The local copy holds on to the
    // controller for the whole call, even if this view goes away during it.
    if (const auto controller = midiLearnController_; !indices.empty() && canDelete(indices.front()))
        controller->deleteItem(items_[indices.front()]->id);
}

void MIDILearnRecentListContentView::refresh() {
    if (const MIDILearnRecentItems& current = viewModel_->recentItems(); current != items_) {
        items_ = current;
        // An item turns from guidance into a row in place, without the list announcing it.
        itemObservers_.clear();
        for (const auto& item : items_)
            itemObservers_.push_back(item->observe([this] { setNeedsRefresh(); }));
    }

    // The second part of the key is null for an empty item and the item's address otherwise. An
    // item that keeps its identifier but gains a control therefore gets a different key, which is
    // what replaces its guidance with a real row.
    std::vector<Key> keys;
    for (const auto& item : items_)
        keys.push_back({item->listIdentifier(), item->isEmpty() ? nullptr : item.get()});
    setKeys(
        keys, [this](std::size_t index) { return makeRow(items_[index]); }, MIDILearnPanel::animationDuration);

    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const auto& item = *items_[index];
        QWidget& row = *rowAt(index);
        if (auto* guidance = dynamic_cast<MIDILearnRecentsListGuidanceView*>(&row)) {
            // A guidance row can outlive changes to the learning state or the number of items, and
            // its text depends on both, so it is told of them on each refresh.
            guidance->set(item.isEmptyLearning(), items_.size() == 1);
            continue;
        }
        // The number is the position among all rows: with guidance at index 0, the first
        // assignment is controlRow_1.
        zqAccessibilityIdentifier(row, "controlRow_" + std::to_string(index));
        zqIdentifierAdditionalParameters(row, {{"isLearning", text(item.isLearningAnyControl())},
                                               {"isSelected", text(item.isSelected() || item.isLearningAnyControl())}});
    }
    followSelection();
}

QWidget* MIDILearnRecentListContentView::makeRow(const std::shared_ptr<MIDILearnRecentItemViewModel>& item) const {
    if (item->isEmpty())
        return new MIDILearnRecentsListGuidanceView(item->isEmptyLearning(), items_.size() == 1);
    return new MIDILearnRecentItemView(item, midiLearnController_, navigationStackController_, learningStateViewModel_);
}

// Delete asks no question, so the row that it would take must not be an old one while another looks selected.
void MIDILearnRecentListContentView::followSelection() {
    const auto selected = std::ranges::find_if(items_, &MIDILearnRecentItemViewModel::isSelected);
    const Uuid id = selected == items_.end() ? Uuid() : (*selected)->id;
    // The new id is recorded before the focus is looked at. A selection that changes while the
    // focus is outside the list is thus used up, and does not pull the focus along at a later
    // refresh.
    if (std::exchange(selectedID_, id) == id || !rowContaining(window()->focusWidget()))
        return;
    if (const auto index = indexOf(id))
        rowAt(*index)->setFocus(Qt::OtherFocusReason);
}

void MIDILearnRecentListContentView::keyPressEvent(QKeyEvent* event) {
    const auto index = rowContaining(window()->focusWidget());
    if (index && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        // Repeats are swallowed, so that holding the key down does not delete row after row.
        if (!event->isAutoRepeat())
            deleteRows({*index});
    } else if (index && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        moveFocus(*index, event->key() == Qt::Key_Down ? 1 : -1);
    } else {
        event->ignore();
    }
}

void MIDILearnRecentListContentView::moveFocus(std::size_t from, int step) {
    // Steps over guidance rows until it finds an assignment or runs off the list. Going up from
    // row 2 past guidance in row 1 lands on row 0; going up from row 1 with guidance in row 0
    // finds nothing, and focus and selection stay put.
    for (Int next = saturate<Int>(from) + step; const auto* item = elementAt(items_, next); next += step) {
        if ((*item)->isEmpty())
            continue;
        const auto index = static_cast<std::size_t>(next);
        rowAt(index)->setFocus(Qt::OtherFocusReason);
        didFocusRow.send(index);
        // In learn mode, selecting a row would start to learn it anew.
        if (const auto controller = midiLearnController_; !learningStateViewModel_->isLearning())
            controller->selectItem((*item)->id);
        return;
    }
}

void MIDILearnRecentListContentView::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard belongs to the focused row, wherever the pointer is. Between
    // rows there may be no child under the pointer, which counts as no row.
    const auto index =
        rowContaining(event->reason() == QContextMenuEvent::Keyboard ? window()->focusWidget() : childAt(event->pos()));
    if (!index || !canDelete(*index))
        return;
    QMenu& menu = transientMenu(*this);
    // The rows may change while the menu is open.
    addMenuItem(menu, localized("Delete"), "delete", [this, id = items_[*index]->id] {
        if (const auto current = indexOf(id))
            deleteRows({*current});
    });
    // Returns at once, so the action above runs later, against whatever rows there are by then.
    menu.popup(event->globalPos());
}

std::optional<std::size_t> MIDILearnRecentListContentView::rowContaining(const QWidget* widget) const {
    for (std::size_t index = 0; widget && index < count(); ++index) {
        // Focus or a click may be on a widget deep inside a row. Qt does not count a widget as its
        // own ancestor, hence the separate test for the row itself.
        if (rowAt(index) == widget || rowAt(index)->isAncestorOf(widget))
            return index;
    }
    return std::nullopt;
}

bool MIDILearnRecentListContentView::canDelete(std::size_t index) const {
    return index < items_.size() && !items_[index]->isEmpty() && !items_[index]->isLearningAnyControl();
}

} // namespace zq
