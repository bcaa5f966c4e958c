#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <memory>
#include <string>

namespace zq {

class LowHighNoteModel;
class SimpleNoteSelectionView;

/// Both notes of a range above a chooser that edits the selected one.
class LowHighNoteEdit : public View<> {
public:
    /// `title` is only spoken.
    explicit LowHighNoteEdit(std::shared_ptr<LowHighNoteModel> lowHighNoteModel, const std::string& title = {});

    QSize sizeHint() const override;

protected:
    void refresh() override;
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    std::shared_ptr<LowHighNoteModel> model_;
    SimpleNoteSelectionView* chooser_;
};

} // namespace zq
