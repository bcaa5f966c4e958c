#pragma once

#include <memory>
#include <string>

class QWidget;

namespace zq {

/// Asks for the text that the host shows while the pointer is over nothing in particular.
inline const std::string kQuickHelpDefaultQuickHelpID = "DefaultQuickHelp";

/// In screen coordinates.
struct QuickHelpRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const QuickHelpRect&) const = default;
};

/// The host's display of short explanations. The library knows only their identifiers; the texts are the host's.
class QuickHelpHost {
public:
    virtual ~QuickHelpHost() = default;

    /// Where help about `view`, which may be null, belongs.
    virtual QuickHelpRect rectForView(const QWidget* view) const = 0;
    virtual void showQuickHelp(const std::string& quickHelpID, const QWidget* view, QuickHelpRect rect) = 0;
};

/// One for the process. Without it the two functions below do nothing.
void setQuickHelpHost(std::weak_ptr<QuickHelpHost> host);

QuickHelpRect QuickHelpRectForView(const QWidget* view);
void QuickHelpWithQuickHelpID(const std::string& quickHelpID, const QWidget* view, QuickHelpRect rect);

} // namespace zq
