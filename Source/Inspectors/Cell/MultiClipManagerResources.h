#pragma once

#include "ZQApplication/Host/Cell/VantriClipProperties.h"
#include "ZQApplication/Host/Cell/VantriClipRelativeProperties.h"
#include "ZQApplication/Host/ChangeMessageDelegates.h"
#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/Host/MessageCollector.h"

#include <functional>
#include <memory>

namespace zq {

/// What the host hands over to have one cell inspector built.
struct MultiClipManagerResources {
    /// Called once, while the inspector is built. The delegate may be gone at any time after that.
    using DelegateSetter = std::function<void(std::weak_ptr<DisplayPreferencesDidChangeMessageCollectorDelegate>)>;

    /// The two clip objects may be null: null objects then take their place.
    MultiClipManagerResources(std::shared_ptr<VantriClipProperties> clipProperties,
                              std::shared_ptr<VantriClipRelativeProperties> clipRelativeProperties,
                              std::shared_ptr<MessageCollector> cellInspectorMessageCollector,
                              DelegateSetter setCellInspectorMessageCollectorDelegate,
                              std::shared_ptr<const ClockAndLengthConverter> converter);

    std::shared_ptr<VantriClipProperties> clipProperties;
    std::shared_ptr<VantriClipRelativeProperties> clipRelativeProperties;
    /// Asked to deliver its messages before each update. It serves this one inspector.
    std::shared_ptr<MessageCollector> cellInspectorMessageCollector;
    DelegateSetter setCellInspectorMessageCollectorDelegate;
    std::shared_ptr<const ClockAndLengthConverter> converter;
};

} // namespace zq
