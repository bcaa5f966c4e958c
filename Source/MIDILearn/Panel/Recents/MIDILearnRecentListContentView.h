#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnRecentItemViewModel.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/KeyedList.h"

namespace zq {

/// The rows of the recents list. Up and Down move through them; the Delete key and a context menu delete one.
class MIDILearnRecentListContentView final : public KeyedList, public AccessibleElement {
public:
    MIDILearnRecentListContentView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                                   std::shared_ptr<MIDILearnController> midiLearnController,
                                   std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                                   std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel);

    /// Among the rows that are shown.
    std::optional<std::size_t> indexOf(const Uuid& id) const;

    /// Asks the engine to delete the first of these rows, unless it is guidance or is being learned.
    void deleteRows(const std::vector<std::size_t>& indices);

    /// The keyboard has moved to this row.
    Signal<std::size_t> didFocusRow;

    QAccessible::Role accessibleRole() const override { return QAccessible::List; }
    bool combinesChildren() const override { return false; }

private:
    void refresh() override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    QWidget* makeRow(const std::shared_ptr<MIDILearnRecentItemViewModel>& item) const;
    void followSelection();
    void moveFocus(std::size_t from, int step);
    std::optional<std::size_t> rowContaining(const QWidget* widget) const;
    bool canDelete(std::size_t index) const;

    std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    std::shared_ptr<MIDILearnController> midiLearnController_;
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController_;
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel_;
    /// As of the last refresh, so that an index always means the row that the user sees.
    MIDILearnRecentItems items_;
    Subscriptions itemObservers_;
    Uuid selectedID_;
};

} // namespace zq
