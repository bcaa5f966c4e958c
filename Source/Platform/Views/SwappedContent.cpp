#include "ZQApplication/Platform/Views/SwappedContent.h"

#include "ZQApplication/Platform/Views/Stack.h"

namespace zq {

ContentSlot::ContentSlot() {
    setLayout(vStackLayout({}));
}

void ContentSlot::setContent(QWidget* content) {
    discard(std::exchange(content_, content));
    if (content) {
        layout()->addWidget(content);
        content->ensurePolished();
        // The layout would show it only on the queue's next turn, after one empty paint.
        if (!content->testAttribute(Qt::WA_WState_ExplicitShowHide))
            content->show();
        restoreFocusOrder(*this);
    }
    zq::isVisible(*this, content != nullptr);
}

} // namespace zq
