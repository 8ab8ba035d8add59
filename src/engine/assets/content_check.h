#pragma once
// The content check: reads every scene, template, material and property clip under an assets folder and
// reports what the game would trip over: an unknown component, field or event, a value of the wrong kind, a
// dangling reference, a missing resource. It builds no objects and runs no component code beyond Describe.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// One line per problem, naming the file; empty when the content is sound. Resources::Root is the folder
/// while it runs, and is put back after.
std::vector<std::string> CheckContent(const std::filesystem::path& assetsFolder);

/// A check of files that other modules read (models and the clip events inside them). It gets the folder and
/// every event name that some component declares.
using ContentCheck = std::function<void(const std::filesystem::path& folder, const std::set<std::string>& events,
                                        std::vector<std::string>& problems)>;
void AddContentCheck(ContentCheck check);

}  // namespace engine
