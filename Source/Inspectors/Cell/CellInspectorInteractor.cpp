/*
 * Wires the cell inspector's store to the clip grid's notification and refreshes it on demand. A
 * notification only marks the store; the next `update()` reads the cell types, derives the visible
 * rows and then lets the base class update the parameters.
 */
#include "ZQApplication/Inspectors/Cell/CellInspectorInteractor.h"

namespace zq {

CellInspectorInteractor::CellInspectorInteractor(std::shared_ptr<VantriClipProperties> clipProperties,
                                                 std::shared_ptr<VantriClipRelativeProperties> clipPropertiesRelative,
                                                 SharedConverter clockAndLengthConverter,
                                                 std::shared_ptr<CellInspectorInteractorStrategy> interactorStrategy,
                                                 CellParameterVisibility parameterVisibility,
                                                 CellInspectorMenuEnumerators menuEnumerators,
                                                 NotificationCenter& notificationCenter)
    : clipProperties_(std::move(clipProperties)),
      clipPropertiesRelative_(std::move(clipPropertiesRelative)),
      clockAndLengthConverter_(std::move(clockAndLengthConverter)),
      interactorStrategy_(std::move(interactorStrategy)),
      parameterVisibility_(std::move(parameterVisibility)),
      menuEnumerators_(std::move(menuEnumerators)),
      clipGridObserver_(
          notificationCenter.addObserver(VantriMultiClipManagerDidUpdateNotification, [this] { setNeedsUpdate(); })) {
    // Runs in the body, once every member that the mappers may use has been initialised.
    setupParameters();
}

void CellInspectorInteractor::update() {
    if (!isUpdateDue())
        return;

    // Comes before the base update, so that parameters are not evaluated against the visibility
    // rules of the previous selection.
    refreshCellTypes();
    setMenuItemsNeedUpdate(CellParameterID::recording);
    DefaultParameterStore::update();
}

void CellInspectorInteractor::refreshCellTypes() {
    // Stored first, so that the `has...Cell()` answers and the visibility rules rest on the same
    // reading.
    cellTypes_ = clipProperties_->cellTypes();
    parameterVisibility_.update(cellTypes_, clipProperties_->isQuentaAvailable());
}

} // namespace zq
