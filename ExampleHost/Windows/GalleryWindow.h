#pragma once

#include "ExampleHost/Adapters/GalleryInteractor.h"
#include "ExampleHost/Windows/HostWindow.h"

namespace zq::example {

/// Every control over a live store, three times: for one item, for two that disagree, and for one that is locked.
class GalleryWindow final : public HostWindow {
public:
    explicit GalleryWindow(GalleryItems items = sampleGalleryItems());

    Document<GalleryItems>& document() const { return *document_; }

private:
    std::shared_ptr<Document<GalleryItems>> document_;
};

} // namespace zq::example
