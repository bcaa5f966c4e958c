#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentParameterID.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/ViewRecipe.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <map>

namespace zq {

using OrvidBehavior = MIDILearnAssignmentOrvidBehavior::Behavior;

/// Makes the rows over one assignment's parameters, and the footers and changing content that follow them.
struct AssignmentRows : ParameterRows {
    using ID = MIDILearnAssignmentParameterID;
    using ParameterRows::ParameterRows;

    std::string stringValue(ID id) const;
    bool boolValue(ID id) const;
    OrvidBehavior selectedBehavior() const;

    /// A footer that says `text()`, read again whenever one of `observed` changes. It takes no room while it is empty.
    QWidget* footer(std::initializer_list<ID> observed, std::function<std::string()> text) const;
    /// Says what that parameter says.
    QWidget* footer(ID id) const;
    /// In these three, "%@" stands for the name of the application's control.
    QWidget* footerNamingControl(std::string format) const;
    QWidget* footerByInversion(std::string regular, std::string inverted) const;
    QWidget* footerByBehavior(std::map<OrvidBehavior, std::string> formats) const;

    /// Shows what `choose()` answers, asked again whenever one of `observed` changes.
    QWidget* changing(std::initializer_list<ID> observed, std::function<ViewRecipe()> choose) const;
    QWidget* byBehavior(std::function<ViewRecipe(const AssignmentRows&, OrvidBehavior)> choose) const;
};

/// A form section in the panel's style.
class AssignmentSection : public FormSection {
public:
    explicit AssignmentSection(const std::vector<QWidget*>& rows, const FormSectionOptions& options = {});
};

/// Sections that come and go together.
class AssignmentSections : public View<> {
public:
    explicit AssignmentSections(const std::vector<QWidget*>& sections);
};

/// The header of the sections about the application's side of an assignment.
QWidget* orvidProHeader();

} // namespace zq
