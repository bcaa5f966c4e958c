#pragma once

#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/StemSeparation/StSpViewController.h"

#include <QComboBox>

namespace zq {

/// Picks a preset, and shows the one that the choice matches. Presets are told apart by title. While none matches, the
/// menu ends in an entry that says so.
class StSpPresetMenu : public View<QComboBox> {
public:
    /// The item data roles under which an entry carries its identifiers.
    enum Role { identifierRole = Qt::UserRole + 1, quickHelpRole };

    StSpPresetMenu(std::shared_ptr<StSpPresets> presets, std::shared_ptr<StSpViewController> viewController,
                   std::shared_ptr<const SourceSeparationTexts> texts);

    /// Narrower than the longest preset, whose title is then cut short.
    QSize minimumSizeHint() const override;

private:
    void refresh() override;
    void wheelEvent(QWheelEvent* event) override;

    void addEntry(const std::string& title, const char* identifier, const char* quickHelpID);
    void select(std::optional<std::string> title);

    std::shared_ptr<StSpPresets> presets_;
    std::shared_ptr<StSpViewController> viewController_;
    std::shared_ptr<const SourceSeparationTexts> texts_;
    std::optional<std::string> selection_;
};

} // namespace zq
