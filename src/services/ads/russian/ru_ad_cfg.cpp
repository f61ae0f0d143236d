#include "services/ads/russian/ru_ad_cfg.h"

#include <span>

#include "config/config.h"
#include "engine/core/strings.h"

namespace {

constexpr const char* kYandex = "Yandex";
constexpr const char* kMyTarget = "Mytarget";

struct Placement {
  float ecpm;
  const char* network;
};

constexpr Placement kFullScreen[] = {
    {8, kYandex},   {7, kYandex},     {6, kMyTarget}, {5.5, kYandex}, {5, kMyTarget},  {4.5, kYandex},
    {4, kYandex},   {3.5, kMyTarget}, {3, kYandex},   {2.5, kYandex}, {2, kMyTarget},  {1.6, kYandex},
    {1.3, kYandex}, {1, kMyTarget},   {0.8, kYandex}, {0.6, kYandex}, {0.4, kMyTarget}};
constexpr Placement kBanner[] = {{4, kYandex},   {3, kYandex},     {2.5, kMyTarget}, {2, kYandex},
                                 {1.7, kYandex}, {1.5, kMyTarget}, {1.2, kYandex},   {1, kMyTarget},
                                 {0.8, kYandex}, {0.6, kYandex},   {0.4, kMyTarget}, {0.3, kYandex},
                                 {0.2, kYandex}, {0.1, kMyTarget}};

// The setting holds the rows' ids in order, between spaces.
std::vector<RUADConfigData> Waterfall(std::span<const Placement> placements, const std::string& setting) {
  std::vector<std::string_view> ids = Split(Config::Inst().Text(setting), ' ');
  ids.resize(placements.size());
  std::vector<RUADConfigData> rows;
  for (const Placement& each : placements) {
    rows.push_back({static_cast<int>(rows.size()), each.network, each.ecpm, std::string(ids[rows.size()])});
  }
  return rows;
}

const RUADConfigData* RowAt(const std::vector<RUADConfigData>& rows, int index) {
  return index < std::ssize(rows) ? &rows[index] : nullptr;
}

}  // namespace

RUADCfg::RUADCfg()
    : m_pAllRUIntersitialCfg(Waterfall(kFullScreen, "ads.ru_interstitial_ids")),
      m_pAllRURVCfg(Waterfall(kFullScreen, "ads.ru_rewarded_ids")),
      m_pAllRUBannerCfg(Waterfall(kBanner, "ads.ru_banner_ids")) {}

const RUADConfigData* RUADCfg::GetInterstitialDataByIndex(int index) const {
  return RowAt(m_pAllRUIntersitialCfg, index);
}

const RUADConfigData* RUADCfg::GetRewardedDataByIndex(int index) const { return RowAt(m_pAllRURVCfg, index); }

const RUADConfigData* RUADCfg::GetBannerDataByIndex(int index) const {
  return RowAt(m_pAllRUBannerCfg, index);
}
