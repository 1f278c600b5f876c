#pragma once
// A 3D model node: a box with a picture frame on each of its six faces. The game names a model by
// its asset name ("lifetime/die.c3b"); what is read is our own JSON "models/<name>.json" (the
// extension replaced), like layouts:
//
//   { "size": [w, h, d],                               the box in model points
//     "faces": ["front", "right", "back", "left", "top", "bottom"] }   six frame names
//
// Faces in this order, as the model stands unturned: 0 front (+z, towards the viewer), 1 right
// (+x), 2 back (−z), 3 left (−x), 4 top (+y), 5 bottom (−y). A missing or damaged file is logged
// once and gives an empty model (no faces, a zero box) that still turns and reports its front.
//
// Its content size is the box's w × h, anchored at its centre, scaled by the node's scale. In a
// picture it draws the faces that look at the viewer, each with its frame, projected straight
// along the view under the 3D turn of the node and its ancestors; frontFace() tells which face
// the viewer sees most of.

#include "engine/scene/Node.h"
#include "engine/scene/Transform.h"

#include <array>
#include <string>
#include <string_view>

namespace eng
{

class Model3D : public Node
{
public:
    static constexpr int kFaceCount = 6;

    static Model3D* create(std::string_view modelFile);
    using Node::init;
    bool init(std::string_view modelFile);

    const char* typeName() const override { return "Model3D"; }
    /// model="…" texture="…" front=<n> (its frame name when the model has faces).
    std::string describe() const override;
    /// The visible faces as their projected parallelograms, each showing its frame (a marker at
    /// the centre for an empty model).
    void paint(PictureSurface& surface) const override;
    bool paintsItsProjection() const override { return true; }

    const std::string& modelFile() const { return modelFile_; }
    /// False for an empty model (no usable file).
    bool isLoaded() const { return loaded_; }
    Vec3 boxSize() const { return box_; }
    /// The frame name of a face 0..5; "" for an empty model or a face out of range.
    const std::string& faceFrame(int face) const;

    void setTexture(std::string_view name) { texture_ = name; }
    const std::string& texture() const { return texture_; }

    /// The face (0..5) that looks at the viewer under the 3D rotation of this node and all its
    /// ancestors (combined in 3D, each in the order of rotationMatrix). At an exact tie the lower
    /// face number wins.
    int frontFace() const;

private:
    /// The 3D turn of this node and all its ancestors, each in the order of rotationMatrix.
    Matrix3 viewTurn() const;

    std::string modelFile_;
    std::string texture_;
    std::array<std::string, kFaceCount> faces_;
    Vec3 box_;
    bool loaded_ = false;
};

} // namespace eng
