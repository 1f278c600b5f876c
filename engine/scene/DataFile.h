#pragma once
// Our own small JSON files that stand beside the game's asset names: the asset "a/b.skel" is
// described by "<folder>/a/b.json" under the resource folder ("skeletons/", "particles/",
// "models/"), as layouts are by "layouts/".

#include <functional>
#include <string>
#include <string_view>

struct cJSON;

namespace eng
{

/// "<folder>/<name without its last extension>.json".
std::string dataFilePath(std::string_view folder, std::string_view name);

/// Reads and parses a JSON resource and hands its root object to visit. False without a call
/// when the file is missing (the caller logs that as it sees fit) or damaged (logged here with
/// the byte where reading stopped).
bool readJsonResource(const std::string& path, const std::function<void(const cJSON& root)>& visit);

/// A finite number field of an object; false when absent or not a finite number.
bool jsonNumber(const cJSON& object, const char* key, double& out);

} // namespace eng
