/*
 * Builds the parts of an assignment form that change with its parameters. The footer variants all
 * end in the general `footer`, which binds a label to the observed parameters, and `byBehavior`
 * goes through `changing` in a similar way. Closures that read parameters capture a copy of
 * `AssignmentRows`, so a widget does not need the object that made it to stay alive. The section
 * classes only add style or layout to the widgets they are given.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"

#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"

namespace zq {

using enum MIDILearnAssignmentParameterID;

std::string AssignmentRows::stringValue(ID id) const {
    return parameter(id)->stringValue();
}

bool AssignmentRows::boolValue(ID id) const {
    return parameter(id)->boolValue();
}

OrvidBehavior AssignmentRows::selectedBehavior() const {
    // The selected value must be the number of a `Behavior`; the cast does not check it.
    return static_cast<OrvidBehavior>(parameter(selectedOrvidBehavior)->selectedValue());
}

QWidget* AssignmentRows::footer(std::initializer_list<ID> observed, std::function<std::string()> text) const {
    Label* label = formFooter();
    for (const ID id : observed) {
        // Each parameter gets a binding with its own copy of `text`, so a change of any one of
        // them reads the whole text again.
        bound(label, {parameter(id).get()}, [label, text] {
            label->setText(text());
            isVisible(*label, !label->text().isEmpty());
        });
    }
    return label;
}

QWidget* AssignmentRows::footer(ID id) const {
    return footer({id}, [*this, id] { return stringValue(id); });
}

QWidget* AssignmentRows::footerNamingControl(std::string format) const {
    // With the format "Sets %@" and a control called Volume, the footer reads "Sets Volume".
    return footer({orvidControlHeader},
                  [*this, format = std::move(format)] { return formatted(format, {stringValue(orvidControlHeader)}); });
}

QWidget* AssignmentRows::footerByInversion(std::string regular, std::string inverted) const {
    // The control's name is observed as well as the inversion, since both wordings may contain it.
    return footer({orvidControlHeader, invert}, [*this, regular = std::move(regular), inverted = std::move(inverted)] {
        return formatted(boolValue(invert) ? inverted : regular, {stringValue(orvidControlHeader)});
    });
}

QWidget* AssignmentRows::footerByBehavior(std::map<OrvidBehavior, std::string> formats) const {
    return footer({orvidControlHeader, selectedOrvidBehavior}, [*this, formats = std::move(formats)] {
        // A behavior without a format gives an empty text, which hides the footer.
        const auto format = formats.find(selectedBehavior());
        return format == formats.end() ? std::string() : formatted(format->second, {stringValue(orvidControlHeader)});
    });
}

QWidget* AssignmentRows::changing(std::initializer_list<ID> observed, std::function<ViewRecipe()> choose) const {
    auto* slot = new SwappedContent<ViewRecipe>(std::move(choose), &ViewRecipe::make);
    for (const ID id : observed)
        slot->observe(*parameter(id));
    return slot;
}

QWidget* AssignmentRows::byBehavior(std::function<ViewRecipe(const AssignmentRows&, OrvidBehavior)> choose) const {
    return changing({selectedOrvidBehavior},
                    [*this, choose = std::move(choose)] { return choose(*this, selectedBehavior()); });
}

AssignmentSection::AssignmentSection(const std::vector<QWidget*>& rows, const FormSectionOptions& options)
    : FormSection(rows, options) {
    midiLearnAssignmentEditSectionStyle(this);
}

AssignmentSections::AssignmentSections(const std::vector<QWidget*>& sections) {
    setLayout(vStackLayout({sectionGroup(sections)}));
}

QWidget* orvidProHeader() {
    return formHeader(localized("Orvid Pro"));
}

} // namespace zq
