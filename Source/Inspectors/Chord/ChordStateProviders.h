#pragma once

#include "ZQApplication/Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "ZQApplication/Host/Chord/ZQMultiHarmonyManager.h"
#include "ZQApplication/Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

using ZQMultiHarmonyManagerMixedAndDisabledStateProvider = ManagerStateProvider<ZQMultiHarmonyManager, THarmonyParamID>;
using ZQMultiChordGroupMixedAndDisabledStateProvider =
    ManagerStateProvider<ZQMultiChordGroupManagerProtocol, TChordGroupParamID>;

} // namespace zq
