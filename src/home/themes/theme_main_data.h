#pragma once

#include <map>
#include <vector>

#include "frame/save/record_fields.h"
#include "home/themes/theme_types.h"

// The theme items that the player uses and owns.
struct ThemeMainData {
  int m_nGameBgType = 0;
  int m_nCardFaceType = 0;
  int m_nCardBgType = 0;
  int m_nGameEffectType = 0;
  int m_nCardClickEffectType = 0;
  // Bought or won, in the order obtained. Free items are not listed.
  std::vector<int> m_pGameBgUnlocked;
  std::vector<int> m_pCardFaceUnlocked;
  std::vector<int> m_pCardBgUnlocked;
  std::vector<int> m_pGameEffectUnlocked;
  std::vector<int> m_pCardClickEffectUnlocked;
  std::map<int, bool> m_pGameBgShowRed;  // by background: true until the player has looked at it

  RECORD_FIELDS(m_nGameBgType, m_nCardFaceType, m_nCardBgType, m_nGameEffectType, m_nCardClickEffectType,
                m_pGameBgUnlocked, m_pCardFaceUnlocked, m_pCardBgUnlocked, m_pGameEffectUnlocked,
                m_pCardClickEffectUnlocked, m_pGameBgShowRed)
  bool Repair();

  // The two fields of one kind of item; both null for an unknown kind.
  struct Shelf {
    int* selected = nullptr;
    std::vector<int>* unlocked = nullptr;
  };
  Shelf ShelfOf(EThemeType type);
};
