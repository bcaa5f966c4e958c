#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>

#include <optional>

namespace zq {

/// Holds one widget at a time, and takes no room while it holds none.
class ContentSlot : public View<> {
public:
    ContentSlot();

    QWidget* content() const { return content_; }
    /// The previous content is discarded. `content` may be null.
    void setContent(QWidget* content);

private:
    QPointer<QWidget> content_;
};

/// Content that is built from a key and built anew only when the key changes. Observe what the key depends on.
template <class Key>
class SwappedContent : public ContentSlot {
public:
    SwappedContent(std::function<Key()> key, std::function<QWidget*(const Key&)> build)
        : key_(std::move(key)), build_(std::move(build)) {}

protected:
    void refresh() override {
        if (Key key = key_(); !shownKey_ || !(*shownKey_ == key)) {
            shownKey_ = key;
            setContent(build_(key));
        }
    }

private:
    std::function<Key()> key_;
    std::function<QWidget*(const Key&)> build_;
    std::optional<Key> shownKey_;
};

} // namespace zq
