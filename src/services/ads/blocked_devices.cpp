/*
 * Decides whether a device gets no advertising, by looking up its model in a fixed list. The
 * comparison takes the whole name and ignores case, so each spelling that a device may report
 * needs its own entry: TB-8304F1 and LENOVO TB-8304F1 are both listed, as are VECTOR10.1 and
 * VECTOR10_1. The answer depends on the model alone.
 */
#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

// These models see no advertising at all.
// clang-format off
constexpr const char* bannedModelType[] = {
    "THEA_UMTSDS", "XT1072", "XT1078", "G210Q", "Grand 5.5 HD II", "Grand_5_5_HD_II", "FORTUNA3G",
    "SM-G530H", "A390", "ADVANCE_L5", "ADVANCE L5", "TB-8304F1", "LENOVO TB-8304F1", "100071483",
    "MID_1089IPS", "MID-1089IPS-GD", "BLINK", "MOBICEL_BLINK", "100011886", "MOTIVATE_2", "EA211002", "X55",
    "B3-A30", "ICONIA B3-A30", "RAINBOW 2", "QLINK SCEPTER 8 TABLET", "SCEPTER 8 TABLET",
    "QLINK SCEPTER8_TABLET", "SCEPTER 8", "TM8066REV1", "M-SP10MXHA", "P1300-54-TT", "P1300-54-LH", "FS529",
    "ML-JI09", "NB326", "ML-JI09/NB326", "TRENDY", "TRENDY 2", "TRENDY_LITE", "TRENDY PLUS", "KL8889",
    "FS406", "FS406 STRATUS 5", "BQRU-4028", "BQ-4028 UP", "BQ-4028 UP!", "POP 4", "POP 4 PRO",
    "EGLMW1528I", "M9S-GO", "ORANGE NEVA START", "NEVA START", "SNNSHINE T1", "GT-P8110", "P8110",
    "GOOGLE NEXUS 10", "GT-P8110HAAXAR", "NEFFOS X20", "TP7071A", "TP7071C", "MT6761", "MEMORY PLUS",
    "FS528", "EGQ236BD", "REDMI GO", "PLANE_1551S_4G_PS1164ML", "PS1164ML", "PLANE_1551S_4G", "TECNO SC7S",
    "SC7S", "FENDY_DS", "ST1009", "TZ969", "IRBIS TZ969", "U6", "KBZY3-815 LH", "M-SP10MXHL", "MT8735",
    "TZ717", "SC7731C", "SP530", "GRIFFE T2", "DANEW DSLIDE 113", "DSLIDE_113", "DSLIDE_113_EEA",
    "VECTOR10.1", "VECTOR10_1", "DRA-LX5", "AMN-LX9", "AMN-LX1", "AMN-LX2", "AMN-LX3", "DUA-L22", "MYA-L22",
    "Y560-U02", "Y520-U22", "U304AA", "ACE", "ELITE J55", "ELITE_J55", "SM-G130H", "SM-G130HN", "SM-G130M",
    "SM-G130E", "SM-G130BT", "RUBY", "V3941", "ToOMMY2 PLUS", "KL6889B", "KL6889", "XT2163-1", "XT2163DL",
    "100011885", "RCT6513W87", "TA-1334", "TA-1351", "TA-1346", "TA-1338", "B1-850", "XT1685", "XT1687",
    "XT1684", "XT1686", "LM-X420", "LM-X410ASR", "X410ASR", "ZA8C0027US", "U318AA", "XT2029", "XT2029-1",
    "U705AC", "TB-7306F", "TB-7104F", "TA-1183", "TA-1179", "TA-1191", "TA-1188", "SM-N900", "SM-N9002",
    "SM-N9005", "SM-N9007", "SM-N9008", "SM-N9008S", "SM-N9008V", "SM-N9009", "SM-N9009V", "SM-N900A",
    "SM-N900K", "SM-N900L", "SM-N900P", "SM-N900R4", "SM-N900S", "SM-N900T", "SM-N900U", "SM-N900V",
    "SM-N900W8", "SM-N900X", "SM-N9000Q", "SM-N9006", "SM-9005", "Arrows Be4 Plus", "F-41B", "SM-T290",
    "SM-T295", "SM-J327R7", "Galaxy J3 POP", "XT2095-1", "XT2163-4", "XT-2163-4", "LENOVO TB-X306F",
    "Moto E(7)", "MOTO G PURE",
};
// clang-format on

}  // namespace

// Keeps no result, so each call reads the model and scans the list again. An empty model matches
// nothing, since no entry is empty.
bool ADMediationManager::IsDisenableDevice() {
  const std::string model = ToUpper(Device::Inst().model);
  // Both sides are put in upper case because some entries are mixed: Moto E(7) in the list matches
  // a device that reports moto e(7). Testing for equality keeps short entries such as U6 and ACE
  // from blocking longer names that contain them.
  return std::ranges::any_of(bannedModelType, [&](const char* banned) { return ToUpper(banned) == model; });
}
