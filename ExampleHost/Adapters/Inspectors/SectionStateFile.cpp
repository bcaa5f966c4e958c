/*
 * Keeps which inspector sections are open in a JSON file between runs. The stored state is loaded
 * before an object exists, and the object then watches each section and saves the whole repository
 * after a change.
 */
#include "ExampleHost/Adapters/Inspectors/SectionStateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zq::example {

QString SectionStateFile::path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/inspector-sections.json";
}

std::shared_ptr<InspectorSectionRepository> SectionStateFile::load() {
    QFile file(path());
    if (!file.exists())
        return nullptr;
    try {
        // A file that cannot be opened takes the same way out as one with unusable content: a
        // warning, then null for the defaults.
        if (!file.open(QIODevice::ReadOnly))
            throw DecodingError(file.errorString().toStdString());
        const Json stored = Json::parse(file.readAll().toStdString());
        return std::make_shared<InspectorSectionRepository>(InspectorSectionRepository::decode(stored));
    } catch (const DecodingError& error) {
        qWarning("Using the default sections, because %s cannot be read: %s", qUtf8Printable(path()), error.what());
        return nullptr;
    }
}

SectionStateFile::SectionStateFile(std::shared_ptr<const InspectorSectionRepository> repository)
    : repository_(std::move(repository)) {
    // A change is announced before it is stored, so the saving waits for the queue's next turn.
    const auto saveSoon = [this](bool) { pendingSave_ = mainQueue().post([this] { save(); }); };
    // The first value of each section is dropped, so that only later changes lead to a save.
    for (const InspectorTag tag : allCases<InspectorTag>()) {
        for (const auto& section : repository_->sections({tag}))
            observers_.push_back(section->isExpanded.publisher().dropFirst().subscribe(saveSoon));
    }
}

// A change still waiting for its turn is written now, or it would be lost.
SectionStateFile::~SectionStateFile() {
    if (pendingSave_)
        save();
}

void SectionStateFile::save() {
    // Cancelled first, so no queued call reaches the object after the destructor has saved.
    pendingSave_.cancel();
    QDir().mkpath(QFileInfo(path()).path());
    // The old file is replaced only on commit, so a failed write leaves it intact.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(repository_->encode().serialize())) < 0 || !file.commit())
        qWarning("The open sections cannot be saved to %s: %s", qUtf8Printable(path()),
                 qUtf8Printable(file.errorString()));
}

} // namespace zq::example
