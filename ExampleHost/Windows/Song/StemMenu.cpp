/*
 * Builds the Stems menu and runs stem separation from it, through commands from a factory or, for
 * four stems, through a form opened directly. Commands are not stored: each use makes a new one,
 * so it fits the selection of that moment. The separator holds the two switches that simulate a
 * host without the service or the memory, and it reports messages, which the window shows as quick
 * help. Sheets reach the window through the presenter.
 */
#include "ExampleHost/Windows/Song/StemMenu.h"

#include "ZQApplication/Host/ZQQuickHelpService.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/StemSeparation/Views/StemSeparationContentView.h"

#include <array>

namespace zq::example {

namespace {

const std::string turnedOff = "Stem separation is turned off: “Service Is Enabled” is off in the Stems menu.";
const std::string tooLittleMemory =
    "There is not enough memory to separate stems: “Memory Suffices” is off in the Stems menu.";

class WindowSheetPresenter final : public SheetPresenter {
public:
    explicit WindowSheetPresenter(QWidget& window) : window_(window) {}

    void presentSheet(std::unique_ptr<Sheet> view) override { Sheet::present(std::move(view), window_); }

private:
    // A plain reference: the window must outlive the presenter, which the menu shares with its
    // factory.
    QWidget& window_;
};

} // namespace

StemMenu::StemMenu(HostWindow& window, std::shared_ptr<SongDocument> document)
    : QMenu("&Stems", &window),
      document_(std::move(document)),
      separator_(std::make_shared<StemSeparator>(document_)),
      presenter_(std::make_shared<WindowSheetPresenter>(window)),
      factory_(separator_, presenter_, trackPalette(), stemTexts(), separator_, nullptr) {
    addCommand(*this, "Separate Stems…", [this] { return sheetCommand(); });
    QMenu& presets = *addMenu("Separate with Preset");
    // Counts through the enum's raw values from 0 up to and including allSingleStems. This needs
    // values without gaps, and a preset numbered above that one would not be listed.
    for (Int id = 0; id <= rawValue(SourceSeparationPreset::allSingleStems); ++id) {
        const auto preset = static_cast<SourceSeparationPreset>(id);
        addCommand(presets, stemTexts()->titleForPreset(preset), [this, preset] { return presetCommand(preset); });
    }
    addCommand(*this, "Separate Rhythm Section and Vocals", [this] {
        using enum SourceSeparationStem;
        // Two groups, so drums and bass are requested together and the vocals apart from them.
        return factory_.createSourceSeparationArrangeCustomCommand({}, 0, {{drums, bass}, {vocals}});
    });
    QAction* fourStems = addAction("Separate Four Stems…", this, [this] { openFourStemForm(); });
    // These two have no command of their own to ask, so they follow the service.
    connect(this, &QMenu::aboutToShow, this, [this, followers = std::array{fourStems, presets.menuAction()}] {
        for (QAction* action : followers)
            action->setEnabled(separator_->isEnabled);
    });
    addSeparator();
    addSwitch("Service Is Enabled", separator_->isEnabled);
    addSwitch("Memory Suffices", separator_->memorySuffices);

    const auto report = [&window](const std::string& text) { window.showQuickHelp(text); };
    subscriptions_.push_back(separator_->didReport.connect(report));
    // There is no manual to open, so the handler reports the anchor through the same quick help as
    // the separator's messages.
    subscriptions_.push_back(ZQQuickHelpService::setHelpBook({"example-host", [report](const std::string& anchor) {
                                                                  report("A host with a manual would open it at “" +
                                                                         anchor + "”.");
                                                              }}));
}

void StemMenu::openSheet() {
    sheetCommand()->execute();
}

// The form asks the host nothing before it separates, so the host refuses here, as its commands do. While the service
// is off the menu item is disabled, but a direct caller still comes here.
void StemMenu::openFourStemForm() {
    if (!separator_->isEnabled || !separator_->hasEnoughMemory()) {
        // If the service is off, that message wins, even when the memory is short as well.
        separator_->didReport.send(separator_->isEnabled ? tooLittleMemory : turnedOff);
        return;
    }
    const auto service = separator_->createServiceForArrange({}, 0, {}, {});
    const auto model = std::make_shared<StemSeparationViewModel>(service->getSourceTitle());
    auto form = std::make_unique<StemSeparationContentView>(
        model, service, std::make_shared<StemSeparationViewController>(model), trackPalette(), stemTexts());
    // This has to come before the move below, which leaves form empty.
    quickHelpAccess(form.get());
    presenter_->presentSheet(std::move(form));
}

// This host has one song, one folder and one grid, so the identifiers do not matter.
StemMenu::Command StemMenu::sheetCommand() {
    // A selection in the grid gets the grid's command; anything else, an empty selection included,
    // gets the arrangement's. presetCommand chooses the same way.
    return document_->selection().isInGrid() ? factory_.createSourceSeparationV2VantriCommand({}, 0, {})
                                             : factory_.createSourceSeparationV2ArrangeCommand({}, 0);
}

StemMenu::Command StemMenu::presetCommand(SourceSeparationPreset preset) {
    return document_->selection().isInGrid() ? factory_.createSourceSeparationVantriPresetKeyCommand({}, 0, {}, preset)
                                             : factory_.createSourceSeparationArrangePresetKeyCommand({}, 0, preset);
}

// Adds an entry that calls make twice over: when the menu opens, to enable or disable the entry,
// and again on the click, to run. A selection that changed in between is thus still respected.
void StemMenu::addCommand(QMenu& menu, const std::string& title, const std::function<Command()>& make) {
    QAction* action = menu.addAction(withoutMnemonics(title), this, [this, make] {
        const auto command = make();
        // A command that may run does nothing without the memory; the user should know why.
        if (command->canExecute() && !separator_->hasEnoughMemory())
            separator_->didReport.send(tooLittleMemory);
        command->execute();
    });
    // With the action as context, the connection ends when the action is deleted.
    connect(&menu, &QMenu::aboutToShow, action, [action, make] { action->setEnabled(make()->canExecute()); });
}

void StemMenu::addSwitch(const QString& title, bool& value) {
    // The switch writes straight into the caller's bool, which must therefore outlive the action.
    // The handler hangs on triggered, which setChecked below does not emit, so setting the initial
    // state writes nothing back.
    QAction* action = addAction(title, this, [&value](bool isOn) { value = isOn; });
    action->setCheckable(true);
    action->setChecked(value);
}

} // namespace zq::example
