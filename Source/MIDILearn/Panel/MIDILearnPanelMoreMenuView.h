#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"

#include <QMenu>

namespace zq {

/// Lists the host commands that a control can be assigned to.
class MIDILearnPanelMoreMenuKeyboardShortcutSubmenu final : public QMenu {
public:
    MIDILearnPanelMoreMenuKeyboardShortcutSubmenu(const std::vector<std::pair<HostCommandID, std::string>>& menuItems,
                                                  const std::shared_ptr<MIDILearnController>& midiLearnController,
                                                  QWidget* parent);
};

/// The title bar's button for keyboard-shortcut assignments, the learning preferences and the bulk deletes.
class MIDILearnPanelMoreMenuView final : public BarButton {
public:
    MIDILearnPanelMoreMenuView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                               std::shared_ptr<MIDILearnController> midiLearnController);

private:
    void openMenu();

    std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    std::shared_ptr<MIDILearnController> midiLearnController_;
};

} // namespace zq
