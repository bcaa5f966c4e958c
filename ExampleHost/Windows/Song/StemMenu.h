/*
 * Declares a menu tied to one song window's document, holding the separator, the presenter and the
 * factory that its commands rely on. The sheet and the four-stem form can also be opened from
 * outside through public methods.
 */
#pragma once

#include "ExampleHost/Adapters/StemSeparation.h"
#include "ExampleHost/Windows/HostWindow.h"
#include "ZQApplication/StemSeparation/Commands/SourceSeparationCommandFactoryImpl.h"

#include <QMenu>

namespace zq::example {

/// The stem-separation commands of a song window, and switches that make them refuse.
class StemMenu final : public QMenu {
public:
    StemMenu(HostWindow& window, std::shared_ptr<SongDocument> document);

    void openSheet();
    void openFourStemForm();

    StemSeparator& separator() const { return *separator_; }

private:
    using Command = SourceSeparationCommandFactory::CommandPointer;

    Command sheetCommand();
    Command presetCommand(SourceSeparationPreset preset);
    void addCommand(QMenu& menu, const std::string& title, const std::function<Command()>& make);
    void addSwitch(const QString& title, bool& value);

    std::shared_ptr<SongDocument> document_;
    std::shared_ptr<StemSeparator> separator_;
    std::shared_ptr<SheetPresenter> presenter_;
    SourceSeparationCommandFactoryImpl factory_;
    // Members are destroyed in reverse order, so the subscriptions go first, while the factory,
    // presenter, separator and document still exist.
    Subscriptions subscriptions_;
};

} // namespace zq::example
