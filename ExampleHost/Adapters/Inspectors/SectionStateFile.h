#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"

#include <QString>

namespace zq::example {

/// Keeps which sections are open from one run to the next. While it lives, it saves the repository soon after each
/// change. The file is replaced in one step, so a crash never leaves half of it.
class SectionStateFile {
public:
    /// In the user's configuration folder.
    static QString path();
    /// Null when nothing is stored, and also, after a one-line warning, when the file is damaged.
    static std::shared_ptr<InspectorSectionRepository> load();

    explicit SectionStateFile(std::shared_ptr<const InspectorSectionRepository> repository);
    SectionStateFile(const SectionStateFile&) = delete;
    ~SectionStateFile();

private:
    void save();

    std::shared_ptr<const InspectorSectionRepository> repository_;
    Subscriptions observers_;
    Subscription pendingSave_;
};

} // namespace zq::example
