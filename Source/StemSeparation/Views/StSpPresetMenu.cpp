/*
 * Keeps a drop-down of presets in step with the shared preset state, in both directions. A pick by
 * the user goes through `select()` to the controller; a change that comes from the presets arrives
 * in `refresh()`, which takes the same path and then corrects the entry shown. `selection_`
 * remembers the title last passed on, which keeps the two directions from setting each other off.
 */
#include "ZQApplication/StemSeparation/Views/StSpPresetMenu.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QWheelEvent>

namespace zq {

namespace {

struct EntryIdentifiers {
    const char* accessibility;
    const char* quickHelp;
};

/// By preset id.
constexpr std::array<EntryIdentifiers, 6> entryIdentifiers{{
    {"aCapella", "STS_006_aCapellaPreset"},
    {"instrumental", "STS_007_instrumentalPreset"},
    {"vocalsInstrumental", "STS_011_vocalInstrumentalPreset"},
    {"vocalsDrumsHarmonics", "STS_008_vocalsDrumsHarmonicsPreset"},
    {"vocalsDrumsBassHarmonics", "STS_009_vocalsDrumsBassHarmonicsPreset"},
    {"allSingleStems", "STS_010_allSingleStemsPreset"},
}};

} // namespace

StSpPresetMenu::StSpPresetMenu(std::shared_ptr<StSpPresets> presets, std::shared_ptr<StSpViewController> viewController,
                               std::shared_ptr<const SourceSeparationTexts> texts)
    : presets_(std::move(presets)), viewController_(std::move(viewController)), texts_(std::move(texts)) {
    for (const StSpPreset& preset : presets_->entries) {
        // The raw id is the position in the table, so the table's order must follow the ids. An id
        // past its six rows yields null, and the entry gets empty identifiers.
        const auto* identifiers = elementAt(entryIdentifiers, rawValue(preset.id));
        addEntry(preset.title, identifiers ? identifiers->accessibility : "",
                 identifiers ? identifiers->quickHelp : "");
    }
    applyControlStyle(*this);
    setFocusPolicy(Qt::StrongFocus);
    accessibilityLabel(*this, texts_->preset());
    zqAccessibilityIdentifier(*this, "preset", false, IdentifierScope::container);

    connect(this, &QComboBox::activated, this, [this](int index) {
        // With six presets the separator is at 6 and the closing entry at 7. Neither index has a
        // preset, so picking that entry selects nothing.
        if (const StSpPreset* preset = elementAt(presets_->entries, index))
            select(preset->title);
        // The box has already moved to the picked entry. Refreshing brings it back to what the
        // presets say, also when nothing was selected.
        setNeedsRefresh();
    });
    connect(this, &QComboBox::highlighted, this, [this](int index) {
        // The closing entry has no help ID, so highlighting it requests no help.
        if (const QString help = itemData(index, quickHelpRole).toString(); !help.isEmpty())
            environment(*this, QuickHelpAccessKey()).showQuickHelpID(help.toStdString());
    });
    observe(*presets_);
}

void StSpPresetMenu::addEntry(const std::string& title, const char* identifier, const char* quickHelpID) {
    addItem(qString(title));
    setItemData(count() - 1, identifier, identifierRole);
    setItemData(count() - 1, quickHelpID, quickHelpRole);
}

// A preset is applied whenever it becomes the chosen one, also when ticking stems has led to it.
void StSpPresetMenu::select(std::optional<std::string> title) {
    // The controller's reaction may change the presets and lead back here through `refresh()`. The
    // title is stored before the call, so such a return finds it equal and stops.
    if (title != selection_) {
        selection_ = std::move(title);
        viewController_->selectPreset(selection_);
    }
}

void StSpPresetMenu::refresh() {
    const auto& selected = presets_->selectedPreset();
    select(selected ? std::optional(selected->title) : std::nullopt);

    const auto presetCount = saturate<int>(presets_->entries.size());
    if (selection_) {
        // The preset is made current before the extra rows go. Otherwise the current row could be
        // among those removed, and the box would pick a new one by itself.
        setCurrentIndex(findText(qString(*selection_)));
        // With six presets and the closing entry shown, the count is 8 and rows 6 and 7 go. With a
        // count of 6 there is nothing to remove.
        model()->removeRows(presetCount, count() - presetCount);
        return;
    }
    // The separator counts as a row, so the count goes from 6 to 8 and a later refresh does not
    // add the entry twice.
    if (count() == presetCount) {
        insertSeparator(presetCount);
        addEntry(texts_->none(), "None", "");
    }
    setCurrentIndex(count() - 1);
}

QSize StSpPresetMenu::minimumSizeHint() const {
    return {scaled(96, *this), QComboBox::minimumSizeHint().height()};
}

void StSpPresetMenu::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event passes on to the parent, so scrolling with the pointer over the menu
    // does not change the preset.
    event->ignore();
}

} // namespace zq
