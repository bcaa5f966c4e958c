/*
 * Shows one assignment as a grid of captions and values, driven by a single table of lines. The
 * constructor builds a row per table entry and starts it at its placeholder. A notification then
 * brings the ID of a recent item, the repository looks up the assignment, and each line's function
 * turns it into text. The table and the value labels share their index, so their order must stay
 * the same.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnDebugPanelAssignmentDetailsView.h"

#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"
#include "ZQApplication/MIDILearn/Engine/AssignValueLabels.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Label.h"

#include <QGridLayout>

#include <array>

namespace zq {

namespace {

// One row of the grid. The function is called only with an assignment that was found, so it needs
// no check of its own.
struct Line {
    const char* identifier;
    /// A key of the host's string table.
    const char* label;
    // Has the shape of the real value, such as "-/-" for a pair, and returns when there is no
    // assignment to show.
    const char* placeholder;
    std::string (*value)(const CSAssignment&);
};

// Always writes two decimals with a point, whatever the locale: 0.5 becomes "0.50".
std::string twoDecimals(float value) {
    return QString::number(value, 'f', 2).toStdString();
}

auto midiBehavior(const CSAssignment& assignment) {
    return MIDILearnAssignmentMidiBehavior().behavior(assignment);
}

auto destination(const CSAssignment& assignment) {
    return MIDILearnAssignmentOrvidDestination().behavior(assignment);
}

// The order here is the order of the rows. The array size must match the number of entries: with
// too few, the rest would be filled with null pointers.
constexpr std::array<Line, 10> lines{{
    {"message", "MIDI message:", "-", [](const CSAssignment& a) { return a.valueChange(); }},
    {"touchRelease", "Touch/Release:", "-", [](const CSAssignment& a) { return a.touchRelease(); }},
    {"mode", "Mode:", "-", [](const CSAssignment& a) { return label(a.valueMode()); }},
    {"minMaxOnly", "Min/Max/maxOnly:", "-/-/-",
     [](const CSAssignment& a) {
         // A range of 0 to 127 with the flag set reads "0/127/true".
         return std::to_string(a.minMIDIValue()) + "/" + std::to_string(a.maxMIDIValue()) +
                (a.minMaxOnly() ? "/true" : "/false");
     }},
    {"format", "Format:", "-", [](const CSAssignment& a) { return label(a.valueFormat()); }},
    {"paramMinMax", "Param min/max:", "-/-",
     [](const CSAssignment& a) { return twoDecimals(a.paramMin()) + "/" + twoDecimals(a.paramMax()); }},
    {"multiply", "Multiply:", "-", [](const CSAssignment& a) { return twoDecimals(a.multiply()); }},
    {"midiBehaviorLabel", "MIDI Behavior:", "-",
     [](const CSAssignment& a) { return MIDILearnAssignmentMidiBehavior::menuLabel(midiBehavior(a)); }},
    {"orvidDestinationLabel", "Orvid Destination:", "-", [](const CSAssignment& a) { return label(destination(a)); }},
    {"orvidBehaviorLabel", "Orvid Behavior:", "-",
     [](const CSAssignment& a) {
         // This behaviour depends on the other two classifications, so both are worked out from
         // the same assignment first.
         return label(MIDILearnAssignmentOrvidBehavior().behavior(a, midiBehavior(a), destination(a)));
     }},
}};

} // namespace

MIDILearnDebugPanelAssignmentDetailsView::MIDILearnDebugPanelAssignmentDetailsView(
    std::shared_ptr<CSLearnRecentAssignments> assignmentsRepository)
    : assignmentsRepository_(std::move(assignmentsRepository)) {
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setHorizontalSpacing(12);
    for (int row = 0; const Line& line : lines) {
        // The grid layout gives the labels to this view as their parent, so the stored pointers do
        // not own them.
        Label* value = values_.emplace_back(new Label(line.placeholder));
        zqAccessibilityIdentifier(*value, line.identifier);
        grid->addWidget(new Label(Bundle::main().localizedString(line.label), {.color = Color::secondary()}), row, 0);
        grid->addWidget(value, row++, 1);
    }
    retain(NotificationCenter::defaultCenter().addObserver(
        midiLearnAssignmentDidUpdateNotification,
        [this](const Notification& notification) { assignmentDidUpdate(notification); }));
}

void MIDILearnDebugPanelAssignmentDetailsView::assignmentDidUpdate(const Notification& notification) {
    const auto entry = notification.userInfo.find(recentItemIdKey);
    // The pointer form of any_cast gives null for a value of another type instead of throwing. A
    // missing key and a wrong type are thus ignored alike, and the old values stay.
    const Uuid* id = entry == notification.userInfo.end() ? nullptr : std::any_cast<Uuid>(&entry->second);
    if (!id)
        return;
    const auto assignment = assignmentsRepository_->assignmentForId(*id);
    // The null check must come first, because typeid on a dereferenced null pointer throws. The
    // comparison is on the exact dynamic type, so a class derived from the null object would count
    // as a real assignment.
    const bool isMissing = !assignment || typeid(*assignment.get()) == typeid(CSAssignmentNullObject);
    for (std::size_t index = 0; index < lines.size(); ++index)
        values_[index]->setText(isMissing ? lines[index].placeholder : lines[index].value(*assignment));
}

} // namespace zq
