#pragma once

#include "ZQApplication/Host/SheetPresenter.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationCommandFactory.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"
#include "ZQApplication/Host/ZQColorPaletteProvider.h"

namespace zq {

/// A separation command runs when its service is enabled and memory suffices, and is silent otherwise.
class SourceSeparationCommandTemplate : public ConditionalCommand {
public:
    SourceSeparationCommandTemplate(std::shared_ptr<SourceSeparationService> service,
                                    std::shared_ptr<const SourceSeparationInfo> info);

    bool canExecute() const override;
    void execute() override;

protected:
    virtual void internalExecute();

    std::shared_ptr<SourceSeparationService> service_;
    std::shared_ptr<const SourceSeparationInfo> info_;
};

/// Assembles a sheet over a fresh model. The sheet owns all that it is made of.
struct StSpViewBuilder {
    std::unique_ptr<Sheet> build() const;

    std::shared_ptr<SourceSeparationService> service{};
    std::shared_ptr<const ZQColorPaletteProvider> colorProvider{};
    std::shared_ptr<const SourceSeparationTexts> texts{};
};

/// Opens the sheet.
class SourceSeparationCommand final : public SourceSeparationCommandTemplate {
public:
    SourceSeparationCommand(std::shared_ptr<SourceSeparationService> service,
                            std::shared_ptr<const SourceSeparationInfo> info, std::shared_ptr<SheetPresenter> presenter,
                            StSpViewBuilder viewBuilder);

private:
    void internalExecute() override;

    std::shared_ptr<SheetPresenter> presenter_;
    StSpViewBuilder viewBuilder_;
};

/// Separates into the tracks of a preset.
class SourceSeparationPresetCommand final : public SourceSeparationCommandTemplate {
public:
    SourceSeparationPresetCommand(std::shared_ptr<SourceSeparationService> service,
                                  std::shared_ptr<const SourceSeparationInfo> info,
                                  std::shared_ptr<const SourceSeparationTexts> texts, SourceSeparationPreset presetID);

private:
    void internalExecute() override;

    std::shared_ptr<const SourceSeparationTexts> texts_;
    SourceSeparationPreset presetID_;
};

/// Separates into tracks of the host's choice.
class SourceSeparationCustomCommand final : public SourceSeparationCommandTemplate {
public:
    SourceSeparationCustomCommand(std::shared_ptr<SourceSeparationService> service,
                                  std::shared_ptr<const SourceSeparationInfo> info,
                                  std::shared_ptr<const SourceSeparationTexts> texts, TrackGroups tracks);

private:
    void internalExecute() override;

    std::shared_ptr<const SourceSeparationTexts> texts_;
    TrackGroups tracks_;
};

} // namespace zq
