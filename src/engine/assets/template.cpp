/*
 * Keeps a builder function for each template path and runs it to make a tree of nodes. Loading a
 * template only looks the builder up; the nodes are made anew by each Instantiate.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace {

struct Registry : Singleton<Registry> {
  std::map<std::string, TemplateBuilder, std::less<>> builders;
};

}  // namespace

std::shared_ptr<Template> Template::Load(std::string_view path) {
  const auto& builders = Registry::Inst().builders;
  const auto found = builders.find(path);
  if (found == builders.end()) return nullptr;
  return std::make_shared<Template>(std::string(path.substr(path.rfind('/') + 1)), found->second);
}

Node& Template::Instantiate(Node& parent) const {
  auto root = std::make_unique<Node>(name_);
  // The tree is built before it is attached, so the parent never holds a half-built one.
  build_(*root);
  return parent.Attach(std::move(root));
}

std::vector<Sprite> Template::SpritesToPrepare() const {
  // Builds a throwaway copy and records which sprites the builder loads. The builder therefore
  // also runs for preparation, and must bear running more than once.
  SpriteRecorder recorder;
  Node aside(name_);
  build_(aside);
  std::vector<Sprite>& sprites = recorder.sprites;
  // Sorting by texture brings repeated ones together, as unique removes only neighbours. Each
  // picture is then decoded once.
  std::ranges::sort(sprites, std::less(), &Sprite::GetTexture);
  const auto repeated = std::ranges::unique(sprites, std::equal_to(), &Sprite::GetTexture);
  sprites.erase(repeated.begin(), repeated.end());
  // The list is moved out before the recorder ends, so an outer recorder does not receive these
  // sprites.
  return std::move(sprites);
}

void RegisterTemplate(std::string_view path, TemplateBuilder build) {
  Registry::Inst().builders[std::string(path)] = std::move(build);
}

bool HasTemplate(std::string_view path) { return Registry::Inst().builders.contains(path); }

Node* Instantiate(std::string_view path, Node& parent) {
  return Instantiate(LoadAsset<Template>(path), parent);
}

Node* Instantiate(const AssetHandle<Template>& handle, Node& parent) {
  // Holding the result keeps the template alive while it builds. The node returned belongs to the
  // parent.
  const auto loaded = handle.Result();
  return loaded ? &loaded->Instantiate(parent) : nullptr;
}
