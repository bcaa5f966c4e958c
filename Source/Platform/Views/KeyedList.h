#pragma once

#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPixmap>

namespace zq {

/// Rows of one height, one below the other, each of which keeps its widget for as long as its key is in the list.
/// Changes can be animated: rows slide to their new places, and fade in and out.
class KeyedList : public View<> {
public:
    struct Key {
        std::string identifier;
        /// What the row's widget is bound to, if anything: another model needs another widget.
        const void* model = nullptr;

        auto operator<=>(const Key&) const = default;
    };

    KeyedList(int rowHeight, int spacing);

    /// `makeRow` gets the index of each key that is new. Equal keys are matched up in order.
    void setKeys(const std::vector<Key>& keys, const std::function<QWidget*(std::size_t)>& makeRow,
                 Duration animation = {});

    std::size_t count() const { return rows_.size(); }
    /// Null when there is no such row.
    QWidget* rowAt(std::size_t index) const { return index < rows_.size() ? rows_[index].widget : nullptr; }
    /// Where the row is once it has stopped moving.
    QRect restingRect(std::size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    struct Row {
        Key key;
        QWidget* widget;
        int startY;
    };
    /// The last look of a row that was removed.
    struct Ghost {
        QPoint position;
        QPixmap picture;
    };

    void arrange();

    int rowHeight_;
    int spacing_;
    std::vector<Row> rows_;
    std::vector<Ghost> ghosts_;
    AnimatedValue progress_{1, [this] { arrange(); }};
};

} // namespace zq
