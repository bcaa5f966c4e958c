/*
 * Turns what parameter code tells its host, and the menus it offers, into plain lists of strings
 * that tests can compare. The log keeps undo, display and speech apart, so order is recorded
 * within each list but not between them.
 */
#pragma once

#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq::test {

using Texts = std::vector<std::string>;

/// Writes down what the host's undo transaction, value display and screen reader are told.
struct HostLog final : UndoTransaction, ParameterUpdatePublisher, AccessibilityAnnouncementService {
    void open() override { undo.push_back("open"); }
    void close() override { undo.push_back("close"); }
    std::string id() const override { return "HostLog"; }
    void changeParameter(const std::string& value, const std::string& delta) override {
        display.push_back(value + " " + delta);
    }
    void changeClockParameter(const SegmentedValue& value, ClockFormatterType, const std::string& id) override {
        // Logs just the identifier and the bars of a clock value; the other segments and the
        // formatter type do not show up in expectations.
        display.push_back("#" + id + " bar " + value.stringRepresentation().bars);
    }
    // Goes into the same list as the values, so a test can see after which value the update ended.
    void endUpdate() override { display.push_back("end"); }
    void announce(const std::string& text) override { spoken.push_back(text); }

    Texts undo;
    Texts display;
    Texts spoken;
};

/// The labels of a menu: containers end in ">" and are followed by their children, unlisted entries are in brackets.
inline Texts menuLabels(const std::vector<ParameterMenuItem>& entries) {
    Texts labels;
    for (const ParameterMenuItem& entry : entries) {
        const auto labelOf = [](const auto& kind) -> std::string {
            // The choice must be made at compile time, because the lambda is compiled for each
            // kind of entry and not all of them have a header. A missing header gives an empty
            // label, so such a container reads ">".
            if constexpr (requires { kind.header; })
                return kind.header.value_or("");
            else
                return kind.label;
        };
        const std::string label = std::visit(labelOf, entry) + (entry.children() ? ">" : "");
        // The brackets enclose the arrow too, as in "[Scale>]". The children of an unlisted
        // container are still listed after it.
        labels.push_back(entry.displayInMenu() ? label : "[" + label + "]");
        if (entry.children()) {
            for (const std::string& child : menuLabels(*entry.children()))
                labels.push_back(child);
        }
    }
    return labels;
}

} // namespace zq::test
