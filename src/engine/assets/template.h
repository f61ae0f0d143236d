#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

class Node;

// Builds a tree on `root`, which is not in the scene yet: nothing wakes before every field is filled.
using TemplateBuilder = std::function<void(Node& root)>;

// The asset that a registered builder stands for.
class Template : public Asset {
 public:
  static std::shared_ptr<Template> Load(std::string_view path);

  Template(std::string name, TemplateBuilder build) : name_(std::move(name)), build_(std::move(build)) {}

  // The new last child of `parent`, named after the last part of the template's path.
  Node& Instantiate(Node& parent) const;
  // What a build asks for, found by building once aside, so that a window can decode it ahead.
  std::vector<Sprite> SpritesToPrepare() const override;

 private:
  std::string name_;
  TemplateBuilder build_;
};

void RegisterTemplate(std::string_view path, TemplateBuilder build);
bool HasTemplate(std::string_view path);

// Null when there is no such template, or its load is not done.
Node* Instantiate(std::string_view path, Node& parent);
Node* Instantiate(const AssetHandle<Template>& handle, Node& parent);
