/*
 * Runs a real list of collapsible sections, filled with the region inspector's default sections,
 * in a small window. User input and changes to the section objects both go through the same
 * `InspectorSection` state, and the tests read the outcome from the widgets. Scrolling is
 * requested by writing a section id to `scroll->position`; the list carries it out once it is on
 * screen and then resets the position.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionHeaderView.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionsList.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

using enum InspectorSectionID;
constexpr Int noScrollPending = CollapsibleSectionsScrollViewModel::noScrollPending;

struct CollapsibleSections : testing::Test {
    CollapsibleSections() {
        std::vector<QWidget*> views;
        for (const auto& section : sections) {
            views.push_back(new CollapsibleSection(section->name, section, CollapsibleSectionType::otherSection,
                                                   [this, name = section->name] {
                                                       // Runs only when the section's rows are built, so
                                                       // `built` tells which sections were opened and how
                                                       // often their rows were made.
                                                       built.push_back(name);
                                                       auto* row = new QPushButton(qString(name + " row"));
                                                       // One open row is taller than the 300 pixel window,
                                                       // so there is enough content to scroll a header to
                                                       // the very top.
                                                       row->setFixedHeight(400);
                                                       return std::vector<QWidget*>{row};
                                                   }));
        }
        list = std::make_unique<CollapsibleSectionsList>(scroll, "region", views);
    }

    void show() { showWindow(*list, {300, 300}); }
    InspectorSection& section(InspectorSectionID id) const { return *findSection(sections, id); }
    // Measured from the list's own corner, so the value changes with scrolling and 0 means the
    // section is at the top edge.
    int topOf(const std::string& identifier) const { return find(*list, identifier).mapTo(list.get(), QPoint()).y(); }

    // Jumps to the end of the scroll animation and so avoids waiting for it. The first `settle()`
    // lets the pending request start the animation, the second lets the final position take
    // effect.
    void finishAnimation() const {
        settle();
        auto* animation = list->findChild<QAbstractAnimation*>();
        ASSERT_TRUE(animation);
        animation->setCurrentTime(animation->duration());
        settle();
    }

    InspectorSections sections = InspectorSectionRepository().sections(InspectorIdentifier::region());
    std::shared_ptr<CollapsibleSectionsScrollViewModel> scroll = std::make_shared<CollapsibleSectionsScrollViewModel>();
    std::vector<std::string> built;
    // Declared last so that it is destroyed first, while the sections, the scroll model and
    // `built`, which its row builders use, still exist.
    std::unique_ptr<CollapsibleSectionsList> list;
};

TEST_F(CollapsibleSections, TheHeaderTogglesTheSectionAndSaysSo) {
    show();
    QWidget& header = find(find(*list, "general"), "header");
    const auto spoken = [&] {
        return accessibleValue(header) + "|" + header.accessibleDescription().toStdString() + "|" +
               header.property("accessibilityInputLabels").toStringList().join(",").toStdString() + "|" +
               header.property("isExpanded").toString().toStdString();
    };
    EXPECT_EQ(spoken(), "Collapsed|Activate to expand|Expand General,General|false");
    // Quantize is the only section here that is expanded by default, so only its rows exist yet.
    EXPECT_EQ(built, std::vector<std::string>{"Quantize"});

    click(header);
    EXPECT_TRUE(section(region_General).isExpanded());
    EXPECT_EQ(spoken(), "Expanded|Activate to collapse|Collapse General,General|true");

    // Rows that are built late still come right after their header.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &find(*list, "General row"));
    performAccessibleAction(header, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(findShowing(*list, "General row"));
    // The focused row was hidden by the collapse, so focus has to go back to the header; the Space
    // key below depends on that.
    EXPECT_TRUE(header.hasFocus());

    press(Qt::Key_Space);
    EXPECT_TRUE(findShowing(*list, "General row"));
    // Still the two builds for Quantize and General: opening a section again reuses its rows.
    EXPECT_EQ(built.size(), 2u);

    section(region_General).isVisible = false;
    settle();
    EXPECT_FALSE(findShowing(*list, "general"));
    EXPECT_LT(topOf("quantize"), 10);
}

TEST_F(CollapsibleSections, AScrollRequestWaitsUntilTheListAppears) {
    section(region_General).isExpanded = true;
    scroll->position = rawValue(region_Quantize);
    settle();
    // The list is not on screen yet, so the request must be kept and not used up.
    EXPECT_EQ(scroll->position(), rawValue(region_Quantize));
    show();
    EXPECT_EQ(topOf("quantize"), 0);
    EXPECT_EQ(scroll->position(), noScrollPending);
    // The counter moves with each write to `position`: once for the request and once for the
    // reset.
    EXPECT_EQ(scroll->doScroll(), 2);
}

TEST_F(CollapsibleSections, OnScreenItScrollsAlsoToASectionThatIsJustOpening) {
    show();
    scroll->position = rawValue(region_Details);
    // The section opens after the request was made, so the scroll must still end at the right
    // place although the layout changes meanwhile.
    section(region_Details).isExpanded = true;
    finishAnimation();
    EXPECT_EQ(topOf("details"), 0);

    // `cell_Play` is not a section of this list. The request is cleared without moving anything.
    scroll->position = rawValue(cell_Play);
    settle();
    EXPECT_EQ(topOf("details"), 0);
    EXPECT_EQ(scroll->position(), noScrollPending);
}

TEST_F(CollapsibleSections, TheScrollCounterWraps) {
    // Writing `position` advances the counter even when the value stays the same, as in the second
    // and third round. After 99 it starts again at 0, while a negative count such as -5 simply
    // goes on to -4.
    for (const auto& [before, after] : {std::pair<Int, Int>{99, 0}, {-5, -4}, {noScrollPending, 7}}) {
        scroll->doScroll = before;
        scroll->position = noScrollPending;
        EXPECT_EQ(scroll->doScroll(), after);
    }
}

} // namespace
} // namespace zq::test
