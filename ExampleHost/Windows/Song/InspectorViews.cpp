#include "ExampleHost/Windows/Song/InspectorViews.h"

#include "Platform/Views/Label.h"

namespace zq::example {

namespace {

QWidget* emptyView(const InspectorIdentifier& identifier) {
    return new Label(
        "This host has no settings for “" + identifier.name + "”.",
        {.font = Font::callout(), .color = Color::secondary(), .alignment = Qt::AlignCenter, .wraps = true});
}

} // namespace

QWidget* inspectorView(const Inspector& inspector) {
    return emptyView(inspector.viewModel->inspectorIdentifier);
}

} // namespace zq::example
