/*
 * Runs the separation commands behind one gate: `execute` checks the service and the memory, then
 * calls the command's own `internalExecute`. One command builds a sheet and presents it. The other
 * two open no sheet and go through `separate`, which names the mixed tracks and posts a job for
 * the given groups.
 */
#include "ZQApplication/StemSeparation/Commands/SourceSeparationCommands.h"

#include "ZQApplication/Platform/Assert.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/StemSeparation/StSpJob.h"
#include "ZQApplication/StemSeparation/Views/StSpMainView.h"

namespace zq {

namespace {

void separate(const TrackGroups& tracks, const std::shared_ptr<const SourceSeparationTexts>& texts,
              const std::shared_ptr<SourceSeparationService>& service) {
    // One title serves all mixed tracks and comes from the first group of two or more. For
    // {{vocals}, {bass, guitar}} that group is {bass, guitar}, which gets the submix title. The
    // job is a temporary, which is fine because `run` posts a copy of it.
    StSpJob{texts, service, stemGroupTitle(firstMultiStemGroup(tracks), *texts)}.run(tracks);
}

} // namespace

SourceSeparationCommandTemplate::SourceSeparationCommandTemplate(std::shared_ptr<SourceSeparationService> service,
                                                                 std::shared_ptr<const SourceSeparationInfo> info)
    : service_(std::move(service)), info_(std::move(info)) {}

bool SourceSeparationCommandTemplate::canExecute() const {
    // The service is used unchecked, so a command must never be built with a null one; the factory
    // returns null instead.
    return service_->isEnabled();
}

void SourceSeparationCommandTemplate::execute() {
    // Memory is tested only here, so a command whose `canExecute` is true may still do nothing.
    if (canExecute() && info_->hasEnoughMemory())
        internalExecute();
}

void SourceSeparationCommandTemplate::internalExecute() {
    // Not pure virtual, so a subclass without an override compiles and fails only when it is
    // executed.
    fatalError("Must override internalExecute()");
}

std::unique_ptr<Sheet> StSpViewBuilder::build() const {
    const auto presets = std::make_shared<StSpPresets>(*texts);
    const auto viewModel = std::make_shared<StSpViewModel>();
    // The controller's constructor loads the stored selection, so the view created next receives a
    // model that is already filled.
    const auto controller = std::make_shared<StSpViewController>(viewModel, presets, texts, service);
    auto view = std::make_unique<StSpMainView>(presets, controller, viewModel, service, colorProvider, texts);
    quickHelpAccess(view.get());
    return view;
}

SourceSeparationCommand::SourceSeparationCommand(std::shared_ptr<SourceSeparationService> service,
                                                 std::shared_ptr<const SourceSeparationInfo> info,
                                                 std::shared_ptr<SheetPresenter> presenter, StSpViewBuilder viewBuilder)
    : SourceSeparationCommandTemplate(std::move(service), std::move(info)),
      presenter_(std::move(presenter)),
      viewBuilder_(std::move(viewBuilder)) {}

void SourceSeparationCommand::internalExecute() {
    // The local copy keeps the presenter alive through the call, even if presenting the sheet
    // destroys this command.
    const auto presenter = presenter_;
    presenter->presentSheet(viewBuilder_.build());
}

SourceSeparationPresetCommand::SourceSeparationPresetCommand(std::shared_ptr<SourceSeparationService> service,
                                                             std::shared_ptr<const SourceSeparationInfo> info,
                                                             std::shared_ptr<const SourceSeparationTexts> texts,
                                                             SourceSeparationPreset presetID)
    : SourceSeparationCommandTemplate(std::move(service), std::move(info)),
      texts_(std::move(texts)),
      presetID_(presetID) {}

void SourceSeparationPresetCommand::internalExecute() {
    // The temporary presets live until the end of the statement, so the reference to their tracks
    // stays valid during the call.
    separate(StSpPresets(*texts_).preset(presetID_).tracks, texts_, service_);
}

SourceSeparationCustomCommand::SourceSeparationCustomCommand(std::shared_ptr<SourceSeparationService> service,
                                                             std::shared_ptr<const SourceSeparationInfo> info,
                                                             std::shared_ptr<const SourceSeparationTexts> texts,
                                                             TrackGroups tracks)
    : SourceSeparationCommandTemplate(std::move(service), std::move(info)),
      texts_(std::move(texts)),
      tracks_(std::move(tracks)) {}

void SourceSeparationCustomCommand::internalExecute() {
    // The tracks are copied into the job, not moved, so the command can be executed again.
    separate(tracks_, texts_, service_);
}

} // namespace zq
