#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/View.h"

#include <string>
#include <vector>

// A grouped form: sections one below the other, each with its rows on a plate.
//
//     form({
//         formSection({row.toggle(invert, localized("Invert"), "invert")}, {.footer = formFooter(explanation)}),
//         formSection({...}, {.header = formHeader(localized("Range"))}),
//     });
//
// Whatever is hidden or empty takes no room and has no divider. Null widgets are left out.

namespace zq {

class Label;

/// The colour of the plate behind a section's rows.
struct ListRowBackgroundKey {
    static Color defaultValue() { return Color::contentBackground(); }
};
inline constexpr ListRowBackgroundKey listRowBackground;

struct ListRowSeparatorTintKey {
    static Color defaultValue() { return Color::separator().opacity(0.6); }
};
inline constexpr ListRowSeparatorTintKey listRowSeparatorTint;

/// Rows with dividers between them. A group is itself a row, so rows can be named, hidden or swapped together.
class RowGroup : public View<> {
public:
    explicit RowGroup(const std::vector<QWidget*>& rows = {});

    /// Discards the rows that it had.
    void setRows(const std::vector<QWidget*>& rows);
    void addRow(QWidget* row);

protected:
    void refresh() override { update(); }
    void paintEvent(QPaintEvent*) override;
};

/// A group of rows on a plate: the body of a section.
class RowPlate : public RowGroup {
public:
    /// Between the plate's edge and its rows. Headers and footers line up with it.
    static constexpr int inset = 10;

    explicit RowPlate(const std::vector<QWidget*>& rows = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct FormSectionOptions {
    QWidget* header = nullptr;
    QWidget* footer = nullptr;
};

class FormSection : public View<> {
public:
    explicit FormSection(const std::vector<QWidget*>& rows = {}, const FormSectionOptions& options = {});

    void setRows(const std::vector<QWidget*>& rows) { plate_->setRows(rows); }

private:
    RowPlate* plate_;
};

FormSection* formSection(const std::vector<QWidget*>& rows, const FormSectionOptions& options = {});
Label* formHeader(const std::string& text);
/// Small text that wraps.
Label* formFooter(const std::string& text = {});

inline constexpr int formSectionSpacing = 12;

/// Several sections that are named, hidden or swapped together.
QWidget* sectionGroup(const std::vector<QWidget*>& sections, int spacing = formSectionSpacing);
/// The sections at the top of whatever room it is given. Put it in a `scrollView` if it may not fit.
QWidget* form(const std::vector<QWidget*>& sections,
              const StackOptions& options = {.spacing = formSectionSpacing, .padding = 10});

} // namespace zq
