#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host separates the audio; the library only chooses what to separate.

namespace zq {

/// The value 4 is not used.
enum class SourceSeparationStem : std::uint8_t { vocals, drums, bass, guitar, piano = 5, other };

enum class SourceSeparationPreset : std::uint8_t {
    aCapella,
    instrumental,
    vocalsInstrumental,
    vocalsDrumsHarmonics,
    vocalsDrumsBassHarmonics,
    allSingleStems,
};

enum class SourceSeparationModel : std::uint8_t { standard };

struct SongID {
    std::uint64_t value = 0;
};

using TGridID = std::int32_t;

struct JxGridLocation {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
};

using SourceSeparationStemsBridge = std::vector<SourceSeparationStem>;

/// One track that a separation makes.
struct SourceSeparationStemTrackBridge {
    std::string name{};
    /// An index into the host's palette.
    std::int32_t color = 0;
    std::int32_t icon = 0;
    SourceSeparationStemsBridge stems{};

    bool operator==(const SourceSeparationStemTrackBridge&) const = default;
};

using SourceSeparationStemTrackArrayBridge = std::vector<SourceSeparationStemTrackBridge>;

/// An observer of the host's own. The library only hands it to each new service.
class SourceSeparationNotification {
public:
    virtual ~SourceSeparationNotification() = default;
};

/// Separates one source.
class SourceSeparationService {
public:
    virtual ~SourceSeparationService() = default;

    virtual bool isEnabled() const = 0;
    virtual std::string getSourceTitle() const = 0;
    virtual void addObserver(std::weak_ptr<SourceSeparationNotification> observer) = 0;
    virtual bool removeObserver(const SourceSeparationNotification& observer) = 0;
    /// A sheet has appeared, so that the host can get ready while the user chooses.
    virtual void startProcess() = 0;
    virtual void cancel() = 0;
    virtual void separateStems(const SourceSeparationStemTrackArrayBridge& tracks) = 0;
};

class SourceSeparationServiceFactory {
public:
    virtual ~SourceSeparationServiceFactory() = default;

    virtual std::shared_ptr<SourceSeparationService>
    createServiceForArrange(SongID songID, std::int32_t folderID, SourceSeparationModel model,
                            std::weak_ptr<SourceSeparationNotification> notification) = 0;
    virtual std::shared_ptr<SourceSeparationService>
    createServiceForVantri(SongID songID, TGridID gridID, JxGridLocation sourceGridLocation,
                           SourceSeparationModel model, std::weak_ptr<SourceSeparationNotification> notification) = 0;
};

class SourceSeparationInfo {
public:
    virtual ~SourceSeparationInfo() = default;

    /// Whether the feature is offered at all.
    virtual bool isAvailable() const = 0;
    /// Asked before each run. Telling the user is up to the host.
    virtual bool hasEnoughMemory() const = 0;
};

} // namespace zq
