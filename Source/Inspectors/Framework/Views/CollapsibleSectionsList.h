#pragma once

#include "ZQApplication/Inspectors/Framework/CollapsibleSectionsScrollViewModel.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>
#include <QScrollArea>

class QAbstractAnimation;

namespace zq {

/// The scrolling column of an inspector. It carries out the scroll requests of its view model: with an animation while
/// it is on screen, and otherwise at once when it appears.
class CollapsibleSectionsList : public View<QScrollArea> {
public:
    /// `content` is the sections, top to bottom; null entries are left out.
    CollapsibleSectionsList(std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                            const std::string& accessibilityIdentifier, const std::vector<QWidget*>& content);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void performPendingScroll(bool isAnimated);
    std::optional<int> offsetOfSection(Int rawID);

    std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel_;
    QPointer<QAbstractAnimation> animation_;
    bool hasAppeared_ = false;
};

} // namespace zq
