/*
 * Puts a Done button below some content and shows its toolbar just while the environment says the
 * content is in a sheet.
 */
#include "ZQApplication/Controls/Presentation.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPushButton>

namespace zq {

QWidget* addDoneButtonToToolbarInSheet(QWidget* content, std::function<void()> action) {
    auto* done = new QPushButton(withoutMnemonics(localized("Done", "Button that closes a sheet")));
    applyControlStyle(*done);
    // The default looks up the window when clicked, because the button has not been placed in its
    // sheet yet at this point.
    QObject::connect(
        done, &QPushButton::clicked, action ? std::move(action) : [done] { done->window()->close(); });
    QWidget* toolbar = hStack({spacer(), done}, {.padding = 10});
    return bound(vStack({{content, 1}, toolbar}, {.spacing = 0}), {}, [toolbar] {
        isVisible(*toolbar, environment(*toolbar, presentationStyle) == PresentationStyle::sheet);
    });
}

} // namespace zq
