#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationCommandFactory.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// One stem on the sheet.
class StSpStem : public Observable {
public:
    StSpStem(SourceSeparationStem stem, bool selected, bool submixSelected)
        : id(stem), isSelected(this, selected), isSubmixSelected(this, submixSelected) {}

    bool operator==(const StSpStem& other) const { return id == other.id; }

    const SourceSeparationStem id;
    /// It becomes a track of its own.
    Published<bool> isSelected;
    /// It is part of the one track that mixes several stems.
    Published<bool> isSubmixSelected;
};

using StSpStems = std::vector<std::shared_ptr<StSpStem>>;

std::vector<SourceSeparationStem> idsOf(const StSpStems& stems);

/// The state of the stem-separation sheet. It holds no rules: those are `StSpViewController`'s.
class StSpViewModel : public Observable {
public:
    StSpViewModel();

    StSpStems stemsWhere(bool (*condition)(const StSpStem&)) const;
    StSpStems selectedStems() const;
    StSpStems unselectedStems() const;
    /// Empty while fewer than two stems are unselected.
    StSpStems submixStems() const;
    /// A group for each selected stem, then the submix if it is wanted.
    TrackGroups tracks() const;

    StSpStems stems;
    Published<bool> isSubmixVisible{this, true};
    Published<bool> isSubmixEnabled{this, false};
    Published<bool> isSubmixSelected{this, false};
    Published<bool> isSubmixMoreEnabled{this, false};
    Published<std::optional<std::string>> submixStemsDescription{this};
    Published<bool> canApply{this, true};
};

} // namespace zq
