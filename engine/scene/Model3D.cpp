#include "engine/scene/Model3D.h"

#include "engine/base/Log.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Transform.h"

#include <cJSON.h>

#include <cmath>
#include <vector>

namespace eng
{
namespace
{

constexpr Vec3 kNormals[Model3D::kFaceCount] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
constexpr double kMaxBox = 1e6;

} // namespace

Model3D* Model3D::create(std::string_view modelFile)
{
    return makeObject<Model3D>(modelFile);
}

bool Model3D::init(std::string_view modelFile)
{
    modelFile_ = modelFile;
    setAnchor({0.5f, 0.5f});
    const std::string path = dataFilePath("models", modelFile);
    bool good = false;
    readJsonResource(path,
                     [&](const cJSON& root)
                     {
                         const cJSON* size = cJSON_GetObjectItemCaseSensitive(&root, "size");
                         const cJSON* faces = cJSON_GetObjectItemCaseSensitive(&root, "faces");
                         if (!cJSON_IsArray(size) || cJSON_GetArraySize(size) != 3 || !cJSON_IsArray(faces) ||
                             cJSON_GetArraySize(faces) != kFaceCount)
                             return;
                         double v[3];
                         int i = 0;
                         for (const cJSON* e = size->child; e; e = e->next, ++i)
                         {
                             if (!cJSON_IsNumber(e) || !std::isfinite(e->valuedouble) || e->valuedouble < 0)
                                 return;
                             v[i] = std::min(e->valuedouble, kMaxBox);
                         }
                         std::array<std::string, kFaceCount> names;
                         i = 0;
                         for (const cJSON* e = faces->child; e; e = e->next, ++i)
                         {
                             if (!cJSON_IsString(e))
                                 return;
                             names[size_t(i)] = e->valuestring;
                         }
                         box_ = {float(v[0]), float(v[1]), float(v[2])};
                         faces_ = std::move(names);
                         good = true;
                     });
    if (!good)
        logOnce("Model3D " + path, LogLevel::Warn,
                "Model3D: model '" + modelFile_ + "' has no usable file " + path + " (a \"size\" of 3 numbers and 6 " +
                    "\"faces\"); an empty model is used");
    loaded_ = good;
    setContentSize({box_.x, box_.y});
    return true;
}

std::string Model3D::describe() const
{
    const int front = frontFace();
    std::string out = "model=\"" + modelFile_ + "\"";
    if (!texture_.empty())
        out += " texture=\"" + texture_ + "\"";
    out += formatString(" front=%d", front);
    if (loaded_)
        out += " frame=\"" + faces_[size_t(front)] + "\"";
    return out;
}

void Model3D::paint(PictureSurface& surface) const
{
    const Size size = contentSize();
    const int front = frontFace();
    const std::string caption =
        loaded_ ? formatString("front=%d %s", front, faces_[size_t(front)].c_str()) : "model=\"" + modelFile_ + "\"";
    paintMarker(surface, {anchor().x * size.width, anchor().y * size.height}, caption);
}

const std::string& Model3D::faceFrame(int face) const
{
    static const std::string kNone;
    return face >= 0 && face < kFaceCount ? faces_[size_t(face)] : kNone;
}

int Model3D::frontFace() const
{
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent())
        chain.push_back(n);
    Matrix3 turn;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        turn = turn * rotationMatrix((*it)->rotation3D());
    int best = 0;
    float bestZ = -2;
    for (int i = 0; i < kFaceCount; ++i)
    {
        const float z = turn.apply(kNormals[i]).z;
        if (z > bestZ + 1e-6f)
        {
            best = i;
            bestZ = z;
        }
    }
    return best;
}

} // namespace eng
