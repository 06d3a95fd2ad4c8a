/*
 * While enabled, the component writes its spacing to the text every frame, so a changed Spacing
 * needs no extra call, and disabling writes 0. Apply works without a component: it counts the
 * characters of each line, turns the counts into ranges of a six-per-character stream and shifts
 * the quad corners those ranges refer to.
 */
#include "ui/widgets/TextSpacing.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void TextSpacing::Refresh() {
    if (auto* t = GetComponent<engine::Text>()) t->SetCharacterSpacing(Spacing);
}

void TextSpacing::OnDisable() {
    if (auto* t = GetComponent<engine::Text>()) t->SetCharacterSpacing(0);
}

void TextSpacing::ModifyMesh(std::vector<engine::Vec3>& quadVertices) const {
    if (!isActiveAndEnabled() || quadVertices.empty()) return;
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("Missing Text component");
        return;
    }
    Apply(Spacing, text->text(), quadVertices);
}

void TextSpacing::Apply(float spacing, const std::string& content, std::vector<engine::Vec3>& quadVertices) {
    // Split at line feeds into character counts per line.
    std::vector<int> counts{0};
    for (char32_t c : engine::utf8::Decode(content)) {
        if (c == U'\n') {
            counts.push_back(0);
        } else {
            ++counts.back();
        }
    }
    std::vector<Line> lines;
    for (size_t i = 0; i < counts.size(); ++i) {
        bool last = i + 1 == counts.size();
        int start = i == 0 ? 0 : lines.back().EndVertexIndex + 1;
        // For "ab", a line feed and "cd" the counts 2 and 2 become lengths 3 and 2, so the lines
        // cover stream indices 0 to 17 and 18 to 29.
        int n = counts[i] + (i == 0 || !last ? 1 : 0);  // the line feed counts; line 0 always counts it
        lines.emplace_back(start, n);
    }
    // The stream is six vertices per quad: corners 0, 1, 2, 2, 3, 0.
    int streamSize = static_cast<int>(quadVertices.size() / 4) * 6;
    for (const Line& line : lines) {
        for (int j = line.StartVertexIndex + 6; j <= line.EndVertexIndex; ++j) {
            // The content can have more characters than the mesh has quads; indices past the end
            // are skipped.
            if (j < 0 || j >= streamSize) continue;
            int corner = j % 6;
            if (corner == 3 || corner == 5) continue;  // repeats of corners 2 and 0
            // Stream index 28 is corner 4 of quad 4, so it moves vertex 4 * 4 + 3 = 19.
            int vertex = 4 * (j / 6) + (corner == 4 ? 3 : corner);
            quadVertices[static_cast<size_t>(vertex)].x += spacing * static_cast<float>((j - line.StartVertexIndex) / 6);
        }
    }
}
