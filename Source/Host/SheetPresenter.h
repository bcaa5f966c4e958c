#pragma once

#include <memory>

namespace zq {

class Sheet;

/// Decides which of the host's windows a sheet belongs to; `Sheet::present` does the rest.
class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;

    virtual void presentSheet(std::unique_ptr<Sheet> view) = 0;
};

} // namespace zq
