#pragma once
// Letter spacing for the UI text on its node: every character of a line moves right by `Spacing`
// times its index in the line (the first stays). The engine's text draws as one block, so the
// component sets the text's character spacing to `Spacing`, which places the characters the same
// way; ModifyMesh is the same rule over a character-quad vertex stream.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One text line of the vertex stream: six vertices per character.
class Line {
public:
    Line(int startVertexPosition, int length)
        : StartVertexIndex(startVertexPosition), EndVertexIndex(startVertexPosition + length * 6 - 1),
          VertexCount(length * 6) {}
    const int StartVertexIndex;
    const int EndVertexIndex;
    const int VertexCount;
};

class TextSpacing : public engine::Component {
public:
    float Spacing = 1;

    // Moves the quad corners (4 per character) of `text`'s mesh; "Missing Text component" without one.
    void ModifyMesh(std::vector<engine::Vec3>& quadVertices) const;
    // The same over a text: the quads of `content`, four corners per character.
    static void Apply(float spacing, const std::string& content, std::vector<engine::Vec3>& quadVertices);

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();
};
