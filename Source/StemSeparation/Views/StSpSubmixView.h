#pragma once

#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/StemSeparation/Views/StSpSheetContext.h"

namespace zq {

/// The submix page, a second sheet over the first. It can only be left through Done, which Escape works too.
class StSpSubmixView : public Sheet {
public:
    StSpSubmixView(const StSpSheetContext& sheet, std::function<void()> closeSubmixView);
};

/// A row for each stem that does not become a track of its own.
class StSpSubmixFormContentView : public RowGroup {
public:
    explicit StSpSubmixFormContentView(StSpSheetContext sheet);

private:
    void refresh() override;

    StSpSheetContext sheet_;
    StSpStems shownStems_;
};

} // namespace zq
