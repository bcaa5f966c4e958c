#pragma once

#include "ZQApplication/Host/Cell/VantriClipProperties.h"
#include "ZQApplication/Inspectors/Playback/DefaultValuesTitles.h"

#include <memory>

namespace zq {

/// Reads and writes the name that a cell inspector shows, and tells whether it edits the defaults.
class CellInspectorInteractorStrategy {
public:
    virtual ~CellInspectorInteractorStrategy() = default;

    virtual bool showsDefaultValues() const = 0;
    virtual std::string name() const = 0;
    virtual void setName(const std::string& name) = 0;
};

/// The host's title for the selected cells.
class RegularCellInspectorInteractorStrategy final : public CellInspectorInteractorStrategy {
public:
    explicit RegularCellInspectorInteractorStrategy(std::shared_ptr<VantriClipProperties> clipProperties)
        : clipProperties_(std::move(clipProperties)) {}

    bool showsDefaultValues() const override { return false; }
    std::string name() const override { return clipProperties_->titleForEditing(false); }
    void setName(const std::string& name) override { clipProperties_->setClipName(name); }

private:
    std::shared_ptr<VantriClipProperties> clipProperties_;
};

/// "Audio" or "MIDI", which cannot be renamed.
class DefaulValuesCellInspectorInteractorStrategy final : public CellInspectorInteractorStrategy {
public:
    explicit DefaulValuesCellInspectorInteractorStrategy(std::shared_ptr<VantriClipProperties> clipProperties)
        : clipProperties_(std::move(clipProperties)) {}

    bool showsDefaultValues() const override { return true; }
    std::string name() const override { return titles_.title(clipProperties_->cellType() == JxCellType::audio); }
    void setName(const std::string&) override {}

private:
    std::shared_ptr<VantriClipProperties> clipProperties_;
    DefaultValuesTitles titles_;
};

} // namespace zq
