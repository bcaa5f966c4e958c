#pragma once

#include "ZQApplication/StemSeparation/Views/StSpSheetContext.h"
#include "ZQApplication/StemSeparation/Views/StemControls.h"

namespace zq {

/// A stem's row on the sheet: ticked, the stem becomes a track of its own.
class StSpStemView : public View<> {
public:
    StSpStemView(StSpSheetContext sheet, std::shared_ptr<StSpStem> stem);

private:
    void refresh() override;

    StSpSheetContext sheet_;
    std::shared_ptr<StSpStem> stem_;
    StSpIconView* icon_;
    StSpCheckBox* checkBox_;
};

/// The submix's row on the sheet, with what the submix holds and a button to change that.
class StSpSubmixEntryView : public View<> {
public:
    StSpSubmixEntryView(StSpSheetContext sheet, std::function<void()> openSubmixView);

private:
    void refresh() override;

    StSpSheetContext sheet_;
    StSpIconView* icon_;
    Label* title_;
    Label* description_;
    /// The title over the description.
    QWidget* texts_ = nullptr;
    QAbstractButton* moreButton_;
    StSpCheckBox* checkBox_;
};

/// A stem's row on the submix page. The first row takes the focus half a second after it appears.
class StSpStemInSubmixView : public View<> {
public:
    StSpStemInSubmixView(StSpSheetContext sheet, std::shared_ptr<StSpStem> stem);

private:
    void refresh() override;
    void showEvent(QShowEvent*) override;

    StSpSheetContext sheet_;
    std::shared_ptr<StSpStem> stem_;
    StSpCheckBox* checkBox_;
    Subscription delayedFocus_;
};

} // namespace zq
