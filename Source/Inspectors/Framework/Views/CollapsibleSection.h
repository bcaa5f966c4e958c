#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSection.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class CollapsibleSectionHeaderView;
class RowPlate;

/// Where a section stands in its list. Both are drawn alike.
enum class CollapsibleSectionType { firstSection, otherSection };

/// A header and, while the section is expanded, its rows on a plate. It is absent while the section is not visible.
/// The state is the section object's, so the view can be dropped and built again at any time.
class CollapsibleSection : public View<>, public AccessibleElement {
public:
    /// Builds the rows. It is called once, when they are first needed, so it must own what it captures.
    using Content = std::function<std::vector<QWidget*>()>;

    /// The spoken inputs are "Expand" and "Collapse", each followed by the title.
    CollapsibleSection(const std::string& title, std::shared_ptr<ParameterSection> section,
                       CollapsibleSectionType sectionType, Content content);
    CollapsibleSection(const std::string& title, std::shared_ptr<ParameterSection> section,
                       CollapsibleSectionType sectionType, std::string expandAccessibiltyInput,
                       std::string collapseAccessibiltyInput, Content content);

    const ParameterSection& section() const { return *section_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    bool combinesChildren() const override { return false; }

protected:
    void refresh() override;

private:
    void buildContent();

    std::shared_ptr<ParameterSection> section_;
    Content content_;
    CollapsibleSectionHeaderView* header_;
    RowPlate* plate_ = nullptr;
};

} // namespace zq
