/*
 * Loads a box-shaped model from a JSON file and draws it as a turned solid, one picture frame a
 * face. init reads the box's three sizes and the six frame names; paint and frontFace then work
 * from these and from the rotation that viewTurn gathers along the parent chain. The face index
 * ties it all together: the normals, the names in the file and the corner table in paint share one
 * order (front, right, back, left, top, bottom), so a change to one must be made in all. A model
 * that fails to load stays a valid node and paints a marker instead.
 */
#include "engine/scene/Model3D.h"

#include "engine/base/Log.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/FrameAtlas.h"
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
// Larger sizes in a file are cut down to this, not refused.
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
                         // Each early return leaves good false. The exact counts checked here also
                         // keep the two loops below inside v and names.
                         if (!cJSON_IsArray(size) || cJSON_GetArraySize(size) != 3 || !cJSON_IsArray(faces) ||
                             cJSON_GetArraySize(faces) != kFaceCount)
                             return;
                         double v[3];
                         int i = 0;
                         for (const cJSON* e = size->child; e; e = e->next, ++i)
                         {
                             // Zero is let through: such a model counts as loaded, but paint shows
                             // the marker for it.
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
                         // Members are written only once the whole file has been checked, so a bad
                         // entry late in it can't leave a half-read model.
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
    if (!loaded_ || box_.x <= 0 || box_.y <= 0 || box_.z <= 0)
    {
        paintMarker(surface, {anchor().x * size.width, anchor().y * size.height}, "model=\"" + modelFile_ + "\"");
        return;
    }
    // The box is a solid: its turn is not flattened onto its own plane (which would draw a box
    // tilted near edge-on as a sliver) but applied to its corners, and each face that looks at the
    // viewer is drawn as the parallelogram it projects to, about the node's anchor point at the
    // chain's scale. Seen from any side the die covers between one and √3 times its side.
    const Vec2 centre = worldTransform().apply({anchor().x * size.width, anchor().y * size.height});
    // Each node gives the geometric mean of its two scales: 2 by 0.5 counts as 1, and a mirroring
    // negative scale loses its sign.
    float scale = 1;
    for (const Node* n = this; n; n = n->parent())
        scale *= std::sqrt(std::fabs(n->scaleX() * n->scaleY()));
    const Matrix3 turn = viewTurn();
    const Vec3 h = box_ * 0.5f;
    // Each face: its corner at (u, v) = (0, 0) and its two edges, so that its picture stands
    // upright when the box is unturned.
    struct Face
    {
        Vec3 origin, u, v;
    };
    // For each face, u × v points outwards along its entry in kNormals (front: +x × +y = +z).
    // Swapping or negating one edge alone would mirror the picture.
    const Face faces[kFaceCount] = {
        {{-h.x, -h.y, h.z}, {box_.x, 0, 0}, {0, box_.y, 0}},  // front
        {{h.x, -h.y, h.z}, {0, 0, -box_.z}, {0, box_.y, 0}},  // right
        {{h.x, -h.y, -h.z}, {-box_.x, 0, 0}, {0, box_.y, 0}}, // back
        {{-h.x, -h.y, -h.z}, {0, 0, box_.z}, {0, box_.y, 0}}, // left
        {{-h.x, h.y, h.z}, {box_.x, 0, 0}, {0, 0, -box_.z}},  // top
        {{-h.x, -h.y, -h.z}, {box_.x, 0, 0}, {0, 0, box_.z}}, // bottom
    };
    for (int i = 0; i < kFaceCount; ++i)
    {
        // Faces turned away or edge-on are skipped. Those left of a convex box don't overlap in
        // this projection, so they need no depth sorting.
        if (turn.apply(kNormals[i]).z <= 1e-4f)
            continue;
        const Face& f = faces[i];
        const Vec3 o = turn.apply(f.origin) * scale;
        // The edge is reduced to unit length times scale because the rectangle drawn below already
        // has the face's full size. An unturned box 100 wide at scale 2 gets u = (2, 0, 0), and
        // its 100-wide picture covers 200. The early return above rules out a zero length here.
        const Vec3 u = turn.apply(f.u) * (scale / std::hypot(f.u.x, f.u.y, f.u.z));
        const Vec3 v = turn.apply(f.v) * (scale / std::hypot(f.v.x, f.v.y, f.v.z));
        // Dropping z is the whole projection: there is no perspective, so depth never changes a
        // face's size.
        surface.setTransform(Transform{u.x, u.y, v.x, v.y, centre.x + o.x, centre.y + o.y});
        const float width = std::hypot(f.u.x, f.u.y, f.u.z), height = std::hypot(f.v.x, f.v.y, f.v.z);
        surface.drawFrame(FrameAtlas::instance().frame(faces_[size_t(i)]), Rect{{0, 0}, {width, height}}, false, false);
    }
}

const std::string& Model3D::faceFrame(int face) const
{
    static const std::string kNone;
    return face >= 0 && face < kFaceCount ? faces_[size_t(face)] : kNone;
}

Matrix3 Model3D::viewTurn() const
{
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent())
        chain.push_back(n);
    Matrix3 turn;
    // The chain was gathered from this node upwards and is walked backwards, so the root's
    // rotation is leftmost in the product and the node's own is last. Rotations don't commute, so
    // the order matters.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        turn = turn * rotationMatrix((*it)->rotation3D());
    return turn;
}

int Model3D::frontFace() const
{
    const Matrix3 turn = viewTurn();
    int best = 0;
    // Below any z a turned unit normal can have, so the first face is always taken.
    float bestZ = -2;
    for (int i = 0; i < kFaceCount; ++i)
    {
        const float z = turn.apply(kNormals[i]).z;
        // The margin settles near ties for the lower index: turned 45° between front and right,
        // both give about 0.707 and front stays, whatever the rounding.
        if (z > bestZ + 1e-6f)
        {
            best = i;
            bestZ = z;
        }
    }
    return best;
}

} // namespace eng
