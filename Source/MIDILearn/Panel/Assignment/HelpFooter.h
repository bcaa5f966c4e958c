#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <QLabel>

namespace zq {

/// A section's footer with a link to the help, written as "[label](address)". A backslash takes the meaning from the
/// character after it. Only `helpLink` ever becomes a link or is opened; everything else is shown as it stands.
class HelpFooter final : public View<QLabel> {
public:
    /// Observe what `markup` depends on.
    HelpFooter(std::string_view helpLink, std::function<std::string()> markup);

private:
    void refresh() override;

    QString helpLink_;
    std::function<std::string()> markup_;
};

} // namespace zq
