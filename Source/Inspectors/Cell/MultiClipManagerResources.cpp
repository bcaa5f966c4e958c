/*
 * Gathers the host's objects for one inspector and fills in null objects, so that later code can
 * call both clip objects without checking.
 */
#include "ZQApplication/Inspectors/Cell/MultiClipManagerResources.h"

#include "ZQApplication/Host/Cell/VantriClipPropertiesNullObject.h"
#include "ZQApplication/Host/Cell/VantriClipRelativePropertiesNullObject.h"

namespace zq {

// Only the two clip objects are replaced when null. The collector, the delegate setter and the
// converter are stored as they come, so a null or empty one stays that way and the caller has to
// supply them.
MultiClipManagerResources::MultiClipManagerResources(std::shared_ptr<VantriClipProperties> properties,
                                                     std::shared_ptr<VantriClipRelativeProperties> relativeProperties,
                                                     std::shared_ptr<MessageCollector> collector,
                                                     DelegateSetter setDelegate,
                                                     std::shared_ptr<const ClockAndLengthConverter> clockConverter)
    : clipProperties(properties ? std::move(properties) : std::make_shared<VantriClipPropertiesNullObject>()),
      clipRelativeProperties(relativeProperties ? std::move(relativeProperties)
                                                : std::make_shared<VantriClipRelativePropertiesNullObject>()),
      cellInspectorMessageCollector(std::move(collector)),
      setCellInspectorMessageCollectorDelegate(std::move(setDelegate)),
      converter(std::move(clockConverter)) {}

} // namespace zq
