/*
 * Lays out a header above rows that are built only when the section is first both expanded and
 * visible. The header writes isExpanded into the shared section object; this view observes the
 * same object, and refresh turns its two flags into shown or hidden widgets. Once built, the rows
 * stay and are only shown or hidden.
 */
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"

#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionHeaderView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QApplication>

namespace zq {

CollapsibleSection::CollapsibleSection(const std::string& title, std::shared_ptr<ParameterSection> section,
                                       CollapsibleSectionType sectionType, Content content)
    : CollapsibleSection(title, std::move(section), sectionType, localized("Expand") + " " + title,
                         localized("Collapse") + " " + title, std::move(content)) {}

// The header receives section_ here, so section_ has to stay declared before header_: members are
// initialized in the order of declaration.
CollapsibleSection::CollapsibleSection(const std::string& title, std::shared_ptr<ParameterSection> section,
                                       CollapsibleSectionType, std::string expandAccessibiltyInput,
                                       std::string collapseAccessibiltyInput, Content content)
    : section_(std::move(section)),
      content_(std::move(content)),
      header_(new CollapsibleSectionHeaderView(title, section_, std::move(expandAccessibiltyInput),
                                               std::move(collapseAccessibiltyInput))) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setLayout(vStackLayout({header_}, {.spacing = 0}));
    zqAccessibilityIdentifier(*this, section_->accessibilityIdentifier, false, IdentifierScope::container);
    observe(*section_);
}

void CollapsibleSection::refresh() {
    const bool isExpanded = section_->isExpanded();
    if (!plate_ && isExpanded && section_->isVisible())
        buildContent();
    if (plate_) {
        // Focus has to leave the rows before they are hidden, or Qt would hand it to some other
        // widget. The header is where the user can open them again.
        if (!isExpanded && plate_->isAncestorOf(QApplication::focusWidget()))
            header_->setFocus();
        zq::isVisible(*plate_, isExpanded);
    }
    // The qualifier picks the free function, which QWidget's own isVisible would hide.
    zq::isVisible(*this, section_->isVisible());
}

void CollapsibleSection::buildContent() {
    // The header's shape reaches further out than the plate, so that the title lines up with the rows' labels.
    constexpr int overhang = static_cast<int>(CollapsibleSectionHeaderView::shape.xOutset) - RowPlate::inset;
    // The builder is taken out of content_ before the call, so what it captured is released
    // afterwards. It cannot run a second time, and the plate_ test in refresh sees to it that it
    // need not.
    plate_ = new RowPlate(std::exchange(content_, nullptr)());
    static_cast<QBoxLayout*>(layout())->addLayout(vStackLayout({plate_}, {.padding = {overhang, 0}}));
    // Qt leaves a child hidden when it is added to a parent that is already on screen, so the
    // plate has to be shown explicitly.
    if (isVisible())
        plate_->show();
    // New widgets join the end of Qt's tab order, while the rows belong right after their header.
    restoreFocusOrder(*this);
}

} // namespace zq
