/*
 * Turns asset names into JSON paths, parses those resources and reads checked numbers from them.
 * The parsed tree lives only while the visit callback runs, so callers must copy out what they
 * need.
 */
#include "engine/scene/DataFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <cJSON.h>

#include <cmath>
#include <memory>

namespace eng
{

std::string dataFilePath(std::string_view folder, std::string_view name)
{
    std::string stem(name);
    const size_t slash = stem.find_last_of('/');
    const size_t dot = stem.find_last_of('.');
    // A dot counts as an extension only after the last slash: "v1.2/hero" has its dot at 2 and
    // slash at 4, so it stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        stem.resize(dot);
    std::string out(folder);
    if (!out.empty() && out.back() != '/')
        out += '/';
    return out + stem + ".json";
}

bool readJsonResource(const std::string& path, const std::function<void(const cJSON& root)>& visit)
{
    Resources& resources = Resources::shared();
    if (!resources.exists(path))
        return false;
    const std::string text = resources.readText(path);
    const char* end = nullptr;
    std::unique_ptr<cJSON, void (*)(cJSON*)> doc(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false),
                                                 cJSON_Delete);
    // A root that parses but is not an object, such as an array, is rejected as damaged too.
    if (!doc || !cJSON_IsObject(doc.get()))
    {
        const long offset = end && end >= text.data() ? long(end - text.data()) : 0;
        ENG_LOGW("%s: damaged JSON near byte %ld; its defaults are used", path.c_str(), offset);
        return false;
    }
    visit(*doc);
    return true;
}

// On failure out is untouched, so a caller can preset its default. A number too large for a double
// parses as infinite and is refused.
bool jsonNumber(const cJSON& object, const char* key, double& out)
{
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(&object, key);
    if (!cJSON_IsNumber(v) || !std::isfinite(v->valuedouble))
        return false;
    out = v->valuedouble;
    return true;
}

} // namespace eng
