/*
 * Builds sections, stores them as JSON, compares them and looks them up by id. A section goes out
 * through encode as four members, and decode reads the same four back. Visibility is left out of
 * the JSON, so a decoded section starts visible. A failed lookup answers with a null section, so
 * callers can use the result without a null check.
 */
#include "ZQApplication/Inspectors/Framework/InspectorSection.h"

namespace zq {

InspectorSection::InspectorSection(InspectorSectionID sectionID, std::string sectionName, std::string identifier,
                                   bool expanded)
    : id(sectionID), name(std::move(sectionName)) {
    // These two fields belong to the base class, so they are set here and not in the initializer
    // list.
    accessibilityIdentifier = std::move(identifier);
    isExpanded = expanded;
}

std::shared_ptr<InspectorSection> InspectorSection::nullObject() {
    return std::make_shared<InspectorSection>(InspectorSectionID::nullObject, "nullObject", "nullObject", false);
}

Json InspectorSection::encode() const {
    return Json(Json::Object{
        {"id", Json(Number(rawID()))},
        {"name", Json(name)},
        {"accessibilityIdentifier", Json(accessibilityIdentifier)},
        {"isExpanded", Json(isExpanded())},
    });
}

std::shared_ptr<InspectorSection> InspectorSection::decode(const Json& json) {
    const Int storedID = json.member("id").asInteger();
    // A number that matches no case stops the decode before a section is built.
    const auto id = caseWithRawValue<InspectorSectionID>(storedID);
    if (!id)
        throw DecodingError("There is no section with the id " + std::to_string(storedID) + ".");
    const std::string& name = json.member("name").asString();
    const std::string& identifier = json.member("accessibilityIdentifier").asString();
    return std::make_shared<InspectorSection>(*id, name, identifier, json.member("isExpanded").asBool());
}

std::string InspectorSection::debugDescription() const {
    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    return "\nID: " + std::string(caseName(id)) + ", Name: " + name + ", AXID: " + accessibilityIdentifier +
           ", isVisible: " + text(isVisible()) + " , isExpanded: " + text(isExpanded());
}

// Visibility counts here although it is not stored: a hidden section and its decoded copy differ,
// because the copy has the default true.
bool InspectorSection::operator==(const InspectorSection& other) const {
    return id == other.id && name == other.name && accessibilityIdentifier == other.accessibilityIdentifier &&
           isVisible() == other.isVisible() && isExpanded() == other.isExpanded();
}

std::shared_ptr<InspectorSection> findSection(const InspectorSections& sections, InspectorSectionID id) {
    // The projection reads the id through each pointer, so the list must hold no null pointers.
    const auto found = std::ranges::find(sections, id, &InspectorSection::id);
    return found != sections.end() ? *found : InspectorSection::nullObject();
}

} // namespace zq
