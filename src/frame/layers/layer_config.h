/*
 * Holds a table of screen records keyed by ELayerName and hands out copies, so changing a returned
 * record leaves the table as it was.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "frame/layers/layer_name.h"

enum class ELayerType { Default, BaseHome, FullWindow, Additive };

struct LayerConfig {
  ::ELayerName ELayerName = ::ELayerName::None;
  std::string Name;
  std::string Path;
  ELayerType DefaultLayerType = ELayerType::Default;
  ELayerType LayerType = ELayerType::Default;
};

class LayerUIConfig : public Singleton<LayerUIConfig> {
 public:
  // An empty record for a screen without an entry.
  static LayerConfig GetLayerConfigByName(ELayerName name) {
    // A plain find adds no empty entry for a missing name, as operator[] would.
    const auto found = Inst().AllLayerDic.find(name);
    return found == Inst().AllLayerDic.end() ? LayerConfig() : found->second;
  }

  std::map<ELayerName, LayerConfig> AllLayerDic;
};
