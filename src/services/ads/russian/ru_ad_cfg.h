#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

enum class RUAdType { Interstitial = 1, Rewarded = 2, Banner = 3 };

// A placement on one of the two networks.
struct RUADConfigData {
  int index = 0;
  std::string networkName;
  float eCPM = 0;  // expected revenue of a thousand impressions
  std::string ID;
};

// The three waterfalls, each with its best-paying placement first.
class RUADCfg : public Singleton<RUADCfg> {
 public:
  RUADCfg();

  // Each gives null past the end.
  const RUADConfigData* GetInterstitialDataByIndex(int index) const;
  const RUADConfigData* GetRewardedDataByIndex(int index) const;
  const RUADConfigData* GetBannerDataByIndex(int index) const;

 private:
  std::vector<RUADConfigData> m_pAllRUIntersitialCfg;
  std::vector<RUADConfigData> m_pAllRURVCfg;
  std::vector<RUADConfigData> m_pAllRUBannerCfg;
};
