/*
 * Keeps the current texts in one function-local static, which starts as the bare-number base class
 * and is swapped by `install` through `replaceScoped`.
 */
#include "ZQApplication/Host/Cell/ClipTexts.h"

namespace zq {
namespace {

std::shared_ptr<const ClipTexts>& currentTexts() {
    static auto texts = std::make_shared<const ClipTexts>();
    return texts;
}

} // namespace

std::shared_ptr<const ClipTexts> ClipTexts::current() {
    return currentTexts();
}

Subscription ClipTexts::install(std::shared_ptr<const ClipTexts> texts) {
    return replaceScoped(currentTexts(), std::move(texts));
}

} // namespace zq
