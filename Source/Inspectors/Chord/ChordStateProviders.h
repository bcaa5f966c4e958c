#pragma once

#include "Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "Host/Chord/ZQMultiHarmonyManager.h"
#include "Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

using ZQMultiHarmonyManagerMixedAndDisabledStateProvider = ManagerStateProvider<ZQMultiHarmonyManager, THarmonyParamID>;
using ZQMultiChordGroupMixedAndDisabledStateProvider =
    ManagerStateProvider<ZQMultiChordGroupManagerProtocol, TChordGroupParamID>;

} // namespace zq
